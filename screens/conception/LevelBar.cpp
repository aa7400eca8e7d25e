/*
 * Shows a level as a row of filled and empty segments. init() measures the filled image and must
 * succeed before SetLevel(), which limits the level to the row and builds all segments anew. A bar
 * fresh from GreenLevelBar::create() has no segments until then.
 */
#include "screens/conception/LevelBar.h"

#include "app/GameState.h"
#include "app/JsonUtil.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"

bool LevelBar::init(const std::string& filledImage, const std::string& emptyImage, int count, int gap) {
    engine::Texture* filled =
        filledImage.empty() ? nullptr : engine::TextureCache::instance().addImage(filledImage);
    if (!filled || count < 0) {
        engine::log("%s is not found!", filledImage.c_str());
        return false;
    }
    filledImage_ = filledImage;
    emptyImage_ = emptyImage;
    count_ = count;
    step_ = static_cast<int>(static_cast<float>(gap) + filled->size().width);
    // No gap follows the last segment: five of width 20 with a gap of 5 have a step of 25 and a
    // total of 120.
    setContentSize(engine::Size(static_cast<float>(count * step_ - gap), filled->size().height));
    return true;
}

void LevelBar::SetLevel(int level) {
    if (level < 0) level = 0;
    if (level > count_) level = count_;
    level_ = level;
    removeAllChildren(true);
    for (int i = 0; i < count_; ++i) {
        engine::Sprite* segment = engine::Sprite::create(i < level ? filledImage_ : emptyImage_);
        // A missing image leaves a hole, and the other segments keep their places.
        if (!segment) continue;
        segment->setAnchorPoint(engine::Vec2(0, 0));
        segment->setPosition(static_cast<float>(i * step_), 0);
        addChild(segment);
    }
}

GreenLevelBar* GreenLevelBar::create(int count) {
    auto* bar = new GreenLevelBar();
    GameState* state = GameState::getInstance();
    if (!bar->init(GetFullPath(state->GetResource("GREEN_BAR")), GetFullPath(state->GetResource("BLANK_BAR")),
                   count, 5)) {
        bar->release();
        return nullptr;
    }
    return engine::autoreleased(bar);
}
