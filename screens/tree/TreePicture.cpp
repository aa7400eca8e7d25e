/*
 * Draws the whole family tree off screen into PNG bytes, then stores them and offers the file to
 * the host. DrawTreePicture lays the cards out, hangs them under one root node with a title and,
 * for a trimmed line, a note on the gap. SaveAndExport writes the bytes first, because the export
 * is given the file's path and not the bytes.
 */
#include "screens/tree/TreePicture.h"

#include "app/GameState.h"
#include "app/SafeFile.h"
#include "engine/base/Log.h"
#include "engine/os/FileUtils.h"
#include "engine/render/NodePicture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "jni/HostBridge.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/tree/ChronicleText.h"
#include "screens/tree/TreeCard.h"
#include "screens/tree/TreeLayout.h"
#include "ui/NodeHelpers.h"

namespace tree {

namespace {

constexpr float kHeading = 90;  // room above the founder for the family's name
const engine::Color4B kBackground(34, 30, 40, 255);

}  // namespace

std::string DrawTreePicture(GameData& game, std::string& error) {
    // The limit on former heads bounds the height: 40 of them, the head and a row of children make
    // 42 rows, 42 * 156 + 60 = 6612, plus 90 for the heading. The width still grows with wives and
    // children.
    const Layout layout = Layout::Of(game, 640, kPictureHeads);
    engine::Node* root = engine::Node::create();
    // The layout's origin is at the bottom left, so the extra height opens above the founder and
    // no card has to move.
    const engine::Size size(layout.Size().width, layout.Size().height + kHeading);
    root->setContentSize(size);
    // A card that cannot be built is left out and the rest is still drawn.
    for (std::size_t i = 0; i < layout.Cards().size(); ++i)
        if (engine::Node* card = BuildCard(layout, static_cast<int>(i))) root->addChild(card);

    Human* head = game.GetMe();
    // Taken from the game's full line, whose front is the founder. Without former heads the living
    // head gives the name, and without either the name is empty.
    const std::vector<Ancestor*>& line = game.GetAncestor();
    const Human* founder = line.empty() ? head : line.front();
    const std::string family = FillId("TREE_PICTURE_TITLE", {founder ? founder->GetLastName() : std::string()});
    if (engine::Label* title = CreateLabel(root, LabelDef(family.c_str())
                                                     .At(static_cast<int>(size.width / 2),
                                                         static_cast<int>(size.height - kHeading / 2))
                                                     .FontSize(40)
                                                     .Color(engine::Color3B(255, 220, 90))))
        FitLabel(title, static_cast<int>(size.width) - 40);
    // A line of 50 former heads puts 10 in this note; one of 40 or fewer has no gap and gets none.
    if (layout.Skipped() > 0 && layout.AncestorCount() > 1) {
        // Beside the line between the founder and the next card shown.
        const Card& first = layout.Cards()[0];
        const std::string gap = FillId("TREE_PICTURE_SKIPPED", {std::to_string(layout.Skipped())});
        if (engine::Label* note = CreateLabel(root, LabelDef(gap.c_str())
                                                        .At(static_cast<int>(first.center.x + 20),
                                                            static_cast<int>(first.center.y - Layout::kRowStep / 2))
                                                        .FontSize(22)
                                                        .Color(engine::Color3B(230, 220, 190))))
            note->setAnchorPoint(engine::Vec2(0, 0.5f));
    }
    return engine::DrawToPng(root, size, kBackground, error);
}

PictureResult SaveAndExport(GameData& game) {
    std::string error;
    const std::string png = DrawTreePicture(game, error);
    const std::string path = engine::FileUtils::instance().writablePath() + kPictureFile;
    // Empty bytes are the sign of failure, so an earlier picture on disk is left as it was.
    if (png.empty()) {
        engine::log("family tree picture not drawn: %s", error.c_str());
        return PictureResult::Failed;
    }
    if (!safefile::Replace(path, png)) {
        engine::log("family tree picture not written: %s", path.c_str());
        return PictureResult::Failed;
    }
    // The host tells the player where it went; without one it stays here.
    return hostbridge::ExportFile(path) ? PictureResult::Exported : PictureResult::Kept;
}

}  // namespace tree
