#pragma once
// The conception game: ova drift at the top of the screen, the player shoots
// sperm up from the band at the bottom, and every ovum worn down to 0 hit
// points gives the partner a pregnancy. Box2D moves everything; the screen
// only reads positions back, sorts out the contacts and removes bodies once
// the world has finished stepping.
#include <vector>

#include "engine/scene/Layer.h"

class b2Body;
class b2World;
struct b2Vec2;
class Human;

namespace engine {
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class Fertilization : public engine::Layer {
public:
    enum BODY_SHAPE : int { BODY_SHAPE_BOX = 0, BODY_SHAPE_CIRCLE = 1 };
    enum STATE : int {
        STATE_READY = 0,
        STATE_PLAYING = 1,
        STATE_RUNNING_OUT = 2,
        STATE_LOST = 3,
        STATE_WON = 4
    };
    enum Tag : int {
        TAG_TIME = 0,
        TAG_SPERM_LEFT = 1,
        TAG_GAUGE = 2,
        TAG_SPERM = 3,
        TAG_OVUM = 4,
        TAG_HCL = 5,
        TAG_READY = 6,
    };
    static constexpr float kPixelsPerMetre = 32;
    static constexpr float kRoundSeconds = 30;
    static constexpr float kAutoShotSeconds = 0.2f;

    // The screen for the partner, stepping every frame; null when it cannot be set up.
    static engine::Scene* scene(Human* partner);
    static Fertilization* create(Human* partner);
    // False without a running game, for a partner who is null or no longer in
    // the family or among the girlfriends, or when a label or the gauge cannot be made.
    virtual bool initCore(Human* partner);

    void Start();
    void ShotSperm(engine::Vec2 point);
    void CreateSperm(engine::Vec2 point);
    void CreateHCl(engine::Vec2 point, const b2Vec2& impulse);
    // A dynamic body placed at the sprite and carrying it; without a fixture
    // for an unknown shape.
    b2Body* CreatePhysicalBody(engine::Sprite* sprite, float density, BODY_SHAPE shape);
    void OvumPattern(b2Body* body, float dt);
    // Marks a body for removal after the contact walk (once; never after the end).
    void AddDeleteList(std::vector<b2Body*>& list, b2Body* body);
    void DamageEffect(engine::Sprite* sprite);
    void Clear();
    void GameOver();
    void GoToMainMenu();
    void RefreshTime();
    void RefreshSpermCount();

    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // The rules in numbers: damage one sperm deals at a power level, and how
    // many ova a draw of 0..100 gives for the partner's twin level and advantage.
    static int DamagePerHit(int power);
    static int CountOva(int twinLevel, int advantage, int draw);

    int GetState() const { return state_; }
    float GetTimeLeft() const { return timeLeft_; }
    int GetSpermLeft() const { return spermLeft_; }
    int GetDamagePerHit() const { return damagePerHit_; }
    b2World* GetWorld() const { return world_; }

protected:
    Fertilization() = default;
    ~Fertilization() override;

private:
    struct FrameTally {
        int ovumHP = 0;
        int spermInFlight = 0;
    };
    bool AddLabels();
    void AddOva(int count);
    void TickClock(float dt);
    void TickAutoShot(float dt);
    void PlaceBodies(float dt, FrameTally& tally, std::vector<b2Body*>& removals);
    void RefreshGauge(int ovumHP);
    void WalkContacts(std::vector<b2Body*>& removals);
    void HitOvum(b2Body* ovumBody, b2Body* spermBody, std::vector<b2Body*>& removals, bool& screamed);
    void HitSpermWithAcid(b2Body* spermBody, b2Body* acidBody, std::vector<b2Body*>& removals);
    void RemoveBodies(const std::vector<b2Body*>& removals);
    void ShowSign(const char* resourceKey, int zOrder, int tag);
    bool IsOver() const { return state_ == STATE_LOST || state_ == STATE_WON; }

    Human* partner_ = nullptr;  // owned by the family or girlfriend list
    int state_ = STATE_READY;
    bool touchHeld_ = false;
    b2World* world_ = nullptr;  // owned
    float timeLeft_ = kRoundSeconds;
    int spermLeft_ = 0;
    bool finished_ = false;
    int damagePerHit_ = 0;
    int difficulty_ = 0;
    bool autoShot_ = false;
    float autoShotTimer_ = 1.0f;
    engine::Vec2 touchPoint_;
    int totalOvumHP_ = 0;
};
