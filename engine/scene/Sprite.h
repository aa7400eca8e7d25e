#pragma once
// An image on screen, tinted by its colour and displayed opacity.
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture;

class Sprite : public Node {
public:
    // Null when the image cannot load (the texture cache has logged why).
    static Sprite* create(const std::string& imageName);
    // rect in texture pixels (origin top left); empty: the whole texture.
    // A null texture gives null.
    static Sprite* createWithTexture(Texture* texture, const Rect& rect = Rect());
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // An empty sprite (no image): draws nothing until given a texture.
    static Sprite* create();

    // Keeps the content size when the new texture has the same size; the
    // content size follows the texture otherwise.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    // The part of the texture shown; the content size becomes its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    void setSpriteFrame(SpriteFrame* frame);

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Sprite();
    ~Sprite() override;
    // Draws `texture` over the content rectangle with the sprite's flips and
    // colour; for subclasses that render their own texture.
    void drawTextureQuad(Renderer& renderer, const AffineTransform& nodeToWorld, Texture* texture,
                         const Rect& region);

private:
    Texture* texture_ = nullptr;  // retained
    Rect rect_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
