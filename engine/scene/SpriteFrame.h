#pragma once
// A region of a texture, for sprites cut from a sheet.
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Texture;

class SpriteFrame : public Ref {
public:
    // rect in texture pixels, origin top left; empty: the whole texture.
    static SpriteFrame* create(Texture* texture, const Rect& rect = Rect());
    // Null when the image cannot load (the texture cache has logged).
    static SpriteFrame* create(const std::string& imageName, const Rect& rect = Rect());
    ~SpriteFrame() override;

    Texture* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }

private:
    SpriteFrame(Texture* texture, const Rect& rect);
    Texture* texture_;  // retained
    Rect rect_;
};

}  // namespace engine
