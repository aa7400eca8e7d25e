// The help's legend: every figure of the status bar and the main screen's
// info row named in words beside its icon, with its value now, so that no
// figure is known by its icon alone.
#include <algorithm>
#include <string>

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "model/GameData.h"
#include "screens/home/MainHelp.h"
#include "ui/NodeHelpers.h"

namespace {

const int kLegendX = 20;
const int kLegendWidth = 600;
const int kLegendHeight = 100;
// The first column holds the short figures; home and car names need room.
const int kColumnX[3] = {0, 150, 375};
const int kColumnWidth[3] = {150, 225, 225};
const int kIconX = 24;  // in a column
const int kWordX = 48;

}  // namespace

void MainHelp::ShowLegend(int top) {
    GameData* game = GameState::getGame();
    GameState* state = GameState::getInstance();
    engine::LayerColor* strip =
        engine::LayerColor::create(engine::Color4B(24, 24, 32, 255), kLegendWidth, kLegendHeight);
    if (!game || !strip) return;
    strip->setPosition(kLegendX, static_cast<float>(top - kLegendHeight));
    addChild(strip, 1, TAG_LEGEND);

    const int happy = game->GetHappy();
    struct Entry {
        std::string icon;
        const char* word;
        std::string value;
    };
    // In reading order: AP, health, happiness; staff, home, car.
    const Entry entries[] = {
        {state->GetResource("AP_MARK"), "HELP_AP", std::to_string(game->GetPlayerAP())},
        {state->GetResource("SPERM"), "HELP_HEALTH",
         std::to_string(game->GetPlayerHealth()) + "/" + std::to_string(game->GetPlayerHealthMax())},
        {state->GetHappyFilename(happy / 10), "HELP_HAPPINESS", std::to_string(happy)},
        {state->GetResource("EMPLOYEE_MARK"), "HELP_STAFF", std::to_string(game->GetEmployeeCount())},
        {state->GetResource("HOME"), "HELP_HOME", game->GetCurrentHomeName()},
        {state->GetResource("CAR"), "HELP_CAR", game->GetCurrentCarName()},
    };
    for (int i = 0; i < 6; ++i) {
        const Entry& entry = entries[i];
        const int x = kColumnX[i % 3];
        const int y = kLegendHeight * 3 / 4 - (i / 3) * (kLegendHeight / 2);
        if (engine::Sprite* icon = CreateSprite(strip, SpriteDef(entry.icon.c_str()).At(x + kIconX, y))) {
            const float side = std::max(icon->getContentSize().width, icon->getContentSize().height);
            if (side > 36) icon->setScale(36 / side);
        }
        const std::string text = std::string(state->GetSystemString(entry.word)) + " " + entry.value;
        if (engine::Label* label =
                CreateLabel(strip, LabelDef(text.c_str()).At(x + kWordX, y).FontSize(20))) {
            label->setAnchorPoint(engine::Vec2(0, 0.5f));
            FitLabel(label, kColumnWidth[i % 3] - kWordX - 6);
        }
    }
}
