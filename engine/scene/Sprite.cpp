/*
 * Draws a rectangle of a texture, tinted by the node's displayed colour and opacity. The sprite
 * holds a reference to its texture, and setTextureRect sets the drawn region and the content size
 * together. Creating from a null texture or frame returns null, which callers must check for.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& imageName) {
    return createWithTexture(TextureCache::instance().addImage(imageName));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    sprite->setTexture(texture);
    // An empty rect keeps the full-texture region that setTexture has just set on the new sprite.
    if (rect.size.width > 0 && rect.size.height > 0) sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return createWithTexture(frame->getTexture(), frame->getRect());
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

void Sprite::setTexture(Texture* texture) {
    if (texture == texture_) return;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    bool sameSize = texture && texture_ && texture->size() == texture_->size();
    texture_ = texture;
    if (!sameSize)
        setTextureRect(texture ? Rect(0, 0, texture->size().width, texture->size().height) : Rect());
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // The texture goes first because setTexture may reset the region to the whole image, which
    // would overwrite the frame's rect.
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
}

void Sprite::drawTextureQuad(Renderer& renderer, const AffineTransform& nodeToWorld, Texture* texture,
                             const Rect& region) {
    std::uint8_t alpha = getDisplayedOpacity();
    if (!texture || alpha == 0) return;
    // The quad takes the content size, not the region's size, so a later setContentSize stretches
    // the image.
    Size size = getContentSize();
    AffineTransform toWorld = nodeToWorld;
    if (flipX_ || flipY_) {
        // Mirror inside the content rectangle so the sprite stays in place.
        AffineTransform mirror;
        mirror.a = flipX_ ? -1 : 1;
        mirror.d = flipY_ ? -1 : 1;
        // Mirroring sends x to width - x: in a sprite 100 wide, 10 becomes 90. It applies in node
        // space, before scale and rotation.
        mirror.tx = flipX_ ? size.width : 0;
        mirror.ty = flipY_ ? size.height : 0;
        toWorld = nodeToWorld.concat(mirror);
    }
    Color3B c = getDisplayedColor();
    renderer.drawTexture(texture, region, size, toWorld, Color4B(c.r, c.g, c.b, alpha));
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    drawTextureQuad(renderer, nodeToWorld, texture_, rect_);
}

}  // namespace engine
