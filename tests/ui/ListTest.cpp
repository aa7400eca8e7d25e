// Scrolling lists driven by the finger: scroll bounds, taps against drags and
// long presses, check mode with its limit, disabled panels, grid layout.
#include <SDL.h>
#include <SDL_image.h>

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/ui/UiFixture.h"
#include "ui/BaseListPanel.h"
#include "ui/HumanListLayer.h"
#include "ui/HumanListPanel.h"

namespace {

// The receiving end of the lists' select command. It keeps bare addresses in the order of the
// taps, repeats included, and never follows them.
class Picker : public Receiver {
public:
    void SelectItem(void* object) override { picked.push_back(object); }
    std::vector<void*> picked;
};

// Time in milliseconds as the scroll layer sees it. It moves only when a test adds to it, so a
// press can last exactly 299 or 300 ms however long the frames take. Only differences matter, so
// it is not set back between tests.
long long g_now = 0;
long long FakeClock() {
    return g_now;
}

class ListTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        startGame();
        ScrollLayer::SetClock(&FakeClock);
    }
    // Makes new persons on each call, so `persons[i]` is the person in row i of the latest list
    // only. Rows are 70 high in a window 760 high; placed at y = 100, the window spans 100 to 860.
    // Check mode also reports to `picker`, through the same command.
    HumanListLayer* showList(int rows, BaseListLayer::TouchType type = BaseListLayer::TOUCH_SELECT) {
        persons.clear();
        for (int i = 0; i < rows; ++i)
            persons.push_back(addMember(Human::TYPE_SON, 10 + i, "Kid" + std::to_string(i)));
        HumanListLayer* list = HumanListLayer::create(persons, HumanListLayer::LIST_HUMAN);
        list->setPosition(0, 100);
        list->SetTouchType(type);
        list->SetSelectItemCommand(new SelectItemCommand(&picker));
        show(list);
        return list;
    }
    // The centre of a row on screen, given the list's scroll offset.
    static float rowY(int row, float offset = 0) {
        // Row 0 hangs from the window's top edge at 860, so row 3 has its centre at 860 - 210 - 35
        // = 615. Scrolling up adds to y: row 11 at offset 80 is at 135.
        return 860.0f - 70.0f * static_cast<float>(row) - 35.0f + offset;
    }
    // Turns row numbers into the addresses that Picker records. The rows must exist in the latest
    // list.
    std::vector<void*> pickedRows(const std::vector<int>& rows) const {
        std::vector<void*> out;
        for (int row : rows) out.push_back(persons[row]);
        return out;
    }
    void press(float x, float y, long long millis) {
        touchDown(0, x, y);
        // The clock moves between the two events, so the list sees a hold of exactly `millis`.
        g_now += millis;
        touchUp(0, x, y);
    }

    Picker picker;
    std::vector<Human*> persons;
};

TEST_F(ListTest, TheContentScrollsOnlyAsFarAsItReaches) {
    struct Case {
        // The offset follows the finger one to one and is held between 0 and content height minus
        // window height. Twelve rows allow 840 - 760 = 80; a shorter or empty list allows 0, and
        // so does a pull downwards from the start.
        int rows;
        float fingerUp;
        float offset;
    } const cases[] = {
        {10, 200, 0},   // 700 < 760: nothing to scroll
        {12, 300, 80},  // 840 - 760
        {12, 50, 50},  {12, -100, 0}, {0, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, finger " << c.fingerUp);
        // A fresh list per case starts at offset 0, so no case inherits the scroll of the one
        // before.
        HumanListLayer* list = showList(c.rows);
        touchDown(0, 320, 400);
        touchMove(0, 320, 400 + c.fingerUp);
        touchUp(0, 320, 400 + c.fingerUp);
        EXPECT_FLOAT_EQ(list->GetScrollNode()->getPositionY(), c.offset);
    }
}

TEST_F(ListTest, TapsSelectTheRowUnderTheFingerAndDragsOrLongPressesDoNot) {
    // The cases sit on both sides of each limit: 60 across with 40 down ends the tap and 59 does
    // not; 300 ms is a long press and 299 is not. Five rows end at 860 - 350 = 510, so a tap at
    // 300 meets no row.
    struct Case {
        const char* what;
        int rows;
        float scroll;  // finger travel up before the gesture
        float downY, moveX, moveY;
        long long held;
        int picked;  // -1: nothing
    } const cases[] = {
        {"a short tap", 12, 0, rowY(3), 0, 0, 100, 3},
        {"a tap after scrolling to the end", 12, 200, rowY(11, 80), 0, 0, 100, 11},
        {"moved 60 right and 40 down", 12, 0, rowY(2), 60, -40, 100, -1},
        {"moved 59 right and 40 down", 12, 0, rowY(2), 59, -40, 100, 2},
        {"held 299 ms", 12, 0, rowY(4), 0, 0, 299, 4},
        {"held 300 ms", 12, 0, rowY(4), 0, 0, 300, -1},
        {"on the bottom bar, below the window", 12, 0, 90, 0, 0, 100, -1},
        {"below the last of five rows", 5, 0, 300, 0, 0, 100, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        picker.picked.clear();
        showList(c.rows);
        // The finger travels 200 but the content stops at 80, which is why that case aims at
        // rowY(11, 80).
        if (c.scroll != 0) {
            touchDown(0, 320, 300);
            touchMove(0, 320, 300 + c.scroll);
            touchUp(0, 320, 300 + c.scroll);
            // Puts a second between the scroll gesture and the tap, so the two are separate in the
            // list's clock as well.
            g_now += 1000;
        }
        touchDown(0, 320, c.downY);
        if (c.moveX != 0 || c.moveY != 0) touchMove(0, 320 + c.moveX, c.downY + c.moveY);
        g_now += c.held;
        // The row under the press counts, not the one under the release. In the 59 by 40 case the
        // finger goes down at 685 in row 2 and comes up at 645, which is already in row 3 (650 to
        // 580), yet row 2 is picked.
        touchUp(0, 320 + c.moveX, c.downY + c.moveY);
        if (c.picked < 0) {
            EXPECT_TRUE(picker.picked.empty());
        } else {
            EXPECT_EQ(picker.picked, pickedRows({c.picked}));
        }
    }
}

TEST_F(ListTest, RowsAreDrawnOnlyInsideTheWindow) {
    HumanListLayer* list = showList(12);  // 840 high in a 760 window at y = 100..860
    // Whether the row colour was drawn at a design point of the shot.
    auto rowDrawnAt = [this](float y) {
        const std::string path = writablePath() + "clip.png";
        if (!screenshot(path)) return false;
        SDL_Surface* shot = IMG_Load(path.c_str());
        if (!shot) return false;
        // RGBA32 puts the bytes in the order red, green, blue, alpha on any platform, so pixel[0]
        // is red and pixel[1] is green.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(shot);
        int px = rgba->w / 2;
        int py = static_cast<int>((960.0f - y) * static_cast<float>(rgba->h) / 960.0f);
        const Uint8* pixel = static_cast<const Uint8*>(rgba->pixels) + py * rgba->pitch + px * 4;
        bool drawn = pixel[0] > 0xe0 && pixel[1] > 0xd0;  // the pale test row, not the black backdrop
        SDL_FreeSurface(rgba);
        return drawn;
    };
    stepFrames(1);
    EXPECT_TRUE(rowDrawnAt(500));
    // Row 11 spans 90 down to 20 before scrolling, so 60 lies within the row but below the
    // window's edge at 100.
    EXPECT_FALSE(rowDrawnAt(60)) << "the twelfth row hangs below the window";
    touchDown(0, 320, 300);
    touchMove(0, 320, 400);
    touchUp(0, 320, 400);
    // The next two points depend on this offset. At 80 the first row spans 940 to 870, around 900,
    // and the last spans 170 to 100, around 120.
    ASSERT_FLOAT_EQ(list->GetScrollNode()->getPositionY(), 80);
    stepFrames(1);
    EXPECT_FALSE(rowDrawnAt(900)) << "the first row is scrolled above the window";
    EXPECT_TRUE(rowDrawnAt(120));
}

TEST_F(ListTest, PastTheEndTheContentWaitsForTheFingerToComeBack) {
    HumanListLayer* list = showList(12);
    touchDown(0, 320, 300);
    touchMove(0, 320, 400);  // 100 up: stops at 80
    EXPECT_FLOAT_EQ(list->GetScrollNode()->getPositionY(), 80);
    touchMove(0, 320, 500);
    // Measured from 300, where the finger went down, 310 is still 10 up, which would be more than
    // the 80 already reached, so the content stays. At 290 the finger is 10 below its start and
    // the content moves to 70.
    touchMove(0, 320, 310);
    EXPECT_FLOAT_EQ(list->GetScrollNode()->getPositionY(), 80);
    touchMove(0, 320, 290);
    EXPECT_FLOAT_EQ(list->GetScrollNode()->getPositionY(), 70);
    touchUp(0, 320, 290);
}

TEST_F(ListTest, CheckModeHonoursItsLimitAndReportsEveryToggle) {
    HumanListLayer* list = showList(6, BaseListLayer::TOUCH_CHECK);
    list->SetCheckMax(4);
    std::vector<void*> refused;
    // The refusal handler is a second way out beside the select command: a tap on a row goes to
    // one or the other, never to both.
    list->SetRefusalHandler([&](void* data) { refused.push_back(data); });
    for (int row = 0; row < 4; ++row) press(320, rowY(row), 50);
    EXPECT_EQ(list->GetCheckCount(), 4);
    EXPECT_TRUE(refused.empty());
    press(320, rowY(4), 50);  // a fifth: refused, not reported as a pick
    EXPECT_EQ(list->GetCheckCount(), 4);
    EXPECT_EQ(refused, pickedRows({4})) << "but as a refusal, so the screen can say why";
    EXPECT_EQ(picker.picked, pickedRows({0, 1, 2, 3}));
    press(320, rowY(1), 50);  // unticking is always allowed
    EXPECT_EQ(list->GetCheckCount(), 3);
    // Unticking is reported through the same command as ticking, so row 1 appears twice. A
    // receiver has to ask the list for the state, as the address alone does not tell it.
    EXPECT_EQ(picker.picked, pickedRows({0, 1, 2, 3, 1}));
    // The checked list comes back in row order.
    EXPECT_EQ(list->GetCheckedList(), (std::vector<Human*>{persons[0], persons[2], persons[3]}));
    auto* row0 = dynamic_cast<BaseListPanel*>(list->GetTouchItemArray()[0].get());
    EXPECT_NE(row0->getChildByTag(BaseListPanel::kCheckMarkTag), nullptr);
    auto* row1 = dynamic_cast<BaseListPanel*>(list->GetTouchItemArray()[1].get());
    EXPECT_EQ(row1->getChildByTag(BaseListPanel::kCheckMarkTag), nullptr);
}

TEST_F(ListTest, ADisabledPanelFadesItsPicturesNotItsCardIgnoresTapsAndReportsThem) {
    // Both modes must treat a disabled panel alike: no pick, no tick, one refusal.
    for (BaseListLayer::TouchType type : {BaseListLayer::TOUCH_SELECT, BaseListLayer::TOUCH_CHECK}) {
        SCOPED_TRACE(type);
        picker.picked.clear();
        HumanListLayer* list = showList(3, type);
        std::vector<void*> refused;
        list->SetRefusalHandler([&](void* data) { refused.push_back(data); });
        auto* panel = dynamic_cast<BaseListPanel*>(list->GetTouchItemArray()[1].get());
        panel->Enable(false);
        // The panel itself stays opaque; the fading is applied to its label and sprite children
        // one by one, which the loops below check.
        EXPECT_EQ(panel->getDisplayedOpacity(), 255) << "the card stays whole, so its text reads against it";
        std::vector<engine::Label*> labels;
        std::vector<engine::Sprite*> pictures;
        // The children are collected once and checked again after Enable(true), so the panel must
        // change them in place. A list without pictures would pass, but one without labels would
        // not.
        for (engine::Node* child : panel->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child))
                labels.push_back(label);
            else if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
                pictures.push_back(sprite);
        }
        ASSERT_FALSE(labels.empty());
        for (engine::Label* label : labels)
            EXPECT_EQ(label->getOpacity(), BaseListPanel::kDisabledTextOpacity);
        for (engine::Sprite* picture : pictures)
            EXPECT_EQ(picture->getOpacity(), BaseListPanel::kDisabledPictureOpacity);
        press(320, rowY(1), 50);
        EXPECT_TRUE(picker.picked.empty());
        EXPECT_EQ(list->GetCheckCount(), 0);
        EXPECT_EQ(refused, pickedRows({1})) << "the screen hears of the refused tap, to say why";
        panel->Enable(true);
        for (engine::Label* label : labels) EXPECT_EQ(label->getOpacity(), 255);
        press(320, rowY(1), 50);
        EXPECT_EQ(picker.picked, pickedRows({1}));
        // The tap on the panel after it was enabled went to the command, so the count of refusals
        // has not grown.
        EXPECT_EQ(refused.size(), 1u);
    }
}

TEST_F(ListTest, AnUntouchableListOrOneWithoutACommandDoesNothing) {
    HumanListLayer* list = showList(3);
    list->SetTouchable(false);
    press(320, rowY(0), 50);
    EXPECT_TRUE(picker.picked.empty());
    // Made touchable again first, so that the missing command is the only reason left for the
    // second tap to do nothing.
    list->SetTouchable(true);
    list->SetSelectItemCommand(nullptr);
    press(320, rowY(0), 50);
    EXPECT_TRUE(picker.picked.empty());
}

TEST_F(ListTest, ARebuiltShorterListIsPulledBackToItsEnd) {
    HumanListLayer* list = showList(14);  // 980 high: scrolls up to 220
    touchDown(0, 320, 200);
    touchMove(0, 320, 400);
    touchUp(0, 320, 400);
    EXPECT_FLOAT_EQ(list->GetScrollNode()->getPositionY(), 200);
    // Shortens the list's own data in place; CreateList then builds from it. Twelve rows allow an
    // offset of 80, so the 200 reached before has to come down.
    list->GetDataArray().resize(12);
    list->CreateList();
    EXPECT_FLOAT_EQ(list->GetScrollNode()->getPositionY(), 80);
    EXPECT_EQ(list->GetTouchItemArray().size(), 12u);
}

TEST_F(ListTest, ARebuildKeepsTheTicksOfThePersonsStillListed) {
    HumanListLayer* list = showList(5, BaseListLayer::TOUCH_CHECK);
    list->SetCheckMax(3);
    for (int row : {0, 2, 4}) press(320, rowY(row), 50);
    ASSERT_EQ(list->GetCheckCount(), 3);
    // Ticks belong to persons and not to row numbers or panels, so they survive the rebuild.
    list->CreateList();  // same persons
    EXPECT_EQ(list->GetCheckCount(), 3);
    EXPECT_EQ(list->GetCheckedList(), (std::vector<Human*>{persons[0], persons[2], persons[4]}));

    // Persons 0 and 1 leave the list: one tick goes with them, and a new one fits under the limit again.
    list->SetDataArray({persons[2], persons[3], persons[4]});
    list->CreateList();
    EXPECT_EQ(list->GetCheckCount(), 2);
    EXPECT_EQ(list->GetCheckedList(), (std::vector<Human*>{persons[2], persons[4]}));
    auto* row0 = dynamic_cast<BaseListPanel*>(list->GetTouchItemArray()[0].get());
    EXPECT_NE(row0->getChildByTag(BaseListPanel::kCheckMarkTag), nullptr);
    press(320, rowY(1), 50);
    EXPECT_EQ(list->GetCheckedList(), (std::vector<Human*>{persons[2], persons[3], persons[4]}));
}

// However long the list, only the rows in and next to its window are made
// and hang on the scroll node; rows scrolled away keep their ticks.
TEST_F(ListTest, ALongListMakesAndShowsOnlyTheRowsNearItsWindow) {
    HumanListLayer* list = showList(300, BaseListLayer::TOUCH_CHECK);
    // Returns a copy of the children at the time of the call, so it is called again after each
    // scroll.
    auto shown = [&] { return list->GetScrollNode()->getChildren(); };
    const size_t window = shown().size();
    EXPECT_GE(window, 11u);  // 760 / 70, and a row below
    EXPECT_LE(window, 13u);
    EXPECT_EQ(list->GetTouchItemArray().size(), window);
    press(320, rowY(0), 50);

    // A screen putting the content back where it was: a tap there finds its
    // row even when no frame is drawn in between (headless, as the soaks play).
    const float offset = 70 * 200;
    setHeadless(true);
    list->GetScrollNode()->setPosition(0, offset);
    press(320, rowY(200, offset), 50);
    setHeadless(false);
    // Person 0 is still counted although the row has no panel at this moment, so the ticks cannot
    // live in the panels alone.
    EXPECT_EQ(list->GetCheckedList(), (std::vector<Human*>{persons[0], persons[200]}));
    EXPECT_LE(shown().size(), 13u);
    for (engine::Node* row : shown()) EXPECT_NE(static_cast<HumanListPanel*>(row)->GetHuman(), persons[0]);

    // A drawn frame shows what a moved content reveals, and row 0 comes back ticked.
    list->GetScrollNode()->setPosition(0, 0);
    // The rows are looked at directly here, without a tap, so a drawn frame has to bring them up
    // to date first.
    stepFrames(1);
    ASSERT_FALSE(shown().empty());
    auto* first = static_cast<HumanListPanel*>(shown().front());
    EXPECT_EQ(first->GetHuman(), persons[0]);
    EXPECT_TRUE(first->IsChecked());
    EXPECT_EQ(list->GetCheckCount(), 2);
}

// A two-column grid of places whose second panel cannot be made.
class PlaceGrid : public BaseListLayer, public Invoker {
public:
    // The cells are 320 by 250 in two columns, in a window 760 high. The data must be set before
    // CreateList, and it needs at least two entries because CreateListPanel looks at index 1.
    static PlaceGrid* create(std::vector<void*> data) {
        auto* grid = new PlaceGrid();
        grid->init(320, 250, 760, 2);
        grid->SetDataArray(std::move(data));
        grid->CreateList();
        grid->autorelease();
        return grid;
    }
    void Select(BaseListPanel* panel) override { ExecuteSelectItemCommand(panel->GetData()); }
    BaseListPanel* CreateListPanel(void* object) override;

private:
    PlaceGrid() = default;
};

class PlacePanel : public BaseListPanel {
public:
    static PlacePanel* create(void* data) {
        auto* panel = new PlacePanel();
        // Set before the panel leaves create(), since the grid's Select passes GetData() on to the
        // command. The panel only points at the place and does not own it.
        panel->data_ = data;
        panel->init(GameState::getInstance()->GetResource("PANEL"));
        panel->setTextureRect(engine::Rect(0, 0, 300, 240));
        panel->autorelease();
        return panel;
    }
    void* GetData() override { return data_; }

private:
    void* data_ = nullptr;
};

BaseListPanel* PlaceGrid::CreateListPanel(void* object) {
    // Null stands for a panel that could not be made. The grid must skip it without moving the
    // later places up.
    return object == GetDataArray()[1] ? nullptr : PlacePanel::create(object);
}

TEST_F(ListTest, AGridLaysOutRowsAndLeavesAFailedPanelsCellEmpty) {
    // Only the addresses are used, as identities for the places; the values are never read.
    int places[5];
    std::vector<void*> data;
    for (int& place : places) data.push_back(&place);
    PlaceGrid* grid = PlaceGrid::create(data);
    grid->setPosition(0, 100);
    grid->SetSelectItemCommand(new SelectItemCommand(&picker));
    show(grid);
    // Five places in two columns take three rows of 250. The height counts places and not panels,
    // and at 750 it still fits the window, so the drag at the end must not scroll.
    EXPECT_EQ(grid->GetContentHeight(), 750);
    auto& items = grid->GetTouchItemArray();
    ASSERT_EQ(items.size(), 4u);
    // Place i belongs at x = 320 * (i % 2) and y = 760 - 250 * (i / 2). Place 3 is only the third
    // panel in the array, yet it keeps its own cell at (320, 510).
    const engine::Vec2 expected[] = {{0, 760}, {0, 510}, {320, 510}, {0, 260}};  // places 0, 2, 3, 4
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->getPosition(), expected[i]) << i;
    press(480, 100 + 760 - 125, 50);  // the empty cell
    EXPECT_TRUE(picker.picked.empty());
    // The centre of place 3's cell: 320 + 160 across, and 125 below its top edge, plus the grid's
    // own 100.
    press(480, 100 + 510 - 125, 50);
    EXPECT_EQ(picker.picked, std::vector<void*>{&places[3]});
    touchDown(0, 320, 300);
    touchMove(0, 320, 500);
    touchUp(0, 320, 500);
    EXPECT_FLOAT_EQ(grid->GetScrollNode()->getPositionY(), 0);
}

}  // namespace
