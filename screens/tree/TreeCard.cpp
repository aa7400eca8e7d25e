/*
 * Builds the node for one card of the tree layout: a filled box, a face, a name, a line of facts
 * and the line joining it to its parent card. BuildCard puts these together, DrawLink draws the
 * joining line and CardLine words the facts from the person or ancestor and the current game. The
 * node comes back without a parent, so the caller has to add it.
 */
#include "screens/tree/TreeCard.h"

#include <string>

#include "app/GameState.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Job.h"
#include "screens/tree/WrappedText.h"
#include "ui/NodeHelpers.h"

namespace tree {

namespace {

const engine::Color4B kLine(230, 220, 190, 255);
const engine::Color3B kInk(30, 24, 20);
constexpr float kW = Layout::kCardWidth;
constexpr float kH = Layout::kCardHeight;
constexpr int kTextX = 78;

// Sons and daughters share the CHILD kind, so that case leaves the switch and the person's type
// picks the colour. A child card without a person gets the son's colour.
engine::Color4B Fill(const Card& card) {
    switch (card.kind) {
        case Card::ANCESTOR:
            return engine::Color4B(214, 200, 170, 255);
        case Card::HEAD:
            return engine::Color4B(250, 214, 110, 255);
        case Card::WIFE:
            return engine::Color4B(246, 190, 200, 255);
        case Card::CHILD:
            break;
    }
    return card.person && card.person->GetType() == Human::TYPE_DAUGHTER ? engine::Color4B(250, 210, 225, 255)
                                                                         : engine::Color4B(184, 214, 246, 255);
}

std::string Text(const char* id) {
    return GameState::getInstance()->GetSystemString(id);
}

std::string WithNumber(const char* id, int n) {
    std::string text = Text(id);
    // Replaces the first %1 only; a text without it is returned unchanged and the number is not
    // shown.
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(n));
    return text;
}

std::string JobName(const Human& person) {
    return person.GetJob() ? person.GetJob()->GetName() : std::string();
}

// The joining line, drawn in the card's own space (its centre at kW/2, kH/2).
void DrawLink(engine::DrawNode* lines, const Layout& layout, const Card& card) {
    // A negative parent marks a card that has no line to draw.
    if (card.parent < 0) return;
    const Card& parent = layout.Cards()[card.parent];
    const engine::Vec2 self(kW / 2, kH / 2);
    // The parent's centre seen from this card: the distance between the centres, added to this
    // card's own centre.
    const engine::Vec2 to = parent.center - card.center + self;
    if (card.kind == Card::WIFE) {
        // Runs from the wife's left edge to her parent card's right edge, so it relies on the
        // layout placing her to the right in the same row.
        lines->drawLine(engine::Vec2(0, kH / 2), engine::Vec2(to.x + kW / 2, kH / 2), kLine, 3);
        return;
    }
    const float top = kH;
    const float parentBottom = to.y - kH / 2;
    // The line goes up from the card's top to halfway across the gap, sideways to the parent's
    // centre, then up to the parent's bottom edge. Children in one row under the same parent
    // therefore share the sideways stretch.
    const float middle = (top + parentBottom) / 2;
    lines->drawLine(engine::Vec2(kW / 2, top), engine::Vec2(kW / 2, middle), kLine, 3);
    lines->drawLine(engine::Vec2(kW / 2, middle), engine::Vec2(to.x, middle), kLine, 3);
    lines->drawLine(engine::Vec2(to.x, middle), engine::Vec2(to.x, parentBottom), kLine, 3);
}

}  // namespace

std::string CardLine(const Card& card) {
    GameData* game = GameState::getGame();
    if (card.kind == Card::ANCESTOR && card.ancestor) {
        const Ancestor& a = *card.ancestor;
        std::string line = std::to_string(a.GetGeneration() + 1) + Text("GENERATION");
        const Chronicle::Generation* stats = game ? game->GetChronicle().Find(a.GetGeneration()) : nullptr;
        // An ancestor's years come from the chronicle; one it does not hold shows his job instead.
        if (stats) return line + " " + WithNumber("TREE_YEARS_AS_HEAD", stats->Years());
        return line + " " + JobName(a);
    }
    // Also reached by an ancestor card whose ancestor is null.
    if (!card.person) return std::string();
    const Human& p = *card.person;
    std::string line = GameState::CountWithUnit(p.GetAge(), "AGE_UNIT") + " " + JobName(p);
    // The generation goes in front of the age and job already worded. Generations count from 0,
    // and without a game the card shows 1.
    if (card.kind == Card::HEAD) line = std::to_string((game ? game->GetGeneration() : 0) + 1) + Text("GENERATION") + " " + line;
    if (card.kind == Card::CHILD && !p.IsTogether()) line += " " + Text("TREE_AWAY");
    return line;
}

engine::Node* BuildCard(const Layout& layout, int index) {
    // The index is not checked here, so the caller must pass one that lies within Cards().
    const Card& card = layout.Cards()[index];
    const Human* who = card.kind == Card::ANCESTOR ? card.ancestor : card.person;
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(kW, kH));
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setPosition(card.center);

    engine::DrawNode* lines = engine::DrawNode::create();
    DrawLink(lines, layout, card);
    // Order -1 keeps the joining line behind the card's own box.
    node->addChild(lines, -1);
    engine::DrawNode* box = engine::DrawNode::create();
    box->drawRect(engine::Rect(0, 0, kW, kH), engine::Color4B(90, 70, 50, 255));
    // Drawn over the darker full-size rectangle and 3 smaller on each side, which leaves that one
    // showing as a border.
    box->drawRect(engine::Rect(3, 3, kW - 6, kH - 6), Fill(card));
    node->addChild(box, 0);
    // A card with nobody on it stays an empty box with its joining line.
    if (!who) return node;

    if (engine::Sprite* face = CreateSprite(node, SpriteDef(who->GetFaceFilename().c_str()).At(40, kH / 2)))
        face->setScale(0.58f);
    // The name from the top, the line below it; either breaks into two lines when long.
    const int width = static_cast<int>(kW) - kTextX - 8;
    AddWrapped(node, who->GetName(), kTextX, static_cast<int>(kH) - 8, width, 22, kInk);
    const std::string line = CardLine(card);
    const int lineTop = static_cast<int>(8 + WrappedHeight(line, width, 18));
    AddWrapped(node, line, kTextX, lineTop, width, 18, kInk);
    // Fades only the box of a child who lives away; the face and texts are separate children of
    // the node and keep their strength.
    if (card.kind == Card::CHILD && card.person && !card.person->IsTogether()) box->setOpacity(150);
    return node;
}

}  // namespace tree
