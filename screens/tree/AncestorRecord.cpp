/*
 * Lays a dark sheet over the window with one ancestor's panel and his chronicle lines on it. setUp
 * places everything and then switches touches on; the first touch to end removes the layer. The
 * panel is the same AncestorListPanel that serves as a list row, and a null ancestor or a failed
 * panel makes setUp fail as well.
 */
#include "screens/tree/AncestorRecord.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "screens/succession/AncestorListPanel.h"
#include "screens/tree/ChronicleText.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"

namespace tree {

AncestorRecord* AncestorRecord::create(Ancestor* ancestor) {
    return CreateScreen(new AncestorRecord(), &AncestorRecord::setUp, ancestor);
}

bool AncestorRecord::setUp(Ancestor* ancestor) {
    if (!ancestor) return false;
    const engine::Size win = engine::Director::instance().winSize();
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(12, 10, 16, 238), win.width, win.height);
    if (!shade) return false;
    shade->setAnchorPoint(engine::Vec2(0, 0));
    addChild(shade, 0);

    AncestorListPanel* panel = AncestorListPanel::create(ancestor);
    if (!panel) return false;
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    panel->setPosition(win.width / 2, win.height / 2 + 200);
    addChild(panel, 10);

    // What the chronicle knows of his time; a save from before it knows nothing.
    GameData* game = GameState::getGame();
    const Chronicle::Generation* stats = game ? game->GetChronicle().Find(ancestor->GetGeneration()) : nullptr;
    // The lines start 80 above the middle and step down by 44: with a height of 960 they lie at
    // 560, 516, 472 and so on.
    int y = static_cast<int>(win.height / 2 + 80);
    for (const std::string& line : GenerationLines(stats)) {
        if (engine::Label* label = CreateLabel(this, LabelDef(line.c_str()).At(static_cast<int>(win.width / 2), y).FontSize(28)))
            FitLabel(label, static_cast<int>(win.width) - 40);
        y -= 44;
    }
    setTouchPriority(0);
    // Keeps a touch on the record from also reaching what lies beneath it.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void AncestorRecord::onTouchEnded(engine::Touch*) {
    // This may destroy the object, so nothing that uses its members may follow.
    removeFromParent();
}

}  // namespace tree
