#pragma once
// The import file list: the host's importable files, 11 to a page with "<-"
// and "->" (both wrap around). Tapping a file remembers it and opens the
// save-slot screen in import mode. The page shown is kept between visits.
#include <string>
#include <vector>

#include "ui/Base.h"
#include "ui/Command.h"

namespace engine {
class Label;
class MenuItem;
class Scene;
}  // namespace engine

class FileListLayer;

class FileList : public Base, public Receiver {
public:
    static constexpr int kPageSize = 11;
    static constexpr int kListTag = 0;

    // From the list text (names separated by ";"); null for a null text.
    static engine::Scene* scene(std::string* list);
    static FileList* create(std::string* list);
    // The page shown, from 1; kept for the whole process.
    static int CurrentPage();
    static void SetCurrentPage(int page);

    void Refresh();
    void MenuPrev(engine::Ref* sender);
    void MenuNext(engine::Ref* sender);
    void SelectItem(void* object) override;
    void doNotification(const std::string& object) override;
    void onEnterTransitionDidFinish() override;

    int GetPageCount() const { return pageCount_; }
    const std::vector<std::string>& GetFileNames() const { return names_; }

protected:
    FileList() = default;
    bool setUp(std::string* list);

private:
    FileListLayer* list_ = nullptr;  // child, replaced at every page change
    std::vector<std::string> names_;
    int pageCount_ = 1;
    engine::Label* pageLabel_ = nullptr;  // child
    engine::MenuItem* prev_ = nullptr;    // children of the menu
    engine::MenuItem* next_ = nullptr;
};
