/*
 * Turns one page of names into rows whose data are pointers to this layer's own copies of the
 * strings. A tapped row gives its pointer back in Select, which passes it on to the command set by
 * the owner.
 */
#include "screens/front/FileListLayer.h"

#include "screens/front/FileListPanel.h"
#include "ui/CreateScreen.h"

FileListLayer* FileListLayer::create(const std::vector<std::string>& names) {
    return CreateScreen(new FileListLayer(), &FileListLayer::setUp, names);
}

bool FileListLayer::setUp(const std::vector<std::string>& names) {
    if (!BaseListLayer::init(0, kRowHeight, kViewHeight, 1)) return false;
    names_ = names;  // not touched again, so the pointers below stay valid
    std::vector<void*> data;
    data.reserve(names_.size());
    for (std::string& name : names_) data.push_back(&name);
    SetDataArray(std::move(data));
    CreateList();
    return true;
}

BaseListPanel* FileListLayer::CreateListPanel(void* object) {
    return FileListPanel::create(static_cast<std::string*>(object));
}

void FileListLayer::Select(BaseListPanel* panel) {
    if (!panel) return;
    // For a FileListPanel this is the std::string* given to CreateListPanel.
    if (void* name = panel->GetData()) ExecuteSelectItemCommand(name);
}
