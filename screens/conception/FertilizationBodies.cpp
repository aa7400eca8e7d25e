// The bodies of the conception game: every sprite that moves gets a Box2D
// body that carries it, and the shots and acid drops are started by an impulse.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "app/GameState.h"
#include "engine/actions/Actions.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/conception/Fertilization.h"
#include "screens/conception/Sperm.h"
#include "ui/GameSound.h"
#include "ui/NodeHelpers.h"

// Pixels become metres by dividing by 32, and the body keeps the sprite's address so that the
// frame code can get from one to the other. A sprite 64 pixels wide at scale 0.5 has a half width
// of 16 pixels, or 0.5 metres. Position and scale are read once, so both must be set before the
// call.
b2Body* Fertilization::CreatePhysicalBody(engine::Sprite* sprite, float density, BODY_SHAPE shape) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(sprite->getPositionX() / kPixelsPerMetre, sprite->getPositionY() / kPixelsPerMetre);
    def.angle = 0;
    def.allowSleep = true;
    def.awake = true;
    def.fixedRotation = false;
    def.bullet = false;
    def.enabled = true;
    def.gravityScale = 1.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
    b2Body* body = world_->CreateBody(&def);

    const engine::Size size = sprite->getContentSize();
    const float hw = size.width * 0.5f * sprite->getScaleX();
    const float hh = size.height * 0.5f * sprite->getScaleY();
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (shape == BODY_SHAPE_CIRCLE) {
        // The larger half side is the radius, so the circle reaches to the ends of the sprite's
        // longer side.
        circle.m_radius = std::max(hw, hh) / kPixelsPerMetre;
        fixture.shape = &circle;
    } else if (shape == BODY_SHAPE_BOX) {
        box.SetAsBox(hw / kPixelsPerMetre, hh / kPixelsPerMetre);
        fixture.shape = &box;
    } else {
        return body;
    }
    fixture.density = density;
    fixture.friction = 0.2f;
    fixture.restitution = 0.8f;
    fixture.isSensor = false;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = 0;
    // Box2D copies the shape into the fixture, so the local circle and box may go out of scope
    // afterwards.
    body->CreateFixture(&fixture);
    return body;
}

void Fertilization::CreateSperm(engine::Vec2 point) {
    GameData* game = GameState::getGame();
    Sperm* sperm = Sperm::create();
    if (!game || !sperm) return;
    sperm->SetHP(game->GetSpermShield());
    sperm->setPosition(point);
    addChild(sperm, 0, TAG_SPERM);
    b2Body* body = CreatePhysicalBody(sperm, 1.0f, BODY_SHAPE_BOX);
    // Speed level 3 gives an impulse of 2 * 3 + 8 = 14 straight up. Box2D divides it by the mass,
    // which is density times area, so a larger sprite would fly more slowly. The world has no
    // gravity, so nothing slows the sperm before it meets another body.
    if (body->GetType() == b2_dynamicBody)
        body->ApplyLinearImpulseToCenter(b2Vec2(0, static_cast<float>(2 * game->GetSpermSpeed() + 8)), true);
}

void Fertilization::ShotSperm(engine::Vec2 point) {
    CreateSperm(point);
    // With HABIT_SEX a shot costs 2 although one sperm flies. With 1 left the result is -1, which
    // the next line lifts to 0, the exact value TickClock compares with.
    spermLeft_ -= partner_->GetHabit() == Human::HABIT_SEX ? 2 : 1;
    if (spermLeft_ < 0) spermLeft_ = 0;
    RefreshSpermCount();
    GameSound::getInstance()->PlayEffect(GameSound::SE_BASE);
}

void Fertilization::CreateHCl(engine::Vec2 point, const b2Vec2& impulse) {
    engine::Sprite* drop = CreateSprite(this, SpriteDef(GameState::getInstance()->GetResource("HCL"))
                                                  .At(static_cast<int>(point.x), static_cast<int>(point.y))
                                                  .Tag(TAG_HCL));
    if (!drop) return;
    b2Body* body = CreatePhysicalBody(drop, 1.0f, BODY_SHAPE_BOX);
    body->ApplyLinearImpulseToCenter(impulse, true);
}

void Fertilization::DamageEffect(engine::Sprite* sprite) {
    sprite->runAction(engine::Sequence::create(engine::TintTo::create(0.1f, 255, 128, 128),
                                               engine::TintTo::create(0.1f, 255, 255, 255)));
}

void Fertilization::AddDeleteList(std::vector<b2Body*>& list, b2Body* body) {
    if (IsOver()) return;
    // A body may turn up in several contacts of one frame; it goes only once.
    if (std::find(list.begin(), list.end(), body) == list.end()) list.push_back(body);
}

// A body may be listed only once, because its pointer is dead after DestroyBody. For the same
// reason the sprite is fetched and removed first.
void Fertilization::RemoveBodies(const std::vector<b2Body*>& removals) {
    for (b2Body* body : removals) {
        auto* sprite = reinterpret_cast<engine::Sprite*>(body->GetUserData().pointer);
        if (sprite) sprite->removeFromParent(true);
        body->GetUserData().pointer = 0;
        world_->DestroyBody(body);
    }
}
