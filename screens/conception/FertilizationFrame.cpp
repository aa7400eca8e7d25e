// One frame of the conception game. Bodies are only destroyed at the end of
// the frame, after the world has stepped and its contact list has been
// walked: Box2D must not lose a body while it is using it.
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdlib>

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "model/Human.h"
#include "screens/conception/Fertilization.h"
#include "screens/conception/LineLayer.h"
#include "screens/conception/Ovum.h"
#include "screens/conception/Sperm.h"
#include "ui/GameSound.h"
#include "ui/GaugeBar.h"
#include "ui/NodeHelpers.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// Bodies this far outside the window are gone for good.
constexpr float kOffscreenMargin = 50;

// The last percentage the gauge was told, shared by every round of the run.
int lastGaugePercent = 0;

engine::Sprite* SpriteOf(b2Body* body) {
    return reinterpret_cast<engine::Sprite*>(body->GetUserData().pointer);
}

// Pixels per second sideways and up or down, by difficulty.
void OvumSpeed(int difficulty, float& sideways, float& upDown) {
    static const float kSideways[] = {0, 200, 400, 600, 900, 1200, 0};
    // Difficulties above 6 share the last row; the index must not be negative, and OvumPattern
    // calls this only above 0. Difficulty 5 gives 1200 and 200, while 6 and up give 0 and 200, so
    // those ova are driven only up and down.
    const int row = std::min(difficulty, 6);
    sideways = kSideways[row];
    upDown = difficulty >= 5 ? 200.0f : 0.0f;
}

}  // namespace

// The clock runs before the auto shot, so nothing is fired in the frame in which time runs out.
// Hit points are summed before the contacts are walked, so the death of the last ovum becomes a
// win in the next frame, when its body is gone and the sum is 0. Sperm is also counted before
// removal, so GameOver waits for a frame that finds none in flight.
void Fertilization::update(float dt) {
    TickClock(dt);
    TickAutoShot(dt);
    world_->Step(dt, 8, 1);

    FrameTally tally;
    std::vector<b2Body*> removals;
    PlaceBodies(dt, tally, removals);
    RefreshGauge(tally.ovumHP);
    if (tally.ovumHP == 0) Clear();
    WalkContacts(removals);
    RemoveBodies(removals);
    if (tally.spermInFlight == 0 && state_ == STATE_RUNNING_OUT) GameOver();
}

void Fertilization::TickClock(float dt) {
    if (state_ != STATE_PLAYING) return;
    timeLeft_ = std::max(0.0f, timeLeft_ - dt);
    RefreshTime();
    // Both values are held at 0 from below, so the exact comparison works. Running out is not yet
    // the end: sperm already under way can still hit.
    if (timeLeft_ == 0 || spermLeft_ == 0) state_ = STATE_RUNNING_OUT;
}

void Fertilization::TickAutoShot(float dt) {
    if (!autoShot_) return;
    // The timer also counts while no finger is down, and it begins at 1 second. A new touch
    // therefore fires on the next frame if the last shot was at least 0.2 seconds ago.
    autoShotTimer_ += dt;
    // A finger still held when the clock stops must not go on spending the
    // player's health on a round that is over.
    if (state_ != STATE_PLAYING) return;
    if (!touchHeld_ || autoShotTimer_ < kAutoShotSeconds || spermLeft_ <= 0) return;
    // onTouchMoved stores the raw position, so a finger dragged above the band has to be limited
    // here again.
    touchPoint_.y = std::min(touchPoint_.y, LineLayer::kBandTop);
    ShotSperm(touchPoint_);
    autoShotTimer_ = 0;
}

void Fertilization::PlaceBodies(float dt, FrameTally& tally, std::vector<b2Body*>& removals) {
    const engine::Size win = engine::Director::instance().winSize();
    // Bodies are only collected in this walk, never destroyed, so GetNext stays valid. OvumPattern
    // may add acid drops meanwhile; Box2D puts new bodies at the head of its list, so the loop
    // reaches them only in the next frame.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        engine::Sprite* sprite = SpriteOf(body);
        if (!sprite) continue;
        const b2Vec2 at = body->GetPosition();
        sprite->setPosition(at.x * kPixelsPerMetre, at.y * kPixelsPerMetre);
        sprite->setRotation(-(body->GetAngle() * kDegreesPerRadian));
        if (sprite->getTag() == TAG_OVUM) {
            OvumPattern(body, dt);
            tally.ovumHP += static_cast<Ovum*>(sprite)->GetHP();
            // Ova skip the rest: they must not count as sperm, and they are not removed for being
            // outside the window.
            continue;
        }
        if (sprite->getTag() == TAG_SPERM) ++tally.spermInFlight;
        const engine::Vec2 p = sprite->getPosition();
        if (p.y > win.height + kOffscreenMargin || p.y < -kOffscreenMargin ||
            p.x > win.width + kOffscreenMargin || p.x < -kOffscreenMargin)
            AddDeleteList(removals, body);
    }
}

void Fertilization::RefreshGauge(int ovumHP) {
    auto* gauge = dynamic_cast<GaugeBar*>(getChildByTag(TAG_GAUGE));
    if (!gauge || totalOvumHP_ <= 0) return;
    // Whole percent, rounded down: 250 of 300 hit points show 83, and 2 of 300 show 0. That is why
    // update tests the sum of hit points for the win and not this value.
    const int percent = ovumHP * 100 / totalOvumHP_;
    if (percent != lastGaugePercent) gauge->SetPercentWithAction(percent, 0.3f);
    lastGaugePercent = percent;
}

// Nothing is destroyed until the walk is over, so a pair may still hold a body that is already
// marked for removal. The handlers have to cope with seeing it again.
void Fertilization::WalkContacts(std::vector<b2Body*>& removals) {
    bool screamed = false;
    for (b2Contact* contact = world_->GetContactList(); contact && !IsOver(); contact = contact->GetNext()) {
        b2Body* a = contact->GetFixtureA()->GetBody();
        b2Body* b = contact->GetFixtureB()->GetBody();
        engine::Sprite* spriteA = SpriteOf(a);
        engine::Sprite* spriteB = SpriteOf(b);
        if (!spriteA || !spriteB) continue;
        // Box2D keeps no order within a pair, so both are tried.
        const int tagA = spriteA->getTag();
        const int tagB = spriteB->getTag();
        if (tagA == TAG_OVUM && tagB == TAG_SPERM)
            HitOvum(a, b, removals, screamed);
        else if (tagA == TAG_SPERM && tagB == TAG_OVUM)
            HitOvum(b, a, removals, screamed);
        else if (tagA == TAG_HCL && tagB == TAG_SPERM)
            HitSpermWithAcid(b, a, removals);
        else if (tagA == TAG_SPERM && tagB == TAG_HCL)
            HitSpermWithAcid(a, b, removals);
    }
}

void Fertilization::HitOvum(b2Body* ovumBody, b2Body* spermBody, std::vector<b2Body*>& removals,
                            bool& screamed) {
    auto* ovum = static_cast<Ovum*>(SpriteOf(ovumBody));
    // Another sperm may be paired with this ovum in the frame of the fatal hit. Returning first
    // leaves that sperm in flight and keeps the ovum from giving a second pregnancy.
    if (ovum->IsDead()) return;
    AddDeleteList(removals, spermBody);
    DamageEffect(ovum);
    ovum->Damage(damagePerHit_);
    GameSound* sound = GameSound::getInstance();
    if (ovum->IsDead()) {
        AddDeleteList(removals, ovumBody);
        if (engine::Sprite* love = CreateSprite(this, SpriteDef(GameState::getInstance()->GetResource("LOVE"))
                                                          .At(static_cast<int>(ovum->getPositionX()),
                                                              static_cast<int>(ovum->getPositionY()))))
            love->setScale(ovum->getScaleX(), ovum->getScaleY());
        partner_->AddPregnancy();
        sound->PlayEffect(GameSound::SE_FINAL);
        return;
    }
    // One cry per frame, however many sperm got through in it.
    if (screamed) return;
    screamed = true;
    static const GameSound::EFFECT_ID kScreams[] = {GameSound::SE_SCREAM1, GameSound::SE_SCREAM2,
                                                    GameSound::SE_SCREAM3};
    sound->PlayEffect(kScreams[lrand48() % 3]);
}

void Fertilization::HitSpermWithAcid(b2Body* spermBody, b2Body* acidBody, std::vector<b2Body*>& removals) {
    // The tag checked in WalkContacts is what makes this cast valid. The drop is used up by one
    // contact, while the sperm stays until its damage makes IsDead true; CreateSperm set its hit
    // points from the player's shield value.
    auto* sperm = static_cast<Sperm*>(SpriteOf(spermBody));
    sperm->Damage(1);
    if (sperm->IsDead()) AddDeleteList(removals, spermBody);
    AddDeleteList(removals, acidBody);
    DamageEffect(sperm);
}

void Fertilization::OvumPattern(b2Body* body, float dt) {
    auto* ovum = static_cast<Ovum*>(SpriteOf(body));
    const engine::Size win = engine::Director::instance().winSize();
    float sideways = 0, upDown = 0;
    if (difficulty_ > 0) OvumSpeed(difficulty_, sideways, upDown);

    const b2Vec2 at = body->GetPosition();
    // Positions are in metres here. In a window 640 pixels wide the right turning point is 540 /
    // 32 = 16.875 and the left one 3, or 96 pixels. The direction chosen now already decides the
    // sign of the velocity set below.
    if (at.x > (win.width - 100) / kPixelsPerMetre)
        ovum->GoLeft();
    else if (at.x < 3)
        ovum->GoRight();
    if (at.y > (win.height - 100) / kPixelsPerMetre)
        ovum->GoDown();
    else if (at.y < 20)
        ovum->GoUp();
    // From difficulty 3 on, each ovum has a chance of one in a hundred per frame to get both
    // calls, which makes its course harder to foresee.
    if (difficulty_ > 2 && lrand48() % 100 == 0) {
        ovum->GoBack();
        ovum->GoBackH();
    }

    if (difficulty_ > 0) {
        // The speed is set again every frame, so a collision only pushes an
        // ovum off its course for that frame.
        b2Vec2 velocity(sideways * dt, upDown * dt);
        if (ovum->GetDir() == 1) velocity.x = -velocity.x;
        if (ovum->GetDirH() == 1) velocity.y = -velocity.y;
        body->SetLinearVelocity(velocity);
        if (velocity.x != 0 || velocity.y != 0) body->SetAwake(true);
    }

    if (difficulty_ <= 1 || IsOver()) return;
    ovum->AddInterval(dt);
    // Difficulty 2 waits for more than 1 second between volleys, 3 and up for more than half a
    // second. Up to 3 a volley is one drop straight down, at 4 and 5 it is two slanting ones, and
    // from 6 on all three.
    const float period = difficulty_ == 2 ? 1.0f : 0.5f;
    if (ovum->GetInterval() <= period) return;
    const engine::Vec2 drop(at.x * kPixelsPerMetre, at.y * kPixelsPerMetre - 100);
    if (difficulty_ <= 3) {
        CreateHCl(drop, b2Vec2(0, -10));
    } else if (difficulty_ <= 5) {
        CreateHCl(drop, b2Vec2(5, -10));
        CreateHCl(drop, b2Vec2(-5, -10));
    } else {
        CreateHCl(drop, b2Vec2(0, -10));
        CreateHCl(drop, b2Vec2(5, -10));
        CreateHCl(drop, b2Vec2(-5, -10));
    }
    ovum->ResetInterval();
}
