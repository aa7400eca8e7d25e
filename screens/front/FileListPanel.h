#pragma once
// One row of the import file list: the file name on a list panel.
#include <string>

#include "ui/BaseListPanel.h"

class FileListPanel : public BaseListPanel {
public:
    // `name` is the list's own string, which outlives the panel; null for a null name.
    static FileListPanel* create(std::string* name);
    void* GetData() override { return name_; }

protected:
    FileListPanel() = default;
    bool initWithName(std::string* name);

private:
    std::string* name_ = nullptr;  // owned by the list
};
