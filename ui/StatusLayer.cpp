/*
 * Builds the status bar once and then keeps its labels current. initCore places the sprites and
 * creates the labels under tags; RefreshData finds them by tag and fills them, first at the end of
 * initCore and then on each "STATUS_CHANGE" through doNotification. The face, the generation and
 * the clear marks are set only while building, so a refresh does not change them.
 */
#include "ui/StatusLayer.h"
#include "ui/CreateScreen.h"

#include <cstdio>
#include <string>

#include "app/GameState.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "ui/NodeHelpers.h"

namespace {

const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kBlue(0, 0, 255);

// Null when no child has the tag or the child is not a label; RefreshData then skips that entry.
engine::Label* LabelByTag(engine::Node* parent, int tag) {
    return dynamic_cast<engine::Label*>(parent->getChildByTag(tag));
}

// Without a head the text is empty, but the age label is still created, so a later refresh can
// fill it.
std::string AgeText(Human* head) {
    if (!head) return std::string();
    return GameState::CountWithUnit(head->GetAge(), "AGE_UNIT");
}

}  // namespace

StatusLayer* StatusLayer::create() {
    if (!GameState::getInstance()->IsExistGame()) return nullptr;
    return CreateScreen(new StatusLayer(), &StatusLayer::initCore);
}

StatusLayer::~StatusLayer() {
    // The observer's lambda holds a bare pointer to this layer, so it must be gone before the
    // layer is.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

bool StatusLayer::initCore() {
    GameState* state = GameState::getInstance();
    GameData* game = GameState::getGame();
    if (!game) return false;
    const int w = static_cast<int>(engine::Director::instance().winSize().width);
    const int h = static_cast<int>(engine::Director::instance().winSize().height);
    Human* head = game->GetMe();

    CreateSprite(this, SpriteDef(state->GetResource("STATUS_BAR")).At(w / 2, h - 50));
    if (head) CreateSprite(this, SpriteDef(head->GetFaceFilename().c_str()).At(50, h - 50));
    if (!CreateLabel(this, LabelDef(AgeText(head).c_str()).At(130, h - 50).Color(kBlack).Tag(TAG_AGE)))
        return false;
    // The stored generation counts from 0: the first shows no label, and a stored 1 is shown as 2
    // followed by the unit word.
    if (game->GetGeneration() > 0) {
        std::string text = std::to_string(game->GetGeneration() + 1) + state->GetSystemString("GENERATION");
        if (!CreateLabel(
                this, LabelDef(text.c_str()).At(130, h - 20).FontSize(20).Color(kBlack).Tag(TAG_GENERATION)))
            return false;
    }
    // Each further mark sits 12 to the left of the one before: x is 75, 63, 51 and so on.
    for (int i = 0; i < game->GetClear(); ++i) {
        CreateSprite(this, SpriteDef(state->GetResource("CLEAR_MARK")).At(75 - 12 * i, h - 25));
    }
    CreateSprite(this, SpriteDef(state->GetResource("SPERM")).At(200, h - 70));
    CreateSprite(this, SpriteDef(state->GetResource("AP_MARK")).At(200, h - 25));

    struct LabelPlace {
        int tag, x, y, size;
        engine::Vec2 anchor;
    };
    // The anchor decides which way a text grows: with x 0 health and AP start at 220 and extend
    // right, with x 1 gold and income end at 620 and extend left.
    const LabelPlace labels[] = {
        {TAG_HEALTH, 220, h - 70, 32, engine::Vec2(0, 0.5f)},
        {TAG_AP, 220, h - 25, 32, engine::Vec2(0, 0.5f)},
        {TAG_GOLD, 620, h - 40, 32, engine::Vec2(1, 0.5f)},
        {TAG_INCOME, 620, h - 70, 24, engine::Vec2(1, 0.5f)},
    };
    for (const LabelPlace& place : labels) {
        engine::Label* label = CreateLabel(
            this, LabelDef("").At(place.x, place.y).FontSize(place.size).Color(kBlack).Tag(place.tag));
        if (!label) return false;
        label->setAnchorPoint(place.anchor);
    }

    // Runs after the loop because the four labels are created empty and get their first text here.
    RefreshData();
    engine::NotificationCenter::instance().addObserver(
        this, "STATUS_CHANGE", [this](const std::string& object) { doNotification(object); });
    return true;
}

void StatusLayer::RefreshData() {
    GameData* game = GameState::getGame();
    if (!game) return;
    char text[64];
    if (engine::Label* age = LabelByTag(this, TAG_AGE)) age->setString(AgeText(game->GetMe()));
    if (engine::Label* health = LabelByTag(this, TAG_HEALTH)) {
        // The maximum shown is what a full recovery gives; a drug's boost
        // above it reads as full, never as "150/100".
        const int now = game->GetPlayerHealth();
        const int full = game->GetPlayerHealthFull();
        // With a full value of 100, a health of 80 reads "80/100" and a boosted 150 reads
        // "150/150".
        std::snprintf(text, sizeof text, "%d/%d", now, now > full ? now : full);
        health->setString(text);
    }
    if (engine::Label* ap = LabelByTag(this, TAG_AP)) ap->setString(std::to_string(game->GetPlayerAP()));
    if (engine::Label* gold = LabelByTag(this, TAG_GOLD)) {
        gold->setString(GameState::MoneyUnit(game->GetPlayerGold(), GameState::MONEY_MINUS_ONLY));
        // Fitted afresh each time, so a shorter amount is not left shrunk.
        gold->setScale(1);
        // The label ends at x 620, so a width of 270 reaches left to 350.
        FitLabel(gold, kGoldWidth);
    }
    if (engine::Label* income = LabelByTag(this, TAG_INCOME)) {
        int total = game->GetTotalIncome();
        income->setString(GameState::MoneyUnit(total, GameState::MONEY_SIGNED));
        // Zero counts as no loss and is shown in blue.
        income->setColor(total < 0 ? kRed : kBlue);
    }
}

void StatusLayer::doNotification(const std::string&) {
    RefreshData();
}
