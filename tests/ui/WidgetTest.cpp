// Node helpers, the gauge and the sound service.
#include <algorithm>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "tests/ui/UiFixture.h"
#include "ui/GameSound.h"
#include "ui/GaugeBar.h"
#include "ui/NodeHelpers.h"

namespace {

class WidgetTest : public UiFixture {
protected:
    // Goes through the resource table, so tests name a key and get the path the fixture's
    // resource.json gives for it.
    const char* image(const char* key) { return GameState::getInstance()->GetResource(key); }
};

// The limit is cut to a whole number before use, so the expected scale divides that same whole
// number by the width. A limit wider than the text leaves the scale at 1, and so do 0 and negative
// limits, which mean no limit.
TEST_F(WidgetTest, FitLabelOnlyEverShrinks) {
    engine::Label* label = CreateLabel(nullptr, "A fairly long line of text to be fitted", 0, 0, 32, 20, -1);
    ASSERT_NE(label, nullptr);
    const float width = label->getContentSize().width;
    // Makes sure there is really something to shrink. Three quarters of the 32 px font is 24 px,
    // still above the 18 px floor tested further down, so no text is cut here.
    ASSERT_GT(width, 300);
    struct Case {
        int maxWidth;
        float scale;
    } const cases[] = {
        {static_cast<int>(width * 0.75f), static_cast<int>(width * 0.75f) / width},
        {static_cast<int>(width) + 10, 1},
        {0, 1},
        {-5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxWidth);
        // The cases share one label, so each has to start from full size.
        label->setScale(1);
        FitLabel(label, c.maxWidth);
        EXPECT_FLOAT_EQ(label->getScale(), c.scale);
    }
    // A null label must be accepted; the test passes by not crashing.
    FitLabel(nullptr, 100);
}

// A 10,000-letter name once shrank to a scale nobody could see; a long one
// shrinks no further than 18 px.
TEST_F(WidgetTest, FitLabelCutsATextTooLongToReadInsteadOfShrinkingItAway) {
    // One name has 10,000 one-byte letters, the other 3,000 letters of three bytes each. The
    // second shows that the cut falls between characters and not inside one.
    for (const std::string& name : {std::string(10000, 'W'), [] {
             std::string s;
             for (int i = 0; i < 3000; ++i) s += "\xea\xb9\x80";  // Hangul
             return s;
         }()}) {
        engine::Label* label = CreateLabel(nullptr, name.c_str(), 0, 0, 32, 20, -1);
        ASSERT_NE(label, nullptr);
        FitLabel(label, 300);
        // With a 32 px font the smallest scale is 18 / 32 = 0.5625, so at most about 300 / 0.5625
        // = 533 unscaled pixels of text can stay.
        EXPECT_GE(label->getScale() * 32, 18 - 0.01f);
        EXPECT_LE(label->getContentSize().width * label->getScale(), 300.5f);
        const std::string shown = label->getString();
        // Three bytes for the start and three for the ellipsis make six, so more than six means
        // that some of the name is left beyond one Hangul letter. It also keeps the substr calls
        // below in range.
        ASSERT_GT(shown.size(), 6u);
        EXPECT_EQ(name.substr(0, 3), shown.substr(0, 3));
        // These three bytes are the UTF-8 form of the single character U+2026, the ellipsis.
        EXPECT_EQ("\xe2\x80\xa6", shown.substr(shown.size() - 3));
    }
}

// GAUGE_FRAME is 200 by 40 in the test images, which puts the centre at (100, 20) and the width
// limit at 200 - 10 = 190. The short caption fits as it is; the long one has to be shrunk to pass.
TEST_F(WidgetTest, ACaptionIsCentredOnItsButtonAndShrunkToTheImageLessTen) {
    engine::Menu* menu = engine::Menu::create();
    for (const char* caption : {"Go", "A caption far too long for a two hundred wide button"}) {
        SCOPED_TRACE(caption);
        engine::MenuItemImage* item = CreateTextMenuItem(menu, image("GAUGE_FRAME"), caption, 320, 100, 28,
                                                         engine::Color3B(0, 0, 0), 10, 7);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTag(), 7);
        EXPECT_EQ(item->getPosition(), engine::Vec2(320, 100));
        engine::Label* label = nullptr;
        // The label is picked out by type because the item may hold other children, such as its
        // picture.
        for (engine::Node* child : item->getChildren()) {
            if (auto* l = dynamic_cast<engine::Label*>(child)) label = l;
        }
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), engine::Vec2(100, 20));
        EXPECT_EQ(label->getZOrder(), 10);
        // Half a pixel of slack covers rounding in the text measurement.
        EXPECT_LE(label->getContentSize().width * label->getScale(), 190.5f);
    }
}

TEST_F(WidgetTest, TheCallbackFormCallsTheTargetsMethod) {
    struct Target {
        void Pressed(engine::Ref* sender) { senders.push_back(sender); }
        std::vector<engine::Ref*> senders;
    } target;
    engine::Menu* menu = engine::Menu::create();
    // The menu must be in the running scene before the tap, or no touch would reach it.
    show(menu);
    engine::MenuItemImage* item =
        CreateTextMenuItem(menu, image("MENU_BUTTON"), image("MENU_BUTTON"), "Go", 320, 480, 28, &target,
                           &Target::Pressed, engine::Color3B(0, 0, 0), 10, -1);
    tap(320, 480);
    // Comparing the whole vector checks two things at once: the method ran exactly once, and the
    // sender was the item itself.
    EXPECT_EQ(target.senders, std::vector<engine::Ref*>{item});
}

TEST_F(WidgetTest, MissingImagesAreLoggedAndGiveNothing) {
    engine::Node* parent = engine::Node::create();
    EXPECT_EQ(CreateSprite(parent, "missing/none.png", 0, 0, 0, -1), nullptr);
    EXPECT_TRUE(log.contains("missing/none.png is not found!"));
    EXPECT_EQ(CreateMenuItem(parent, "missing/button.png", 0, 0, 0, -1), nullptr);
    EXPECT_TRUE(log.contains("MenuItem 'missing/button.png' create failed!"));
    EXPECT_EQ(CreateTextMenuItem(parent, "missing/button.png", "Go", 0, 0, 20, engine::Color3B(), 0, -1),
              nullptr);
    // The cast picks the SpriteFrame overload; a bare nullptr could also mean a path.
    EXPECT_EQ(CreateSprite(parent, static_cast<engine::SpriteFrame*>(nullptr), 0, 0, 0, -1), nullptr);
    EXPECT_TRUE(log.contains("Sprite create failed!"));
    // A failed creation must not leave a half-built child on the parent.
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// Tag 5 is used twice, on a grandchild under the first child and on the second child. The deep
// search goes down into the first child before it looks at the second, so it finds the grandchild,
// while getChildByTag sees direct children only and finds the second.
TEST_F(WidgetTest, SearchChildByTagGoesDepthFirstInChildOrder) {
    engine::Node* root = engine::Node::create();
    engine::Node* first = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    engine::Node* second = engine::Node::create();
    root->addChild(first, 0, 1);
    first->addChild(grandchild, 0, 5);
    root->addChild(second, 0, 5);
    EXPECT_EQ(SearchChildByTag(root, 5), grandchild);
    EXPECT_EQ(SearchChildByTag(root, 1), first);
    EXPECT_EQ(SearchChildByTag(root, 9), nullptr);
    EXPECT_EQ(SearchChildByTag(nullptr, 1), nullptr);
    EXPECT_EQ(root->getChildByTag(5), second);
}

TEST_F(WidgetTest, TagHelpersTouchOnlyDirectChildren) {
    engine::Node* root = engine::Node::create();
    engine::Label* label = CreateLabel(root, "old", 0, 0, 20, 20, 3);
    engine::Node* holder = engine::Node::create();
    root->addChild(holder, 0, 4);
    engine::Label* deep = CreateLabel(holder, "deep", 0, 0, 20, 20, 6);
    TextChange(root, 3, "new");
    EXPECT_EQ(label->getString(), "new");
    // The integer form writes the number as text, sign included.
    TextChange(root, 3, -42);
    EXPECT_EQ(label->getString(), "-42");
    // Tag 6 exists, but one level down under the holder, so the call must find nothing and leave
    // the text alone.
    TextChange(root, 6, "nope");
    EXPECT_EQ(deep->getString(), "deep");
    SetNodeVisibleByTag(root, 4, false);
    EXPECT_FALSE(holder->isVisible());
    SetSpriteOpacityByTag(root, 3, 10);
    EXPECT_EQ(label->getOpacity(), 10);
    // A null parent and an unused tag are both quietly ignored, so callers need not check first.
    SetNodeVisibleByTag(nullptr, 4, true);
    SetSpriteOpacityByTag(root, 99, 10);
    TextChange(nullptr, 3, "x");
}

TEST_F(WidgetTest, SetOpacityChildrenDimsAWholeSubtreeOnce) {
    engine::Sprite* panel = CreateSprite(image("LIST_PANEL"));
    engine::Label* label = CreateLabel(panel, "text", 10, 10, 20, 20, -1);
    engine::Menu* menu = engine::Menu::create();
    panel->addChild(menu);
    engine::MenuItemImage* button =
        CreateTextMenuItem(menu, image("MENU_BUTTON"), "Go", 60, 35, 20, engine::Color3B(), 10, -1);
    // Displayed opacity includes what a node takes over from its parents. If 64 were applied at
    // two levels that multiply, the inner part would show about 64 * 64 / 255 = 16, so exactly 64
    // on each part proves it was applied once.
    SetOpacityChildren(panel, 64);
    EXPECT_EQ(panel->getOpacity(), 255) << "the node itself keeps its opacity";
    EXPECT_EQ(label->getDisplayedOpacity(), 64);
    EXPECT_EQ(button->getDisplayedOpacity(), 64);
    for (engine::Node* part : button->getChildren()) EXPECT_EQ(part->getDisplayedOpacity(), 64);
}

TEST_F(WidgetTest, BlinkFadesInAndOutForever) {
    engine::Sprite* sprite = CreateSprite(image("CHECK"));
    show(sprite);
    Blink(sprite, 0.5f);
    Blink(nullptr, 0.5f);
    // Each fade takes the full 0.5 seconds, so the checks fall at the end of a fade in, a fade out
    // and another fade in. The margins of 15 allow for frames that don't end exactly on the half
    // second.
    stepSeconds(0.5f);
    EXPECT_GE(sprite->getOpacity(), 240);
    stepSeconds(0.5f);
    EXPECT_LE(sprite->getOpacity(), 15);
    stepSeconds(0.5f);
    EXPECT_GE(sprite->getOpacity(), 240);
    // Still one action after three fades: the blink repeats itself instead of piling up new
    // actions.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
}

TEST_F(WidgetTest, AGaugeAlwaysShowsAClampedPercentage) {
    GaugeBar* gauge = GaugeBar::create();
    ASSERT_NE(gauge, nullptr);
    show(gauge);
    auto* bar = gauge->getChildByTag(GaugeBar::kBarTag);
    auto* number = dynamic_cast<engine::Label*>(gauge->getChildByTag(GaugeBar::kNumberTag));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(bar->getZOrder(), -1);
    // With the anchor at the left edge, scaling in x shortens the bar from the right and its left
    // end stays put.
    EXPECT_EQ(bar->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(number->getPosition(), engine::Vec2(2, 2));
    EXPECT_EQ(number->getColor(), engine::Color3B(0, 0, 255));
    EXPECT_EQ(gauge->GetPercent(), 100);
    EXPECT_EQ(number->getString(), "100");

    struct Case {
        const char* what;
        void (*apply)(GaugeBar*);
        int percent;
    } const cases[] = {
        {"add to a full gauge", [](GaugeBar* g) { g->AddPercent(10); }, 100},
        {"set above 100", [](GaugeBar* g) { g->SetPercent(150); }, 100},
        {"set below 0", [](GaugeBar* g) { g->SetPercent(-5); }, 0},
        {"set inside", [](GaugeBar* g) { g->SetPercent(42); }, 42},
        {"add a large negative", [](GaugeBar* g) { g->AddPercent(-1000); }, 0},
        {"add back", [](GaugeBar* g) { g->AddPercent(35); }, 35},
    };
    // The cases run in order on one gauge, each starting where the last ended: 42 - 1000 stops at
    // 0, and 0 + 35 then gives 35. Had the raw sum been kept, adding 35 would still show 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply(gauge);
        EXPECT_EQ(gauge->GetPercent(), c.percent);
        EXPECT_FLOAT_EQ(bar->getScaleX(), static_cast<float>(c.percent) / 100);
        EXPECT_EQ(number->getString(), std::to_string(c.percent));
    }
    gauge->ShowNumber(false);
    EXPECT_FALSE(number->isVisible());
}

TEST_F(WidgetTest, AnAnimatedGaugeShowsItsNumberAtOnceAndItsBarWhenDone) {
    GaugeBar* gauge = GaugeBar::create();
    show(gauge);
    engine::Node* bar = gauge->getChildByTag(GaugeBar::kBarTag);
    auto* number = dynamic_cast<engine::Label*>(gauge->getChildByTag(GaugeBar::kNumberTag));
    gauge->SetPercentWithAction(30, 0.5f);
    EXPECT_EQ(number->getString(), "30");
    // Half way through, the bar must lie strictly between its start of 1 and its goal of 0.3; the
    // exact value is left open.
    stepSeconds(0.25f);
    EXPECT_GT(bar->getScaleX(), 0.3f);
    EXPECT_LT(bar->getScaleX(), 1.0f);
    gauge->AddPercentWithAction(-200, 0.2f);  // replaces the running animation
    EXPECT_EQ(number->getString(), "0");
    // Longer than the 0.2 seconds of the second animation. The bar ends at 0, so the first
    // animation no longer pulls it towards 0.3.
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bar->getScaleX(), 0);
    EXPECT_FLOAT_EQ(bar->getScaleY(), 1);
}

// Checks the sound service through the text lines that engine::Audio keeps in its history. The
// service and the settings are singletons that outlive a test, so the switches are reset both
// before and after.
class SoundTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameSetting::getInstance()->musicOff = false;
        GameSetting::getInstance()->effectOff = false;
        sound = GameSound::getInstance();
        sound->Init();
        // Init may leave lines of its own; clearing them lets each test count from zero.
        engine::Audio::instance().clearHistory();
    }
    void TearDown() override {
        // Forgets the current track. Otherwise the next test to ask for the same track would find
        // it already current, and nothing would be played.
        sound->StopMusic();
        GameSetting::getInstance()->musicOff = false;
        GameSetting::getInstance()->effectOff = false;
        UiFixture::TearDown();
    }
    // Counts the lines that contain the fragment, so a fragment without "loop" matches looped and
    // single plays alike.
    int heard(const std::string& fragment) const {
        const auto& history = engine::Audio::instance().history();
        return static_cast<int>(std::count_if(history.begin(), history.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }
    GameSound* sound = nullptr;
};

TEST_F(SoundTest, TheCurrentTrackIsNotRestartedUntilStopped) {
    sound->PlayMusic(GameSound::MUSIC_TOWN, true);
    sound->PlayMusic(GameSound::MUSIC_TOWN, true);
    EXPECT_EQ(heard("music play common/sound/town.mp3 loop"), 1);
    EXPECT_EQ(sound->GetCurrentMusic(), GameSound::MUSIC_TOWN);
    sound->PlayMusic(GameSound::MUSIC_BATTLE, true);
    EXPECT_EQ(heard("music play common/sound/battle.mp3"), 1);
    sound->StopMusic();
    // Stopping shows up in the history as a pause, and the current track goes back to -1, which
    // lets the same track start again.
    EXPECT_EQ(heard("music pause"), 1);
    EXPECT_EQ(sound->GetCurrentMusic(), -1);
    sound->PlayMusic(GameSound::MUSIC_BATTLE, false);
    // The history is not cleared in between, so this is the looped play from before plus the
    // single one after the stop.
    EXPECT_EQ(heard("music play common/sound/battle.mp3"), 2);
}

TEST_F(SoundTest, WithMusicOffNoTrackStarts) {
    sound->MusicOff();
    sound->StopMusic();
    sound->PlayMusic(GameSound::MUSIC_PUB, true);
    EXPECT_EQ(heard("music play"), 0);
    // A refused track is not remembered as current. If it were, the same request after MusicOn
    // would be taken for a repeat and stay silent.
    EXPECT_EQ(sound->GetCurrentMusic(), -1);
    sound->Init();  // the stored switch survives
    EXPECT_TRUE(GameSetting::getInstance()->musicOff);
    sound->MusicOn();
    sound->PlayMusic(GameSound::MUSIC_PUB, true);
    EXPECT_EQ(heard("music play common/sound/pub.mp3 loop"), 1);
}

TEST_F(SoundTest, SwitchingMusicNeverTouchesTheTrackThatPlays) {
    sound->PlayMusic(GameSound::MUSIC_VICTORY, false);
    engine::Audio::instance().clearHistory();
    sound->MusicOff();
    sound->MusicOn();
    // The switch only decides whether a later PlayMusic starts. An empty history shows that
    // neither call paused or restarted the running track.
    EXPECT_TRUE(engine::Audio::instance().history().empty());
    EXPECT_EQ(sound->GetCurrentMusic(), GameSound::MUSIC_VICTORY);
}

TEST_F(SoundTest, EffectsPlayOnceUnlessSwitchedOffWhichAlsoCutsThem) {
    sound->PlayEffect(GameSound::SE_YES);
    EXPECT_EQ(heard("effect play common/sound/yes.wav"), 1);
    sound->EffectOff();
    // Unlike the music switch, this one also acts on what is sounding at the moment.
    EXPECT_EQ(heard("effect stop all"), 1);
    sound->PlayEffect(GameSound::SE_HERO_DIE);
    EXPECT_EQ(heard("hero_die"), 0);
    sound->EffectOn();
    sound->PlayEffect(GameSound::SE_HERO_DIE);
    EXPECT_EQ(heard("effect play common/sound/hero_die.wav"), 1);
}

TEST_F(SoundTest, UnknownIdsAreLoggedAndIgnored) {
    // The casts push plain numbers past the enum types. Each is logged and dropped before it
    // reaches the audio engine.
    sound->PlayMusic(static_cast<GameSound::MUSIC_ID>(4), true);
    sound->PlayEffect(static_cast<GameSound::EFFECT_ID>(-1));
    EXPECT_TRUE(engine::Audio::instance().history().empty());
    EXPECT_EQ(sound->GetCurrentMusic(), -1);
    EXPECT_TRUE(log.contains("Unknown music 4"));
    EXPECT_TRUE(log.contains("Unknown sound effect -1"));
}

TEST_F(SoundTest, EveryEffectAndTrackHasItsFile) {
    // Runs to the count constants, so an id added without a file name fails here as a null. The
    // two literal comparisons below catch names that have slipped out of step with their ids.
    for (int id = 0; id < GameSound::kEffectCount; ++id) EXPECT_NE(GameSound::EffectFile(id), nullptr);
    for (int id = 0; id < GameSound::kMusicCount; ++id) EXPECT_NE(GameSound::MusicFile(id), nullptr);
    EXPECT_STREQ(GameSound::EffectFile(GameSound::SE_SCREAM3), "common/sound/scream3.wav");
    EXPECT_STREQ(GameSound::MusicFile(GameSound::MUSIC_BATTLE), "common/sound/battle.mp3");
}

}  // namespace
