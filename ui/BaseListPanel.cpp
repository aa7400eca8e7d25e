/*
 * Keeps the check mark and the enabled look of a list panel over its background picture. The mark
 * is a child sprite that exists only while the panel is checked, and disabling fades the
 * descendants while the panel itself stays at full opacity.
 */
#include "ui/BaseListPanel.h"

#include "app/GameState.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/widgets/MenuItem.h"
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
        // The mark is found by its tag alone, so no other child of a panel may use kCheckMarkTag.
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

namespace {

// Walks the whole subtree, passing through nodes it does not fade itself. Enabling writes 255 to
// each label, sprite and menu item, whatever opacity it had before.
void Dim(engine::Node* node, bool enabled) {
    for (engine::Node* child : node->getChildren()) {
        const bool text = dynamic_cast<engine::Label*>(child) != nullptr;
        if (text || dynamic_cast<engine::Sprite*>(child) || dynamic_cast<engine::MenuItem*>(child)) {
            const std::uint8_t faded =
                text ? BaseListPanel::kDisabledTextOpacity : BaseListPanel::kDisabledPictureOpacity;
            child->setOpacity(enabled ? 255 : faded);
        }
        Dim(child, enabled);
    }
}

}  // namespace

void BaseListPanel::Enable(bool enabled) {
    enabled_ = enabled;
    setOpacity(255);
    Dim(this, enabled);
}
