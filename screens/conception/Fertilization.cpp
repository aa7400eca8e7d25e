/*
 * Sets up a round of the conception game, takes the player's touches and ends the round. The layer
 * is built through initCore, which reads the rules from partner and player, makes the labels, the
 * Box2D world and the ova, and schedules Start two seconds later. From then on the update of each
 * frame spends the time, touches spend the sperm, and Clear or GameOver closes the round. Both
 * endings set finished_, so only one is shown, and both lead to GoToMainMenu, which stores the
 * unspent sperm as the player's health.
 */
#include "screens/conception/Fertilization.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/conception/LineLayer.h"
#include "screens/conception/Ovum.h"
#include "ui/CreateScreen.h"
#include "ui/GameSound.h"
#include "ui/GaugeBar.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

namespace {

// A pointer handed over by another screen is only trusted while the game
// still holds that person; it is compared, never read, before that.
bool IsStillInGame(GameData* game, const Human* partner) {
    const std::vector<Human*>& family = game->GetFamily();
    const std::vector<Human*>& girlfriends = game->GetGirlfriend();
    return std::find(family.begin(), family.end(), partner) != family.end() ||
           std::find(girlfriends.begin(), girlfriends.end(), partner) != girlfriends.end();
}

}  // namespace

engine::Scene* Fertilization::scene(Human* partner) {
    Fertilization* layer = create(partner);
    if (!layer) return nullptr;
    // Stepping starts only after create has succeeded, so update can use world_ without a null
    // check.
    layer->scheduleUpdate();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

Fertilization* Fertilization::create(Human* partner) {
    return CreateScreen(new Fertilization(), &Fertilization::initCore, partner);
}

Fertilization::~Fertilization() {
    // world_ is still null if initCore gave up before making it, and deleting null does nothing.
    // The world frees its bodies, but not the sprites they point to.
    delete world_;
}

// Rounds the division up, so that 11 - power hits are enough for a full ovum. With 100 hit points
// and power 4 the divisor is 7: 100 / 7 gives 14, the remainder adds 1, and seven hits deal 105.
// Power must stay below 11, where the divisor would be 0.
int Fertilization::DamagePerHit(int power) {
    const int divisor = 11 - power;
    return Ovum::kFullHP / divisor + (Ovum::kFullHP % divisor != 0 ? 1 : 0);
}

// The lowest fifth of the chance gives three ova, the rest of it two. Twin level 3 without the
// advantage makes a chance of 30: draws 0 to 5 give three ova, 6 to 29 two, and 30 to 100 one.
// ADVANTAGE_SEX lifts that chance to 80, so draws below 16 give three.
int Fertilization::CountOva(int twinLevel, int advantage, int draw) {
    int chance = 10 * twinLevel;
    if (advantage == Human::ADVANTAGE_SEX) chance += 50;
    if (draw < chance / 5) return 3;
    if (draw < chance) return 2;
    return 1;
}

// The partner is checked before anything is read from it. The counters are set before AddLabels,
// which already shows the time and the sperm left, and the world is made before AddOva, which
// creates bodies in it. Negative health counts as no sperm; such a round runs out on the first
// frame of play.
bool Fertilization::initCore(Human* partner) {
    GameData* game = GameState::getGame();
    if (!game || !partner || !IsStillInGame(game, partner)) {
        engine::log("Fertilization: no partner to play with");
        return false;
    }
    totalOvumHP_ = 0;
    timeLeft_ = kRoundSeconds;
    damagePerHit_ = DamagePerHit(game->GetSpermPower());
    spermLeft_ = std::max(0, game->GetPlayerHealth());
    partner_ = partner;
    difficulty_ = partner->GetDifficult();
    autoShot_ = GameSetting::getInstance()->IsAutoShot();
    setTouchEnabled(true);

    addChild(LineLayer::create(), 100);
    if (!AddLabels()) return false;

    world_ = new b2World(b2Vec2(0, 0));
    const long draw = lrand48() % 101;
    AddOva(CountOva(partner->GetTwinLevel(), partner->GetAdvantage(), static_cast<int>(draw)));

    ShowSign("READY", 20, TAG_READY);
    scheduleOnce([this](float) { Start(); }, 2.0f, "start");
    GameSound::getInstance()->PlayMusic(GameSound::MUSIC_BATTLE, true);
    return true;
}

// Each label is created empty and then filled by its Refresh method, which finds it by tag, so the
// label must be attached first. A missing label or gauge fails the set-up; a missing sperm picture
// does not.
bool Fertilization::AddLabels() {
    GameState* state = GameState::getInstance();
    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    const int h = static_cast<int>(win.height);

    engine::Label* time = CreateLabel(this, LabelDef("").At(2, h - 50).FontSize(48).ZOrder(1).Tag(TAG_TIME));
    if (!time) return false;
    time->setAnchorPoint(engine::Vec2(0, 0));
    RefreshTime();

    engine::Label* left =
        CreateLabel(this, LabelDef("").At(w - 2, h - 50).FontSize(48).ZOrder(1).Tag(TAG_SPERM_LEFT));
    if (!left) return false;
    left->setAnchorPoint(engine::Vec2(1, 0));
    RefreshSpermCount();
    // Left of three digits in the widest of the fonts.
    CreateSprite(this, SpriteDef(state->GetResource("SPERM")).At(w - 118, h - 25));

    GaugeBar* gauge = GaugeBar::create();
    if (!gauge) return false;
    gauge->setPosition(20, static_cast<float>(h - 100));
    gauge->setAnchorPoint(engine::Vec2(0, 0));
    gauge->ShowNumber(false);
    gauge->SetPercent(100);
    addChild(gauge, 10, TAG_GAUGE);
    return true;
}

// Spreads the ova evenly and adds up their full hit points in totalOvumHP_, the 100 percent of the
// gauge. In a window 640 wide, three ova stand at x 160, 320 and 480. At difficulty 2 they start
// at y 780, 620 and 460 with scale 0.8; at difficulty 0 all start at 680 and keep their scale. The
// scale has to be set before CreatePhysicalBody, which sizes the body by it.
void Fertilization::AddOva(int count) {
    GameState* state = GameState::getInstance();
    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    const int h = static_cast<int>(win.height);
    if (count == 3 || count == 2) {
        CreateLabel(this, LabelDef(state->GetSystemString(count == 3 ? "TRIPLET" : "TWIN_UPGRADE"))
                              .At(w / 2 + 60, h - 25)
                              .FontSize(36)
                              .Color(engine::Color3B(255, 0, 0))
                              .ZOrder(1));
    }
    for (int i = 0; i < count; ++i) {
        Ovum* ovum = Ovum::create();
        if (!ovum) continue;
        addChild(ovum, 0, TAG_OVUM);
        totalOvumHP_ += Ovum::kFullHP;
        const float x = win.width / static_cast<float>(count + 1) * static_cast<float>(i + 1);
        const float y = difficulty_ > 0 ? static_cast<float>(780 + i * (20 * difficulty_ - 200)) : 680.0f;
        ovum->setPosition(x, y);
        if (difficulty_ > 0) ovum->setScale(1.0f - static_cast<float>(difficulty_) / 10.0f);
        CreatePhysicalBody(ovum, 100.0f, BODY_SHAPE_CIRCLE);
    }
}

void Fertilization::ShowSign(const char* resourceKey, int zOrder, int tag) {
    const engine::Size win = engine::Director::instance().winSize();
    CreateSprite(this, SpriteDef(GameState::getInstance()->GetResource(resourceKey))
                           .At(static_cast<int>(win.width) / 2, static_cast<int>(win.height) / 2)
                           .ZOrder(zOrder)
                           .Tag(tag));
}

void Fertilization::Start() {
    removeChildByTag(TAG_READY);
    // Until now touches were refused and the clock stood still, although the world was already
    // stepping and the ova could move.
    state_ = STATE_PLAYING;
    const engine::Size win = engine::Director::instance().winSize();
    if (engine::Sprite* sign =
            CreateSprite(this, SpriteDef(GameState::getInstance()->GetResource("START"))
                                   .At(static_cast<int>(win.width) / 2, static_cast<int>(win.height) / 2)))
        sign->runAction(
            engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
}

void Fertilization::RefreshTime() {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(timeLeft_));
    // This is a copy, so filling in the seconds leaves the stored string with its %1 for the next
    // frame.
    std::string text = GameState::getInstance()->GetSystemString("ROUND_TIME");
    ReplaceString(text, "%1", seconds);
    TextChange(this, TAG_TIME, text.c_str());
}

void Fertilization::RefreshSpermCount() {
    TextChange(this, TAG_SPERM_LEFT, spermLeft_);
}

// --- touch ---------------------------------------------------------------------

bool Fertilization::onTouchBegan(engine::Touch* touch) {
    touchPoint_ = touch->getLocation();
    if (state_ != STATE_PLAYING || spermLeft_ <= 0) return false;
    // Without auto shot every shot is a tap of its own: a second finger is not one.
    if (!autoShot_ && touchHeld_) return false;
    // A touch above the band is lowered to its top edge, so no shot starts nearer to the ova. With
    // auto shot the sperm is fired from TickAutoShot instead.
    touchPoint_.y = std::min(touchPoint_.y, LineLayer::kBandTop);
    if (!autoShot_) ShotSperm(touchPoint_);
    touchHeld_ = true;
    return true;
}

void Fertilization::onTouchMoved(engine::Touch* touch) {
    touchPoint_ = touch->getLocation();
}

void Fertilization::onTouchEnded(engine::Touch*) {
    touchHeld_ = false;
}

void Fertilization::onTouchCancelled(engine::Touch*) {
    touchHeld_ = false;
}

// --- endings -------------------------------------------------------------------

void Fertilization::Clear() {
    // update calls this in every frame once no ovum hit points are left, so without the guard the
    // partner's difficulty would rise again and again and the signs would pile up.
    if (finished_) return;
    finished_ = true;
    state_ = STATE_WON;
    partner_->IncreaseDifficult();
    ShowSign("PREGNANCY_SUCCESS", 100, -1);
    scheduleOnce([this](float) { GoToMainMenu(); }, 3.0f, "leave");
}

void Fertilization::GameOver() {
    // Time or sperm ran out: one fertilized ovum already makes it a win.
    if (partner_->GetPregnancy() > 0) {
        Clear();
        return;
    }
    if (finished_) return;
    finished_ = true;
    state_ = STATE_LOST;
    ShowSign("PREGNANCY_FAILED", 100, -1);
    scheduleOnce([this](float) { GoToMainMenu(); }, 3.0f, "leave");
}

// Shots lower only spermLeft_ during the round; the player's health changes here in one step.
// Starting with 50 and firing 12 shots at 1 each stores 38.
void Fertilization::GoToMainMenu() {
    GameSound::getInstance()->StopMusic();
    // What was not shot goes back to the player as health.
    if (GameData* game = GameState::getGame()) game->SetPlayerHealth(spermLeft_);
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_MAIN_MENU, nullptr, SceneManager::REPLACE_FADE,
                                           0.5f);
}
