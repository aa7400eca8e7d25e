/*
 * Builds the screen that sets up the first family head and turns the player's choices into game
 * state on START. setUp puts head_ in the family list at once, but the job, hobby and rolled
 * values stay in members of the screen: the arrow and roll buttons change them, and the Show
 * methods copy them into labels found by tag. The menu buttons report to doNotification, which
 * either starts at once or first asks through a message box. The box answers through the
 * notification centre to doStartNotification, and both routes end in StartNewGame, where the
 * members are written to head_.
 */
#include "screens/front/NewGame.h"

#include <cstdlib>

#include "app/GameState.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Job.h"
#include "screens/front/FitBetween.h"
#include "screens/front/NameChangeLayer.h"
#include "ui/CreateScreen.h"
#include "ui/CustomMessageBox.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

namespace {

// Serves both as the id given to the message box and as the key observed for its answer, so the
// two uses must stay equal.
constexpr const char* kNewGameBox = "NEW_GAME";
const engine::Color3B kCaptionColor(255, 255, 0);
const engine::Color3B kValueColor(255, 255, 255);
// Values sit between the "<" and ">" buttons, or beside their caption.
constexpr int kChoiceWidth = 176;
// Centred on x 200 and x 500, the trait values take up 140 to 260 and 440 to 560; the caption
// limits in setUp are worked out from this width.
constexpr int kTraitWidth = 120;

int WindowWidth() {
    return static_cast<int>(engine::Director::instance().winSize().width);
}

int WindowHeight() {
    return static_cast<int>(engine::Director::instance().winSize().height);
}

// Replaces the text of a tagged label and fits it to the width. The scale goes back to 1 first, so
// that the shrinking done for an earlier long text does not carry over to a shorter one. A tag
// that belongs to no Label skips the fitting.
void SetValue(engine::Node* parent, int tag, const std::string& text, int width) {
    TextChange(parent, tag, text.c_str());
    if (auto* label = dynamic_cast<engine::Label*>(parent->getChildByTag(tag))) {
        label->setScale(1);
        FitLabel(label, width);
    }
}

}  // namespace

engine::Scene* NewGame::scene() {
    return WrapInScene(create());
}

NewGame* NewGame::create() {
    return CreateScreen(new NewGame(), &NewGame::setUp);
}

// The observer's callback captures this, so it has to be gone before the object is.
NewGame::~NewGame() {
    engine::NotificationCenter::instance().removeObserver(this, kNewGameBox);
}

// Returns false without a game or when the base fails to initialise. The choices and the first
// roll are set before any label exists; the Show calls further down display them once their labels
// have been added.
bool NewGame::setUp() {
    GameData* game = GameState::getGame();
    if (!game) return false;
    jobIndex_ = 0;
    hobby_ = Human::HOBBY_NONE;
    RandomAttr();

    if (!Base::init(false)) return false;
    GameState* state = GameState::getInstance();
    SetMenuButton(0, state->GetSystemString("BACK"), "BACK");
    SetMenuButton(4, state->GetSystemString("START"), "START");

    // The head joins the family here, not on START, so StartNewGame only has to fill in its
    // fields.
    head_ = new Human();
    head_->SetType(Human::TYPE_HEAD);
    head_->SetAge(26);
    head_->SetFace(0);
    head_->SetLife(100);
    game->AddFamily(head_);

    // Only jobs the head can hold are offered, which is why head_ is set up before this loop.
    // JOB_NONE is appended last, so the list has an entry even when no job qualifies, and stepping
    // back from the first entry lands on it.
    for (Job* job : game->GetJobArray())
        if (head_->IsCanJob(job, true)) jobChoices_.push_back(job);
    jobChoices_.push_back(game->FindJob("JOB_NONE", true));

    menu_ = engine::Menu::create();
    menu_->setPosition(0, 0);
    addChild(menu_);

    const int w = WindowWidth();
    const int h = WindowHeight();
    const engine::Color3B white = kValueColor;

    // Captions end short of the name fields and of the "<" buttons.
    AddRow("NAME", h - 250, kNameCaptionRight);
    // The name layers are kept by tag only, and StartNewGame finds them again that way. Their
    // offsets of -50 and 50 lie 100 apart, like the two caption rows at h - 250 and h - 150.
    if (NameChangeLayer* first = NameChangeLayer::create()) {
        first->setPosition(0, -50);
        first->setString(game->RandomMaleName().c_str());
        addChild(first, 0, TAG_FIRST_NAME);
    }
    AddRow("LAST_NAME", h - 150, kNameCaptionRight);
    if (NameChangeLayer* last = NameChangeLayer::create()) {
        last->setPosition(0, 50);
        last->setString(game->RandomLastName().c_str());
        addChild(last, 0, TAG_LAST_NAME);
    }

    AddRow("JOB", h - 350, 139);
    CreateLabel(this, LabelDef("").At(350, h - 350).Color(white).Tag(TAG_JOB));
    AddArrows(h - 350, &NewGame::PreviousJob, &NewGame::NextJob);
    ShowJob();

    AddRow("HOBBY", h - 450, 139);
    CreateLabel(this, LabelDef("").At(350, h - 450).Color(white).Tag(TAG_HOBBY));
    AddArrows(h - 450, &NewGame::PreviousHobby, &NewGame::NextHobby);
    ShowHobby();

    // The limit is 200 - 60 - 6 = 134, which leaves 6 units before the widest advantage value. The
    // HABIT caption shares the row and gets what lies between the two values: 266 to 434.
    AddRow("ADVANTAGE", h - 550, 200 - kTraitWidth / 2 - 6);
    CreateLabel(this, LabelDef("").At(200, h - 550).Color(white).Tag(TAG_ADVANTAGE));
    FitBetween(
        CreateLabel(this, LabelDef(state->GetSystemString("HABIT")).At(400, h - 550).Color(kCaptionColor)),
        200 + kTraitWidth / 2 + 6, 500 - kTraitWidth / 2 - 6);
    CreateLabel(this, LabelDef("").At(500, h - 550).Color(white).Tag(TAG_HABIT));

    // Each column holds a caption and, 50 units to its right, the tagged value that ShowRolled
    // fills. For x = 100 the caption may use 42 to 124 and the value is placed at 150; the next
    // caption's range begins at 230 - 58 = 172.
    struct AttrColumn {
        const char* caption;
        int x;
        int tag;
    };
    const AttrColumn columns[] = {{"ATTR_POW", 100, TAG_POWER},
                                  {"ATTR_INT", 230, TAG_INTELLIGENCE},
                                  {"ATTR_DEX", 360, TAG_DEXTERITY},
                                  {"ATTR_CON", 490, TAG_CONVERSATION}};
    for (const AttrColumn& column : columns) {
        engine::Label* caption = CreateLabel(this, LabelDef(state->GetSystemString(column.caption))
                                                       .At(column.x, h - 650)
                                                       .FontSize(28)
                                                       .Color(kCaptionColor));
        FitBetween(caption, column.x - 58, column.x + 24);
        CreateLabel(this, LabelDef("").At(column.x + 50, h - 650).FontSize(28).Color(white).Tag(column.tag));
    }
    ShowRolled();

    const char* green = state->GetResource("GREEN_BUTTON");
    CreateTextMenuItem(menu_, MenuItemDef(green)
                                  .Caption(GameState::getInstance()->GetSystemString("ROLL"))
                                  .At(w / 2, h - 750)
                                  .FontSize(24)
                                  .Color(engine::Color3B(0, 0, 0))
                                  .OnTap(this, &NewGame::RandomSetting));
    CreateSprite(this, SpriteDef(state->GetResource("BOX_LINE")).At(w / 2, h - 650));

    // The box's answer goes to doStartNotification rather than doNotification, which handles the
    // ids of the menu buttons.
    engine::NotificationCenter::instance().addObserver(
        this, kNewGameBox, [this](const std::string& object) { doStartNotification(object); });
    return true;
}

void NewGame::AddRow(const char* captionId, int y, int right) {
    GameState* state = GameState::getInstance();
    FitBetween(CreateLabel(this, LabelDef(state->GetSystemString(captionId)).At(100, y).Color(kCaptionColor)),
               6, right);
}

// Places the two step buttons at x 200 and 500, on either side of the value at 350. The handlers
// come in as member pointers, so the job and hobby rows share this code. menu_ must have been
// created before the call, otherwise no buttons are added.
void NewGame::AddArrows(int y, void (NewGame::*previous)(engine::Ref*), void (NewGame::*next)(engine::Ref*)) {
    if (!menu_) return;
    const char* green = GameState::getInstance()->GetResource("GREEN_BUTTON");
    const engine::Color3B black(0, 0, 0);
    CreateTextMenuItem(menu_, MenuItemDef(green).Caption("<").At(200, y).Color(black).OnTap(this, previous));
    CreateTextMenuItem(menu_, MenuItemDef(green).Caption(">").At(500, y).Color(black).OnTap(this, next));
}

void NewGame::ShowJob() {
    if (jobChoices_.empty()) return;
    SetValue(this, TAG_JOB, jobChoices_[static_cast<std::size_t>(jobIndex_)]->GetName(), kChoiceWidth);
}

void NewGame::ShowHobby() {
    SetValue(this, TAG_HOBBY, Human::GetHobbyName(hobby_), kChoiceWidth);
}

// Shows the whole roll at once, so RandomAttr can run without touching labels. The attribute
// numbers are set directly, without the fitting that the trait names get.
void NewGame::ShowRolled() {
    SetValue(this, TAG_ADVANTAGE, Human::GetAdvantageName(advantage_), kTraitWidth);
    SetValue(this, TAG_HABIT, Human::GetHabitName(habit_), kTraitWidth);
    TextChange(this, TAG_POWER, attrs_[SHOWN_POWER]);
    TextChange(this, TAG_INTELLIGENCE, attrs_[SHOWN_INTELLIGENCE]);
    TextChange(this, TAG_DEXTERITY, attrs_[SHOWN_DEXTERITY]);
    TextChange(this, TAG_CONVERSATION, attrs_[SHOWN_CONVERSATION]);
}

// Steps forward and wraps: with three choices the index goes 0, 1, 2, 0. ShowJob and StartNewGame
// index the list without a range check, so jobIndex_ must stay below its size.
void NewGame::NextJob(engine::Ref*) {
    const int count = static_cast<int>(jobChoices_.size());
    if (count == 0) return;
    jobIndex_ = jobIndex_ + 1 >= count ? 0 : jobIndex_ + 1;
    ShowJob();
}

// Wraps the other way: with three choices, index 0 goes to 2.
void NewGame::PreviousJob(engine::Ref*) {
    const int count = static_cast<int>(jobChoices_.size());
    if (count == 0) return;
    jobIndex_ = jobIndex_ - 1 < 0 ? count - 1 : jobIndex_ - 1;
    ShowJob();
}

// HOBBY_MAX is itself a valid hobby, and HOBBY_NONE is part of the cycle, so the player can return
// to having no hobby.
void NewGame::NextHobby(engine::Ref*) {
    hobby_ = hobby_ + 1 > Human::HOBBY_MAX ? Human::HOBBY_NONE : hobby_ + 1;
    ShowHobby();
}

void NewGame::PreviousHobby(engine::Ref*) {
    hobby_ = hobby_ - 1 < Human::HOBBY_NONE ? Human::HOBBY_MAX : hobby_ - 1;
    ShowHobby();
}

// Rolls only into the screen's members; head_ keeps its values until StartNewGame. A temporary
// Human supplies the advantage and habit, which are read before it is released.
void NewGame::RandomAttr() {
    Human* sample = new Human();
    sample->RandomPersonality();
    advantage_ = sample->GetAdvantage();
    habit_ = sample->GetHabit();
    sample->release();

    // The old points must be cleared because the loop adds to them; without this a second roll
    // would total 240. lrand48 is never negative, so the remainder is a valid index. One attribute
    // can end at 0 while another takes far more than an even share of 30.
    for (int& value : attrs_) value = 0;
    // 24 steps of 5 points: always 120 in all, each a multiple of 5.
    for (int i = 0; i < 24; ++i) attrs_[lrand48() % SHOWN_COUNT] += 5;
}

void NewGame::RandomSetting(engine::Ref*) {
    RandomAttr();
    ShowRolled();
}

void NewGame::doNotification(const std::string& object) {
    if (object == "START") {
        // A damaged slot is asked about too: its file may be all that is left
        // of a family (it is set aside, not destroyed, by the first save).
        const GameData::SlotState slot = GameData::GetSlotState();
        // Only an empty slot starts without a question. The damaged and newer states have their
        // own wording, and any other state gets the general one. The game then starts only if the
        // answer is OK.
        if (slot != GameData::SLOT_EMPTY) {
            GameState* state = GameState::getInstance();
            const char* question = slot == GameData::SLOT_DAMAGED ? "REALLY_OVERWRITE_DAMAGED"
                                   : slot == GameData::SLOT_NEWER ? "REALLY_OVERWRITE_NEWER"
                                                                  : "REALLY_NEW_GAME";
            if (CustomMessageBox* box = CustomMessageBox::create(
                    CustomMessageBox::BOX_YES_NO, state->GetSystemString(question), kNewGameBox)) {
                box->setPosition(0, 0);
                addChild(box, 100);
            }
        } else {
            StartNewGame();
        }
    } else if (object == "BACK") {
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_TITLE, nullptr, SceneManager::REPLACE_NONE,
                                               0.5f);
    }
}

void NewGame::doStartNotification(const std::string& object) {
    if (object == "OK") StartNewGame();
}

// Copies the screen's choices into head_, then starts the game. A name layer that is not found
// leaves that name as it was. The job is handed over by its id, not by pointer.
void NewGame::StartNewGame() {
    GameData* game = GameState::getGame();
    if (!game || !head_) return;
    if (auto* first = dynamic_cast<NameChangeLayer*>(getChildByTag(TAG_FIRST_NAME)))
        head_->SetFirstName(first->getString());
    if (auto* last = dynamic_cast<NameChangeLayer*>(getChildByTag(TAG_LAST_NAME)))
        head_->SetLastName(last->getString());
    if (!jobChoices_.empty())
        head_->SetJob(std::string(jobChoices_[static_cast<std::size_t>(jobIndex_)]->GetID()));
    head_->SetHobby(hobby_);
    head_->SetAdvantage(advantage_);
    head_->SetHabit(habit_);
    head_->SetAttr(Human::ATTR_POW, attrs_[SHOWN_POWER]);
    head_->SetAttr(Human::ATTR_INT, attrs_[SHOWN_INTELLIGENCE]);
    head_->SetAttr(Human::ATTR_DEX, attrs_[SHOWN_DEXTERITY]);
    head_->SetAttr(Human::ATTR_CON, attrs_[SHOWN_CONVERSATION]);
    // The head is complete before NewGame runs, and the founding entry follows it, so the entry is
    // recorded in the new game and carries the name just entered.
    game->NewGame();
    game->Remember(Chronicle::FOUNDED, Chronicle::NameOf(head_));
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_INTRO, nullptr, SceneManager::REPLACE_FADE,
                                           0.5f);
}
