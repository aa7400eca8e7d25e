/*
 * Sets up a game with a chosen amount of gold and reads the shop screens through the nodes they
 * show. Rows are sorted by height, and their titles are taken in that order. Trade buttons are
 * found by height and labels by exact text, so a screen must be showing before these helpers are
 * used.
 */
#include "tests/screens/economy/EconomyFixture.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/TransitionFade.h"
#include "model/GameData.h"
#include "ui/BaseListPanel.h"
#include "ui/MenuLayer.h"
#include "ui/SceneManager.h"

Human* EconomyFixture::startWithGold(int gold, GameSetting::Language language) {
    Human* head = startGame(0, language);
    setGold(gold);
    return head;
}

void EconomyFixture::setGold(int gold) {
    // Adds only the difference: from 500 to 30000 it adds 29500, and a lower target takes gold
    // away.
    game()->AddPlayerGold(gold - game()->GetPlayerGold());
}

std::vector<BaseListPanel*> EconomyFixture::rows() const {
    std::vector<BaseListPanel*> panels = allShown<BaseListPanel>();
    std::stable_sort(panels.begin(), panels.end(), [](BaseListPanel* a, BaseListPanel* b) {
        // Heights grow upwards, so the larger y comes first.
        return a->getPositionY() > b->getPositionY();
    });
    return panels;
}

std::vector<std::string> EconomyFixture::rowTitles() const {
    std::vector<std::string> titles;
    for (BaseListPanel* panel : rows()) {
        std::vector<std::string> texts = labelTexts(panel);
        titles.push_back(texts.empty() ? std::string() : texts.front());
    }
    return titles;
}

engine::MenuItemImage* EconomyFixture::tradeButtonAt(int y) const {
    for (engine::MenuItemImage* item : allShown<engine::MenuItemImage>()) {
        bool inBottomBar = false;
        // Climbs the parents, because a bottom bar button could share the height.
        for (engine::Node* n = item; n; n = n->getParent())
            inBottomBar = inBottomBar || dynamic_cast<MenuLayer*>(n);
        if (!inBottomBar && item->getPositionY() == static_cast<float>(y)) return item;
    }
    return nullptr;
}

bool EconomyFixture::shows(const std::string& text) const {
    for (engine::Label* label : allShown<engine::Label>())
        if (label->getString() == text && label->isVisibleInTree()) return true;
    return false;
}

void EconomyFixture::expectBackFadesHome() {
    stubScene(SceneManager::SCENE_MAIN_MENU);
    stubbed().clear();
    tap(66, 50);  // Back
    // Read before settle(), while the transition is still the running scene.
    auto* fade = dynamic_cast<engine::TransitionFade*>(engine::Director::instance().runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration(), 0.5f);
    settle();
    ASSERT_EQ(stubbed().size(), 1u);
    EXPECT_EQ(stubbed()[0].scene, SceneManager::SCENE_MAIN_MENU);
}
