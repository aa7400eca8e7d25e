#include "screens/front/FileListPanel.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"

namespace {
// The name stays centred and clear of the round mark at the panel's left end.
constexpr int kNameWidth = 490;
}  // namespace

FileListPanel* FileListPanel::create(std::string* name) {
    return CreateScreen(new FileListPanel(), &FileListPanel::initWithName, name);
}

bool FileListPanel::initWithName(std::string* name) {
    if (!name) return false;
    name_ = name;
    if (!BaseListPanel::init(GameState::getInstance()->GetResource("LIST_PANEL"))) return false;
    const int w = static_cast<int>(engine::Director::instance().winSize().width);
    engine::Label* label =
        CreateLabel(this, LabelDef(name->c_str()).At(w / 2, 32).FontSize(26).Color(engine::Color3B(0, 0, 0)));
    if (!label) return false;
    // Exported names carry the slot and the time; long ones still fit the row.
    FitLabel(label, kNameWidth);
    return true;
}
