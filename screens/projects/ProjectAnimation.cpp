/*
 * Plays a project as a timed stage and settles whether it succeeds. setUp keeps the team, draws
 * the outcome and lets the type's init handler build the scenery; a timer then runs
 * ResultAnimation, which shows the outcome and sets the timer for NextScene. A table ties each
 * project type to its init, result and outcome handlers. The sprite pointers kept as members link
 * an init handler to its result handler, and the result handlers must cope with null ones.
 */
#include "screens/projects/ProjectAnimation.h"

#include <algorithm>
#include <cstdlib>

#include "app/GameState.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "ui/CreateScreen.h"
#include "ui/GameSound.h"
#include "ui/NodeHelpers.h"

namespace {

engine::Size WindowSize() {
    return engine::Director::instance().winSize();
}

// Up and down (or down and up) for ever, as a singer bobbing to the beat.
void Bob(engine::Sprite* sprite, float dy) {
    if (!sprite) return;
    engine::MoveBy* first = engine::MoveBy::create(0.3f, engine::Vec2(0, dy));
    engine::MoveBy* back = engine::MoveBy::create(0.3f, engine::Vec2(0, -dy));
    // The two moves cancel out, 30 up and 30 down in 0.6 seconds, so the sprite does not drift
    // however long the loop runs.
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(first, back)));
}

}  // namespace

engine::Scene* ProjectAnimation::scene(PROJECT_TYPE type, int rate, std::vector<Human*> members) {
    return WrapInScene(create(type, rate, std::move(members)));
}

ProjectAnimation* ProjectAnimation::create(PROJECT_TYPE type, int rate, std::vector<Human*> members) {
    return CreateScreen(new ProjectAnimation(), &ProjectAnimation::setUp, type, rate, std::move(members));
}

bool ProjectAnimation::setUp(PROJECT_TYPE type, int rate, std::vector<Human*> members) {
    GameData* game = GameState::getGame();
    if (!game || !projects::RuleFor(type)) return false;
    rate_ = rate;
    type_ = type;
    // Someone who has left the family since the team was chosen takes no part.
    const std::vector<Human*>& family = game->GetFamily();
    // Only pointers found in the family list are kept, so the init handlers can use members_
    // without null checks. The team's order is preserved, which matters because the front member
    // becomes the idol.
    for (Human* member : members)
        if (member && std::find(family.begin(), family.end(), member) != family.end())
            members_.push_back(member);
    // The draw runs from 0 to 100 inclusive: a rate of 45 wins on 46 of the 101 values, and a rate
    // of 100 or more always wins. It has to come before the init handler, since InitRocket chooses
    // its flight by success_.
    success_ = rate_ >= lrand48() % 101;
    if (!Base::init(false)) return false;

    if (const Staging* staging = StagingFor(type_)) (this->*staging->init)();
    scheduleOnce([this](float) { ResultAnimation(); }, kStampDelay, "result");
    return true;
}

engine::Sprite* ProjectAnimation::Put(const char* file, int x, int y, int zOrder) {
    return CreateSprite(this, SpriteDef(file).At(x, y).ZOrder(zOrder));
}

void ProjectAnimation::PutCrowd(const char* key) {
    const int w = static_cast<int>(WindowSize().width);
    engine::Sprite* crowd = Put(GameState::getInstance()->GetResource(key), w / 2, 0);
    // Anchored at its bottom middle, the picture stands on the lower edge of the screen whatever
    // its height.
    if (crowd) crowd->setAnchorPoint(engine::Vec2(0.5f, 0));
    // Only the first crowd is remembered. When a result handler later puts CROWD2, crowd_ goes on
    // pointing at the hidden first one.
    if (!crowd_) crowd_ = crowd;
}

void ProjectAnimation::InitIdol() {
    GameState* state = GameState::getInstance();
    const int w = static_cast<int>(WindowSize().width);
    const int h = static_cast<int>(WindowSize().height);
    Put(state->GetResource("BACKGROUND_STAGE"), w / 2, h / 2);
    PutCrowd("CROWD");
    firstProp_ = Put(state->GetResource("SONG"), w / 2 - 100, 400);
    secondProp_ = Put(state->GetResource("SONG"), w / 2 + 100, 400);
    // Opposite signs make one note rise while the other sinks. Both are kept as members so that
    // ResultIdol can hide them.
    Bob(firstProp_, 30);
    Bob(secondProp_, -30);
    // The team is empty if the chosen member has left the family. The stage then plays without a
    // singer, and OutcomeIdol goes home even after a success.
    if (!members_.empty()) Put(members_.front()->GetCharacterFilename().c_str(), w / 2, 300);
}

void ProjectAnimation::InitGod() {
    GameState* state = GameState::getInstance();
    const int w = static_cast<int>(WindowSize().width);
    const int h = static_cast<int>(WindowSize().height);
    Put(state->GetResource("BACKGROUND_STAGE"), w / 2, h / 2);
    PutCrowd("CROWD");
    if (engine::Sprite* halo = Put(state->GetResource("HOLY"), w / 2, 300)) {
        // Doubling and then halving brings the halo back to its starting size, so the endless loop
        // pulses without growing.
        engine::ScaleBy* grow = engine::ScaleBy::create(0.3f, 2.0f);
        engine::ScaleBy* shrink = engine::ScaleBy::create(0.3f, 0.5f);
        halo->runAction(engine::RepeatForever::create(engine::Sequence::create(grow, shrink)));
    }
    if (Human* head = GameState::getGame()->GetMe()) Put(head->GetCharacterFilename().c_str(), w / 2, 280);
    // Ten places, 60 apart, run from x = 50 to x = 590. The limit matches the group size in the
    // rules table.
    for (std::size_t i = 0; i < members_.size() && i < 10; ++i)
        Put(members_[i]->GetCharacterFilename().c_str(), 50 + 60 * static_cast<int>(i), 200);
}

void ProjectAnimation::InitWar() {
    GameState* state = GameState::getInstance();
    const int w = static_cast<int>(WindowSize().width);
    const int h = static_cast<int>(WindowSize().height);
    Put(state->GetResource("WAR_BACKGROUND"), w / 2, h / 2);
    // Members fill slots 0 to 4 and soldiers slots 5 to 9, the split ResultWar relies on. With
    // three members left, slots 3, 4, 8 and 9 stay null.
    for (std::size_t i = 0; i < members_.size() && i < 5; ++i) {
        const int x = 200 + 60 * static_cast<int>(i);
        figures_[i] = Put(members_[i]->GetCharacterFilename().c_str(), x, 600);
        figures_[5 + i] = Put(state->GetResource("CHARACTER_SOLDIER_BACK"), x, 400);
    }
    // The crash starts at 1.5 seconds and lasts 0.5, so it has faded by the time the stamp appears
    // at 2.
    scheduleOnce([this](float) { Crash(); }, kCrashDelay, "crash");
}

void ProjectAnimation::InitSansam() {
    GameState* state = GameState::getInstance();
    const int w = static_cast<int>(WindowSize().width);
    const int h = static_cast<int>(WindowSize().height);
    Put(state->GetResource("WAR_BACKGROUND"), w / 2, h / 2);
    for (std::size_t i = 0; i < members_.size() && i < 7; ++i)
        figures_[i] = Put(members_[i]->GetCharacterFilename().c_str(), 140 + 60 * static_cast<int>(i), 600);
    // The z-order of 10 keeps the ginseng in front of the figures, which are put at 0.
    // ResultSansam scales this sprite.
    firstProp_ = Put(state->GetResource("PROJECT_SANSAM"), w / 2, 400, 10);
}

void ProjectAnimation::InitRocket() {
    GameSound::getInstance()->PlayEffect(GameSound::SE_ROCKET);
    GameState* state = GameState::getInstance();
    const int w = static_cast<int>(WindowSize().width);
    Put(state->GetResource("ROCKET_BACKGROUND"), w / 2, static_cast<int>(WindowSize().height) / 2);
    engine::Sprite* rocket = Put(state->GetResource("PROJECT_ROCKET"), w / 2, 0);
    if (!rocket) return;
    // It starts just below the screen: it either climbs out of the top or
    // stalls and falls back. The picture is the list's icon, drawn large.
    rocket->setAnchorPoint(engine::Vec2(0.5f, 1));
    rocket->setScale(kRocketScale);
    // A successful rocket is still climbing when the stamp appears at 2 seconds and ends its
    // flight at 3, before the screen is left at 4. A failed one is at its highest point, 800 up,
    // at the moment of the stamp and falls back in the next second.
    if (success_) {
        rocket->runAction(engine::MoveBy::create(3.0f, engine::Vec2(0, 1100)));
    } else {
        rocket->runAction(engine::Sequence::create(engine::MoveBy::create(2.0f, engine::Vec2(0, 800)),
                                                   engine::MoveBy::create(1.0f, engine::Vec2(0, -800))));
    }
}

void ProjectAnimation::Crash() {
    const engine::Size win = WindowSize();
    engine::Sprite* crash = Put(GameState::getInstance()->GetResource("CRASH"),
                                static_cast<int>(win.width) / 2, static_cast<int>(win.height) / 2);
    if (!crash) return;
    // Growing and fading run side by side over the same half second. The sprite is not removed
    // afterwards; it stays as a fully faded child.
    crash->runAction(
        engine::Spawn::create(engine::ScaleBy::create(0.5f, 4.0f), engine::FadeOut::create(0.5f)));
}

// Rows are searched by type, not indexed, because the values jump from 3 to 6. A new project type
// needs a row here as well as in the rules table: without one, the stage has no scenery and a
// success has no outcome.
const ProjectAnimation::Staging* ProjectAnimation::StagingFor(PROJECT_TYPE type) {
    static const Staging kStagings[] = {
        {PT_IDOL, &ProjectAnimation::InitIdol, &ProjectAnimation::ResultIdol, &ProjectAnimation::OutcomeIdol},
        {PT_GOD, &ProjectAnimation::InitGod, &ProjectAnimation::ResultGod, &ProjectAnimation::OutcomeGod},
        {PT_WAR, &ProjectAnimation::InitWar, &ProjectAnimation::ResultWar, &ProjectAnimation::OutcomeWar},
        {PT_SANSAM, &ProjectAnimation::InitSansam, &ProjectAnimation::ResultSansam,
         &ProjectAnimation::OutcomeSansam},
        {PT_ROCKET, &ProjectAnimation::InitRocket, &ProjectAnimation::ResultRocket,
         &ProjectAnimation::OutcomeRocket},
    };
    return projects::RowFor(kStagings, type);
}

void ProjectAnimation::ResultAnimation() {
    if (const Staging* staging = StagingFor(type_)) (this->*staging->result)();
    GameSound::getInstance()->PlayEffect(success_ ? GameSound::SE_SUCCESS : GameSound::SE_FAIL);
    const engine::Size win = WindowSize();
    CreateSprite(this, SpriteDef(GameState::getInstance()->GetResource(success_ ? "PROPOSE_SUCCESS"
                                                                                : "PROPOSE_FAILED"))
                           .At(static_cast<int>(win.width) / 2, static_cast<int>(win.height) / 2)
                           .ZOrder(10)
                           .Tag(kStampTag));
    // This timer starts at the stamp, not at creation, so the two delays add up to four seconds.
    scheduleOnce([this](float) { NextScene(); }, kLeaveDelay, "leave");
}

void ProjectAnimation::ResultIdol() {
    if (firstProp_) firstProp_->setVisible(false);
    if (secondProp_) secondProp_->setVisible(false);
    if (crowd_) crowd_->setVisible(false);
    // After a failure no second crowd is put, so the place in front of the stage stays empty.
    if (success_) PutCrowd("CROWD2");
}

void ProjectAnimation::ResultGod() {
    if (crowd_) crowd_->setVisible(false);
    if (success_) PutCrowd("CROWD2");
}

void ProjectAnimation::ResultWar() {
    // The losing side falls over.
    const int first = success_ ? 5 : 0;
    // The range is 5 to 9, the soldiers, after a success and 0 to 4, the members, after a failure.
    // The null check skips slots left empty by a short team.
    for (int i = first; i < first + 5; ++i)
        if (figures_[i]) figures_[i]->setRotation(90);
}

void ProjectAnimation::ResultSansam() {
    if (firstProp_) firstProp_->runAction(engine::ScaleBy::create(0.3f, success_ ? 2.0f : 0.1f));
}

void ProjectAnimation::ResultRocket() {
    // The flight shows the outcome by itself.
}

// The team was filtered when the stage was built, but the family may change while it plays, so the
// list is searched again. Only the pointer is compared, so a member who is no longer listed is
// never dereferenced. An index past the end gives null, which covers an empty team.
Human* ProjectAnimation::MemberStillHere(std::size_t i) const {
    GameData* game = GameState::getGame();
    if (!game || i >= members_.size()) return nullptr;
    const std::vector<Human*>& family = game->GetFamily();
    return std::find(family.begin(), family.end(), members_[i]) != family.end() ? members_[i] : nullptr;
}
