#pragma once
// The scrolling list of one page of import files, one name per row.
#include <string>
#include <vector>

#include "ui/BaseListLayer.h"
#include "ui/Command.h"

class FileListLayer : public BaseListLayer, public Invoker {
public:
    static constexpr int kRowHeight = 70;
    static constexpr int kViewHeight = 860;

    static FileListLayer* create(const std::vector<std::string>& names);

    BaseListPanel* CreateListPanel(void* object) override;
    // Hands the tapped row's name (a std::string*) to the invoker's command.
    void Select(BaseListPanel* panel) override;

protected:
    FileListLayer() = default;
    bool setUp(const std::vector<std::string>& names);

private:
    std::vector<std::string> names_;  // the data array points into it
};
