#include "ui/BaseListPanel.h"

#include "app/GameState.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "ui/NodeHelpers.h"

bool BaseListPanel::init(const char* imageFile) {
    checked_ = false;
    enabled_ = true;
    engine::Texture* texture =
        imageFile && *imageFile ? engine::TextureCache::instance().addImage(imageFile) : nullptr;
    if (!texture) {
        engine::log("%s is not found!", imageFile ? imageFile : "");
        return false;
    }
    setTexture(texture);
    return true;
}

bool BaseListPanel::Check() {
    if (checked_) {
        removeChildByTag(kCheckMarkTag, true);
        checked_ = false;
    } else {
        CreateSprite(this, SpriteDef(GameState::getInstance()->GetResource("CHECK"))
                               .At(32, 32)
                               .ZOrder(10)
                               .Tag(kCheckMarkTag));
        checked_ = true;
    }
    return checked_;
}

void BaseListPanel::Enable(bool enabled) {
    enabled_ = enabled;
    std::uint8_t opacity = enabled ? 255 : 64;
    setOpacity(opacity);
    SetOpacityChildren(this, opacity);
}
