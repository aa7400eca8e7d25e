// The conception round and the upgrade screen in the three languages: the
// signs and texts stay on screen and clear of each other. Screenshots go to
// shots/conception/<lang>-<name>.png for a look by eye.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/scene/Label.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "screens/conception/Fertilization.h"
#include "screens/conception/LevelBar.h"
#include "screens/conception/Ovum.h"
#include "screens/conception/UpgradeLayer.h"
#include "tests/screens/LookCheck.h"
#include "tests/screens/LookLanguages.h"
#include "tests/screens/conception/ConceptionFixture.h"
#include "ui/SceneManager.h"

namespace {

using looktest::kLanguages;
using looktest::Language;
using looktest::LanguageName;

// A text's box without the line spacing above and below its glyphs.
engine::Rect Glyphs(engine::Rect r) {
    // The box loses 12% of its height at the top and at the bottom, and 1 at each side. A label 50
    // high gives up 6 twice and keeps the middle 38, so empty line spacing over a bar does not
    // count as an overlap.
    const float dy = r.size.height * 0.12f;
    return engine::Rect(r.minX() + 1, r.minY() + dy, r.size.width - 2, r.size.height - 2 * dy);
}

// Every test here runs once per language. The parameter carries the language twice: its code picks
// the fonts, its id goes to the game, and start() and SetUp() must both use the same parameter.
class ConceptionLookTest : public ConceptionFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        ConceptionFixture::SetUp();
        engine::Fonts::instance().setLanguage(GetParam().code);
    }
    void TearDown() override {
        // The fonts are one shared instance, so the language set here would leak into whatever
        // test runs next.
        engine::Fonts::instance().setLanguage("en");
        ConceptionFixture::TearDown();
    }
    Human* start(const WifeTraits& traits) { return startWithWife(100, traits, GetParam().id); }
    void shot(const std::string& name) {
        screenshot("shots/conception/" + std::string(GetParam().code) + "-" + name + ".png");
    }
    void textsApart(const std::string& what) {
        SCOPED_TRACE(what);
        looktest::ExpectTextsClear(shownScene());
    }
};

TEST_P(ConceptionLookTest, ARoundFromReadyToItsEnd) {
    WifeTraits traits;
    traits.twinLevel = 51;  // three ova and the triplet text
    Human* wife = start(traits);
    play(wife);
    textsApart("ready");
    shot("ready");

    skipReady();
    for (int i = 0; i < 24; ++i) {
        // The taps walk over x from 60 to 579: 60, 157, 254 and so on, and the seventh wraps round
        // to 122. So the shots spread over the width instead of piling up in one column.
        tap(static_cast<float>(60 + (i * 97) % 520), 60);
        stepFrames(2);
    }
    shot("in-play");
    // The first frame an ovum shows its hit flash.
    bool flashed = false;
    // One frame at a time, stopping at the first ovum that is not white, so that the picture below
    // still catches the flash.
    for (int frame = 0; frame < 120 && !flashed; ++frame) {
        stepFrames(1);
        for (Ovum* ovum : ova()) flashed = flashed || ovum->getColor() != engine::Color3B::white();
    }
    EXPECT_TRUE(flashed);
    shot("hit-flash");

    shootAt(160, 10, 0.1f);
    shootAt(320, 10, 0.1f);
    shootAt(480, 10, 0.1f);
    // Five seconds are the limit for the round to end after the three bursts; a round still in
    // play then fails the check below.
    playOut(5);
    EXPECT_EQ(round()->GetState(), Fertilization::STATE_WON);
    shot("won");
}

TEST_P(ConceptionLookTest, ALostRoundAtHighDifficulty) {
    WifeTraits traits;
    traits.difficulty = 5;
    play(start(traits));
    skipReady();
    // Ten shots, then none: the round is left to run out.
    for (int i = 0; i < 10; ++i) {
        tap(320, 60);
        stepSeconds(0.1f);
    }
    shot("acid");
    playOut();
    EXPECT_EQ(round()->GetState(), Fertilization::STATE_LOST);
    shot("lost");
}

TEST_P(ConceptionLookTest, UpgradeScreen) {
    start(WifeTraits());
    // Adding the difference sets the gold to exactly 12000. Shield 6 is the top level, so the rows
    // are also seen with one that has nothing left to buy.
    game()->AddPlayerGold(12000 - game()->GetPlayerGold());
    game()->SetSpermSpeed(4);
    game()->SetSpermShield(6);
    goTo(SceneManager::SCENE_SPERM_UPGRADE);
    textsApart("upgrade");
    for (UpgradeLayer* row : allShown<UpgradeLayer>()) {
        auto* bar = dynamic_cast<LevelBar*>(row->getChildByTag(UpgradeLayer::TAG_LEVEL_BAR));
        ASSERT_NE(bar, nullptr);
        for (engine::Label* label : allShown<engine::Label>()) {
            // Only the row's own labels are held against its bar; one nested deeper, or in another
            // row, is skipped.
            if (label->getParent() != row) continue;
            EXPECT_FALSE(Glyphs(worldBox(label)).intersects(worldBox(bar)))
                << "'" << label->getString() << "' on the bar";
        }
    }
    shot("upgrade");
}

INSTANTIATE_TEST_SUITE_P(Languages, ConceptionLookTest, ::testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
