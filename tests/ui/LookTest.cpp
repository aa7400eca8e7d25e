// The pieces of the kit with the game's own art and texts in all three
// languages: every text must fit its button, bar, row or card without running
// into its neighbours. With BRENVALE_UI_SHOTS set to a folder, the screens
// are also written there as PNGs to look at.
#include <cstdlib>
#include <filesystem>

#include "app/GameState.h"
#include "engine/os/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "model/GameData.h"
#include "tests/ui/TestScreens.h"
#include "tests/ui/UiFixture.h"
#include "ui/AttrListPanel.h"
#include "ui/CharacterListPanel.h"
#include "ui/CustomMessageBox.h"
#include "ui/GaugeBar.h"
#include "ui/HumanListLayer.h"
#include "ui/HumanPanel.h"
#include "ui/MenuLayer.h"
#include "ui/StatusLayer.h"
#include "ui/WifeListPanel.h"

namespace {

// Walks each test through the three languages in kLanguages: switch the language, build a family,
// lay out real rows, bars and cards, step some frames, then measure the labels. The measuring goes
// through ExpectLabelsFit, except for the message box, whose labels are held to a width. The order
// matters: buildFamily reads the current language to decide on names, and the boxes are measured
// only after shoot has stepped the screen. A fit failure does not stop the loop, so one run
// reports the misfits of all languages.
struct Language {
    GameSetting::Language id;
    const char* name;
};
const Language kLanguages[] = {
    {GameSetting::LANGUAGE_KOREAN, "korean"},
    {GameSetting::LANGUAGE_ENGLISH, "english"},
    {GameSetting::LANGUAGE_JAPANESE, "japanese"},
};

// Looks at direct children only, so text nested deeper needs its own call with that node, as
// checkBottomBar does for each button. Labels with an empty string are left out because they draw
// nothing and could only raise false overlaps.
std::vector<engine::Label*> Labels(engine::Node* node) {
    std::vector<engine::Label*> labels;
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            if (!label->getString().empty()) labels.push_back(label);
        }
    }
    return labels;
}

// Every label of `node` lies within [left, right] and overlaps no other label.
void ExpectLabelsFit(engine::Node* node, float left, float right, const std::string& where) {
    std::vector<engine::Label*> labels = Labels(node);
    for (size_t i = 0; i < labels.size(); ++i) {
        engine::Rect box = labels[i]->boundingBox();
        // Half a unit of slack on both sides absorbs fractional text widths: with right at 640, a
        // label ending at 640.5 still passes and one ending at 641 does not.
        EXPECT_GE(box.minX(), left - 0.5f)
            << where << ": '" << labels[i]->getString() << "' starts too far left";
        EXPECT_LE(box.maxX(), right + 0.5f)
            << where << ": '" << labels[i]->getString() << "' runs out of its box";
        // Starting at i + 1 compares each pair once and never a label with itself.
        for (size_t j = i + 1; j < labels.size(); ++j) {
            engine::Rect other = labels[j]->boundingBox();
            // Line boxes carry some air above and below the glyphs: a few
            // units of vertical overlap do not touch.
            bool apart = box.maxX() <= other.minX() + 1 || other.maxX() <= box.minX() + 1 ||
                         box.maxY() <= other.minY() + 4 || other.maxY() <= box.minY() + 4;
            // One gap in any direction is enough. A label reaching up to y 40 and another starting
            // at y 37 count as apart (40 <= 41); if the other starts at y 35 they overlap, unless
            // they stand side by side.
            EXPECT_TRUE(apart) << where << ": '" << labels[i]->getString() << "' overlaps '"
                               << labels[j]->getString() << "'";
        }
    }
}

class LookTest : public UiFixture {
protected:
    bool usesRealArt() const override { return true; }
    void SetUp() override {
        UiFixture::SetUp();
        // Skipping in SetUp also keeps the test body from running, so a build without the data
        // file reports a skip and not a row of failures.
        if (!engine::FileUtils::instance().isFileExist(
                engine::FileUtils::instance().fullPathForFilename("common/data/resource.json")))
            GTEST_SKIP() << "the build has no art yet";
        const char* shots = std::getenv("BRENVALE_UI_SHOTS");
        // An unset and an empty variable are treated alike: shotDir stays empty and shoot() writes
        // nothing. A folder that already exists is fine.
        if (shots && *shots) {
            shotDir = std::string(shots) + "/";
            std::filesystem::create_directories(shotDir);
        }
    }
    // Picks people who put much text on their rows and cards. Call it after useLanguage, once per
    // language; it points the members below at the new people.
    void buildFamily() {
        head = startGame();
        head->SetJob("JOB_MERCHANT");
        GameData* game = GameState::getGame();
        // A nine-digit amount, so that money drawn from the gold takes a lot of room.
        game->AddPlayerGold(123456789);
        game->IncreaseGeneration();
        game->Clear();
        game->Clear();
        wife = addMember(Human::TYPE_WIFE, 27, "Seraphina");
        // Each of these two traits adds a mark of its own to a wife row, beside the difficulty
        // grade, so this row is the most crowded of its kind.
        wife->SetAdvantage(Human::ADVANTAGE_SEX);
        wife->SetHabit(Human::HABIT_SEX);
        wife->SetDifficult(4);
        wife->SetMarryCondition(35000000);
        wife->SetExpenditure(wife->GetExpenditureData() + 11000);  // a five-digit amount beside her marks
        pregnant = addMember(Human::TYPE_WIFE, 24, "Ann");
        // A pregnant wife shows the pregnancy text where the other one shows her difficulty, so
        // both forms of the row are measured.
        pregnant->SetPregnaancy(1);
        son = addMember(Human::TYPE_SON, 17, "Christopher");
        son->SetJob("JOB_HIGH_STUDENT");
        // At 17 he is old enough for the card to print hobby and dream by name and not as question
        // marks.
        son->SetHobby(3);
        son->SetDream("JOB_RESEARCHER");
        daughter = addMember(Human::TYPE_DAUGHTER, 8, "Mia");
        daughter->SetJob("JOB_LOW_STUDENT");
        maid = addMember(Human::TYPE_MAID, 22, "Lily");
        away = addMember(Human::TYPE_SON, 30, "Bartholomew");
        away->SetJob("JOB_MERCHANT");
        // Having left, he gives the lists a person without the home mark.
        away->Leave();
        // Comes last so that everyone added above is renamed too.
        if (GameSetting::getInstance()->GetLanguage() != GameSetting::LANGUAGE_ENGLISH)
            renameFromTheNameLists();
    }
    // Names of the language, as the game gives them (the English run keeps its long names).
    void renameFromTheNameLists() {
        GameData* game = GameState::getGame();
        // Drawn once, outside the loop, so the whole family shares one last name.
        std::string last = game->RandomLastName();
        for (Human* person : game->GetFamily()) {
            person->SetLastName(last);
            person->SetFirstName(person->GetSex() ? game->RandomMaleName() : game->RandomFemaleName());
        }
    }
    // The two frames are stepped even when no picture is wanted: the tests measure right after
    // this call and rely on the layout having settled.
    void shoot(const std::string& name) {
        stepFrames(2);
        if (!shotDir.empty()) {
            EXPECT_TRUE(screenshot(shotDir + name + ".png"));
        }
    }
    // Slots without a button are skipped, so a screen may fill only part of its bar.
    void checkBottomBar(MenuLayer* bar, const std::string& where) {
        for (int slot = 0; slot < MenuLayer::kSlotCount; ++slot) {
            engine::MenuItem* button = bar->GetButton(slot);
            if (!button) continue;
            // Keeps five units clear at each end: on a button 120 wide, the text must lie between
            // 5 and 115.
            ExpectLabelsFit(button, 5, button->getContentSize().width - 5,
                            where + " button " + std::to_string(slot));
        }
    }

    // Ends in a slash when set; empty means no pictures.
    std::string shotDir;
    // Valid for the current language's round only, since buildFamily sets them again.
    Human *head = nullptr, *wife = nullptr, *pregnant = nullptr, *son = nullptr, *daughter = nullptr,
          *maid = nullptr, *away = nullptr;
};

TEST_F(LookTest, FrameAndPersonListFitInEveryLanguage) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        useLanguage(language.id);
        buildFamily();
        ProbeScreen* screen = ProbeScreen::create(true);
        ASSERT_NE(screen, nullptr);
        screen->SetMenuButton(Base::COMMON_BACK);
        screen->SetMenuButton(1, text("BUY").c_str(), "Buy");
        screen->SetMenuButton(2, text("RETRY").c_str(), "Retry");
        screen->SetMenuButton(3, text("OPERATION").c_str(), "OPERATION");
        screen->SetMenuButton(Base::COMMON_OK);
        // A copy, so adding the girlfriend here does not put her into the game's own family list.
        std::vector<Human*> everyone = GameState::getGame()->GetFamily();
        everyone.push_back(addGirlfriend(33, "Genevieve"));
        HumanListLayer* list = HumanListLayer::create(everyone, HumanListLayer::LIST_HUMAN);
        list->setPosition(0, 100);
        screen->addChild(list, -1);
        show(screen);
        shoot(std::string(language.name) + "-frame-list");

        ExpectLabelsFit(screen->GetStatusLayer(), 0, 640, "status bar");
        checkBottomBar(screen->GetMenuLayer(), "bottom bar");
        // Each row is measured in its own coordinates, from 0 to its width. The cast relies on
        // this list type building HumanListPanel rows.
        for (const auto& row : list->GetTouchItemArray())
            ExpectLabelsFit(row.get(), 0, row->getContentSize().width,
                            "row of " + static_cast<HumanListPanel*>(row.get())->GetHuman()->GetFirstName());
    }
}

TEST_F(LookTest, EveryRowKindFitsInEveryLanguage) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        useLanguage(language.id);
        buildFamily();
        ProbeScreen* screen = ProbeScreen::create(false);
        screen->SetMenuButton(Base::COMMON_BACK);
        // One list per row kind, with the people who bring out its different forms.
        struct Block {
            HumanListLayer::TYPE type;
            std::vector<Human*> persons;
        } const blocks[] = {
            {HumanListLayer::LIST_WIFE, {wife, pregnant, maid}},
            {HumanListLayer::LIST_CHARACTER, {wife, son, daughter}},
            {HumanListLayer::LIST_ATTR_DEX, {son, daughter, away}},
            {HumanListLayer::LIST_ATTR_CON, {son}},
        };
        std::vector<HumanListLayer*> lists;
        float y = 100;
        for (const Block& block : blocks) {
            HumanListLayer* list = HumanListLayer::create(block.persons, block.type);
            list->setPosition(0, y);
            screen->addChild(list, -1);
            lists.push_back(list);
            // Moves down 70 per row plus a gap of 10, so the lists do not cover each other: after
            // the first block of three, y goes from 100 to -120, then to -340.
            y -= 70.0f * static_cast<float>(block.persons.size()) + 10;
        }
        show(screen);
        shoot(std::string(language.name) + "-row-kinds");
        for (HumanListLayer* list : lists) {
            for (const auto& row : list->GetTouchItemArray())
                ExpectLabelsFit(row.get(), 0, row->getContentSize().width,
                                "row kind " + std::to_string(list->GetListType()));
        }
    }
}

TEST_F(LookTest, CardsMessageBoxAndGaugeFitInEveryLanguage) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        useLanguage(language.id);
        buildFamily();
        engine::Layer* screen = engine::Layer::create();
        Human* shown[] = {head, wife, son, maid};
        std::vector<HumanPanel*> cards;
        for (int i = 0; i < 4; ++i) {
            HumanPanel* card = HumanPanel::create(shown[i]);
            ASSERT_NE(card, nullptr);
            // A card's scale does not change the label boxes inside it, so the two cards shrunk to
            // nothing are still measured in full below.
            card->setScale(i < 2 ? 1.0f : 0.0f);  // two on screen, all checked
            card->setPosition(i % 2 == 0 ? 160 : 480, 690);
            screen->addChild(card);
            cards.push_back(card);
        }
        GaugeBar* gauge = GaugeBar::create();
        ASSERT_NE(gauge, nullptr);
        gauge->setPosition(320, 430);
        gauge->SetPercent(64);
        screen->addChild(gauge);
        show(screen);
        shoot(std::string(language.name) + "-cards");
        for (HumanPanel* card : cards)
            ExpectLabelsFit(card, 0, card->getContentSize().width,
                            "card of " + card->GetHuman()->GetFirstName());

        // Brings the other two cards into the same two places for the second picture.
        for (HumanPanel* card : cards) card->setScale(1);
        cards[0]->setVisible(false);
        cards[1]->setVisible(false);
        cards[2]->setPosition(160, 690);
        cards[3]->setPosition(480, 690);
        CustomMessageBox* box =
            CustomMessageBox::create(CustomMessageBox::BOX_YES_NO, text("REALLY_NEW_GAME").c_str(), "LOOK");
        ASSERT_NE(box, nullptr);
        screen->addChild(box, 100);
        shoot(std::string(language.name) + "-message-box");
        // Only the width is limited here, to 560 of the 640 units of the window.
        for (engine::Label* label : Labels(box))
            EXPECT_LE(label->boundingBox().size.width, 560) << label->getString();
        // Closed here so the next language does not start with this box still open.
        box->Cancel(nullptr);
    }
}

}  // namespace
