/*
 * Pairs a retained texture with a rectangle of it. Loading by image name passes through the
 * texture factory, whose null check turns a failed load into a null frame.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/render/Texture.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    auto* frame = new SpriteFrame(texture, rect);
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& imageName, const Rect& rect) {
    return create(TextureCache::instance().addImage(imageName), rect);
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect) : texture_(texture), rect_(rect) {
    texture_->retain();
    // A 256x128 texture with a zero-width rectangle gives (0, 0, 256, 128).
    if (rect_.size.width <= 0 || rect_.size.height <= 0)
        rect_ = Rect(0, 0, texture->size().width, texture->size().height);
}

SpriteFrame::~SpriteFrame() {
    texture_->release();
}

}  // namespace engine
