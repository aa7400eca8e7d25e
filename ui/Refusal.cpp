/*
 * Turns a failed condition into a sentence and shows it as a Notice. The checks on gold, AP and
 * health return an empty string when nothing is short or there is no game, and Tell shows nothing
 * for an empty string, so their results can be passed on untested. Explain ties such a check to a
 * tap by placing a second menu item behind the disabled one.
 */
#include "ui/Refusal.h"

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "ui/Notice.h"

namespace refusal {

namespace {

std::string Filled(const char* id, const std::string& value) {
    std::string text = GameState::getInstance()->GetSystemString(id);
    ReplaceString(text, "%1", value);
    return text;
}

// A cost of 500 against 320 gold fills in 180. The difference stays a long long until it is capped
// at kGoldMax, so a huge price cannot overflow the int.
std::string MissingGold(const char* id, long long cost) {
    GameData* game = GameState::getGame();
    if (!game) return "";
    const long long missing = cost - game->GetPlayerGold();
    if (missing <= 0) return "";
    const int shown = missing > GameData::kGoldMax ? GameData::kGoldMax : static_cast<int>(missing);
    return Filled(id, GameState::MoneyUnit(shown, GameState::MONEY_UNSIGNED));
}

}  // namespace

std::string GoldShort(long long cost) {
    return MissingGold("NOTICE_GOLD_SHORT", cost);
}

std::string GoldMissing(long long cost) {
    return MissingGold("NOTICE_GOLD_MISSING", cost);
}

std::string ApShort(int need) {
    GameData* game = GameState::getGame();
    if (!game || game->GetPlayerAP() >= need) return "";
    // A need of 1 has a wording without a number; from 2 up the text gives the AP needed, not the
    // AP missing.
    if (need <= 1) return GameState::getInstance()->GetSystemString("NOTICE_NO_AP");
    return Filled("NOTICE_AP_SHORT", std::to_string(need));
}

std::string Text(const std::string& id) {
    return GameState::getInstance()->GetSystemString(id);
}

std::string NoHealth() {
    GameData* game = GameState::getGame();
    if (!game || game->GetPlayerHealth() > 0) return "";
    return GameState::getInstance()->GetSystemString("NOTICE_NO_HEALTH");
}

void Tell(engine::Node* node, const std::string& reason) {
    if (!node || reason.empty()) return;
    // The notice belongs to the screen: the layer right under the scene.
    while (node->getParent() && !dynamic_cast<engine::Scene*>(node->getParent())) node = node->getParent();
    Notice::Show(node, reason);
}

engine::MenuItem* Explain(engine::MenuItem* item, engine::Node* screen, std::function<std::string()> reason,
                          std::function<engine::MenuItem*()> current) {
    engine::Node* menu = item ? item->getParent() : nullptr;
    if (!menu || !screen || !reason) return nullptr;
    if (!current) {
        // The RefPtr keeps the item alive for as long as the catcher's callback may ask about it.
        engine::RefPtr<engine::MenuItem> kept(item);
        current = [kept] { return kept.get(); };
    }
    // State and reason are both read at the tap, so an item that is enabled or disabled later
    // needs no new catcher. `screen` is held as a plain pointer and must outlive the catcher.
    engine::MenuItem* catcher = engine::MenuItem::create(
        [screen, reason = std::move(reason), current = std::move(current)](engine::Ref*) {
            engine::MenuItem* shown = current();
            // An enabled item above takes its own taps; a hidden one says nothing.
            if (shown && !shown->isEnabled() && shown->isVisibleInTree()) Tell(screen, reason());
        });
    if (!catcher) return nullptr;
    // The placement is copied once; moving or scaling the item afterwards does not move the
    // catcher.
    catcher->setAnchorPoint(item->getAnchorPoint());
    catcher->setContentSize(item->getContentSize());
    catcher->setScale(item->getScaleX(), item->getScaleY());
    catcher->setPosition(item->getPosition());
    // Below the item in the drawing order, so the menu tries the item first.
    menu->addChild(catcher, item->getZOrder() - 1);
    return catcher;
}

}  // namespace refusal
