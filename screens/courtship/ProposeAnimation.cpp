/*
 * Plays one proposal whose outcome is settled before anything is drawn. setUp draws the answer and
 * the fake flag, then a chain of one-shot timers runs MiddleAnimation, ResultAnimation and, after
 * a yes, NextScene, which holds the wedding. A no ends the chain in ShowFailure, which raises the
 * rate and sets answered_, and only then does doNotification act on Retry or GiveUp. Retry opens a
 * new screen of the same kind with the raised rate, so each attempt has its own draw.
 */
#include "screens/courtship/ProposeAnimation.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "app/GameState.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/SceneRoutes.h"
#include "screens/courtship/Propose.h"
#include "ui/CreateScreen.h"
#include "ui/GameSound.h"
#include "ui/NodeHelpers.h"
#include "ui/Refusal.h"
#include "ui/SceneManager.h"

namespace {

engine::Vec2 Centre() {
    const engine::Size win = engine::Director::instance().winSize();
    return engine::Vec2(win.width / 2, win.height / 2);
}

void AddPicture(engine::Node* parent, const char* key, int zOrder, int tag) {
    const engine::Vec2 c = Centre();
    CreateSprite(parent, SpriteDef(GameState::getInstance()->GetResource(key))
                             .At(static_cast<int>(c.x), static_cast<int>(c.y))
                             .ZOrder(zOrder)
                             .Tag(tag));
}

// Decoded on a worker while the first beat plays, so the answer's frame
// only makes the texture.
void Preload(const char* key) {
    engine::TextureCache::instance().preload(GameState::getInstance()->GetResource(key));
}

// Does nothing when no child carries the tag, so ResultAnimation can remove the woman even if the
// beat before already did.
void RemoveByTag(engine::Node* parent, int tag) {
    if (engine::Node* node = parent->getChildByTag(tag)) node->removeFromParent(true);
}

}  // namespace

engine::Scene* ProposeAnimation::scene(int rate, Human* woman) {
    return WrapInScene(create(rate, woman));
}

ProposeAnimation* ProposeAnimation::create(int rate, Human* woman) {
    return CreateScreen(new ProposeAnimation(), &ProposeAnimation::setUp, rate, woman);
}

// The two draws are independent, so the fake flag may also be set on a yes; the callers test
// success_ first or treat both alike. The second draw has 101 values, 0 to 100: a rate of 50 wins
// on 51 of them, and 100 or more always wins. The flag pointer may be null.
bool ProposeAnimation::DrawOutcome(int rate, bool* fakeAcceptance) {
    bool fake = false;
    bool yes = false;
    if (rate > 0) {
        fake = lrand48() % 5 == 0;
        yes = rate >= lrand48() % 101;
    }
    if (fakeAcceptance) *fakeAcceptance = fake;
    return yes;
}

bool ProposeAnimation::setUp(int rate, Human* woman) {
    if (!woman) return false;
    woman_ = engine::RefPtr<Human>(woman);
    rate_ = rate;
    // Drawn before the pictures are chosen, because the preloads below and both later beats must
    // agree on one outcome.
    success_ = DrawOutcome(rate, &fake_);

    if (!Base::init(true)) return false;
    GameState* state = GameState::getInstance();
    SetMenuButton(0, state->GetSystemString("RETRY"), "Retry");
    SetMenuButton(4, state->GetSystemString("GIVE_UP"), "GiveUp");
    // Both buttons stay hidden until ShowFailure; after a yes they never appear on this screen.
    ShowMenuButton(0, false);
    ShowMenuButton(4, false);

    AddPicture(this, "PROPOSE_SCENE", 0, -1);
    AddPicture(this, "PROPOSE_MAN", 1, TAG_MAN);
    AddPicture(this, "PROPOSE_WOMAN", 1, TAG_WOMAN);
    AddPicture(this, "PROPOSE_GROUND", 2, -1);
    CreateLabel(this, LabelDef("")
                          .At(static_cast<int>(Centre().x), 50)
                          .FontSize(50)
                          .Color(engine::Color3B(0, 0, 0))
                          .Tag(TAG_RATE));
    // The label was created empty just above and is found again by its tag, so it must exist
    // before this call.
    RefreshRate();
    // The pictures of the two later beats, as this outcome will show them.
    if (success_ || fake_) Preload("PROPOSE_WOMAN2");
    Preload(success_ ? "PROPOSE_SUCCESS" : "PROPOSE_FAILED");
    if (!success_ && fake_) Preload("PROPOSE_MAN2");

    scheduleOnce([this](float) { MiddleAnimation(); }, kAnswerDelay, "answer");
    return true;
}

void ProposeAnimation::RefreshRate() {
    TextChange(this, TAG_RATE, (std::to_string(rate_) + "%").c_str());
}

void ProposeAnimation::MiddleAnimation() {
    // A yes and a fake acceptance show the same picture, so they cannot be told apart until the
    // verdict. A plain no leaves her place empty.
    RemoveByTag(this, TAG_WOMAN);
    if (success_ || fake_) AddPicture(this, "PROPOSE_WOMAN2", 1, TAG_WOMAN);
    scheduleOnce([this](float) { ResultAnimation(); }, kVerdictDelay, "verdict");
}

void ProposeAnimation::ResultAnimation() {
    // The success path returns with answered_ still false, so button messages stay ignored while
    // the wedding is pending. With the delays added up, the wedding starts four seconds after the
    // screen was set up.
    if (success_) {
        AddPicture(this, "PROPOSE_SUCCESS", 10, -1);
        GameSound::getInstance()->PlayEffect(GameSound::SE_SUCCESS);
        scheduleOnce([this](float) { NextScene(); }, kWeddingDelay, "wedding");
        return;
    }
    RemoveByTag(this, TAG_WOMAN);
    AddPicture(this, "PROPOSE_FAILED", 10, -1);
    if (fake_) {
        RemoveByTag(this, TAG_MAN);
        AddPicture(this, "PROPOSE_MAN2", 1, TAG_WOMAN);
    }
    GameSound::getInstance()->PlayEffect(GameSound::SE_FAIL);
    ShowFailure();
}

void ProposeAnimation::ShowFailure() {
    woman_->IncreaseProposeCount();
    // Tested before adding, so the sum cannot overflow near INT_MAX. A rate below zero climbs too:
    // -30 needs four refusals, through -20, -10 and 0, to reach 10, the first of these rates with
    // any chance.
    rate_ = rate_ > INT_MAX - kRetryRaise ? INT_MAX : rate_ + kRetryRaise;
    RefreshRate();
    answered_ = true;
    ShowMenuButton(0, true);
    ShowMenuButton(4, true);
    GameData* game = GameState::getGame();
    // Only dims RETRY; doNotification checks the AP again before spending it.
    EnableMenuButton(0, game && game->GetPlayerAP() > 0);
    RefuseMenuButton(0, [] { return refusal::ApShort(1); });
}

// Needs a game and a woman who passed Propose::IsCandidate, which NextScene checks just before;
// neither pointer is tested here.
void ProposeAnimation::Marry() {
    GameData* game = GameState::getGame();
    Human* woman = woman_.get();
    game->Remember(Chronicle::MARRIAGE, Chronicle::NameOf(woman));
    if (woman->IsEmployee()) {
        woman->SetType(Human::TYPE_WIFE);  // she stays where she is in the family
        return;
    }
    // The girlfriend list's reference passes to the family list.
    game->EraseGirlfriend(woman);
    // No release stands between erasing and adding, unlike in Propose::Delete, because the
    // reference is handed on rather than given up.
    game->AddFamily(woman);
}

void ProposeAnimation::NextScene() {
    SceneManager* router = SceneManager::getInstance();
    GameData* game = GameState::getGame();
    // She may have left the lists since the proposal began: then there is
    // nobody to marry, and the proposal ends without a wedding.
    if (!Propose::IsCandidate(game, woman_.get())) {
        router->NextScene(SceneManager::SCENE_MAIN_MENU, nullptr, SceneManager::REPLACE_FADE, 0.5f);
        return;
    }
    Marry();
    scenes::ToNewRelationship(woman_.get(), GameState::getInstance()->GetSystemString("WEDDING_WITH"),
                              SceneManager::REPLACE_FADE, 0.5f);
}

void ProposeAnimation::doNotification(const std::string& object) {
    if (!answered_) return;
    SceneManager* router = SceneManager::getInstance();
    if (object == "Retry") {
        GameData* game = GameState::getGame();
        if (!game || game->GetPlayerAP() <= 0) return;
        // She must still be in her list, otherwise the press costs nothing and the screen stays,
        // with GIVE UP as the way out.
        if (!Propose::IsCandidate(game, woman_.get())) return;
        game->AddPlayerAP(-1);
        scenes::ToProposeAnimation(woman_.get(), rate_, SceneManager::REPLACE_NONE, 0.5f);
    } else if (object == "GiveUp") {
        router->NextScene(SceneManager::SCENE_MAIN_MENU, nullptr, SceneManager::REPLACE_FADE, 0.5f);
    }
}
