/*
 * Splits the host's text into names once, in setUp, then shows one slice of them at a time. The
 * arrows change the shared page number and call Refresh, which brings that number into range and
 * replaces the list layer. A tapped row comes back through the select command to SelectItem, which
 * stores the name in GameState before the save-slot screen is opened. The page number lives
 * outside the object, so a new instance starts on the page the last one showed.
 */
#include "screens/front/FileList.h"

#include <cstdio>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"
#include "screens/SceneRoutes.h"
#include "screens/front/FileListLayer.h"
#include "screens/front/SettingsNotice.h"
#include "screens/front/TitleNewGame.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

namespace {
// Counted from 1. It may be out of range between a change and the next Refresh, which is the one
// place that corrects it.
int g_page = 1;
}  // namespace

engine::Scene* FileList::scene(std::string* list) {
    return WrapInScene(create(list));
}

FileList* FileList::create(std::string* list) {
    return CreateScreen(new FileList(), &FileList::setUp, list);
}

int FileList::CurrentPage() {
    return g_page;
}

void FileList::SetCurrentPage(int page) {
    // Takes the number as it is; a screen already open shows the change at its next Refresh.
    g_page = page;
}

void FileList::onEnterTransitionDidFinish() {
    Base::onEnterTransitionDidFinish();
    // The list's arrival closed the settings screen and wrote its file.
    TellSettingsNotSaved(this);
}

bool FileList::setUp(std::string* list) {
    if (!list) return false;
    // A trailing or doubled ";" from the host names no file.
    for (std::string& name : SplitString(*list, ";"))
        if (!name.empty()) names_.push_back(std::move(name));
    if (!Base::init(false)) return false;
    GameState* state = GameState::getInstance();
    SetMenuButton(0, state->GetSystemString("BACK"), "Back");

    const int w = static_cast<int>(engine::Director::instance().winSize().width);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu);
    // Made empty; the Refresh at the end of setUp writes the page numbers into it.
    pageLabel_ = CreateLabel(this, LabelDef("").At(w / 2, 132));
    const char* button = state->GetResource("SMALL_BUTTON");
    const engine::Color3B black(0, 0, 0);
    prev_ = CreateTextMenuItem(menu, MenuItemDef(button)
                                         .Caption("<-")
                                         .At(w / 2 - 100, 132)
                                         .FontSize(20)
                                         .Color(black)
                                         .OnTap(this, &FileList::MenuPrev));
    next_ = CreateTextMenuItem(menu, MenuItemDef(button)
                                         .Caption("->")
                                         .At(w / 2 + 100, 132)
                                         .FontSize(20)
                                         .Color(black)
                                         .OnTap(this, &FileList::MenuNext));
    Refresh();
    return true;
}

void FileList::Refresh() {
    const int n = static_cast<int>(names_.size());
    // Rounds up: 11 names give 10 / 11 + 1 = 1 page, 12 give 2. An empty list still counts as one
    // page, so the label reads "1/1".
    pageCount_ = n == 0 ? 1 : (n - 1) / kPageSize + 1;
    // These two lines do the wrapping. With 3 pages, "<-" on page 1 gives 0 and lands on 3, and
    // "->" on page 3 gives 4 and lands on 1. They also catch a kept page that a shorter list no
    // longer has.
    if (g_page < 1) g_page = pageCount_;
    if (g_page > pageCount_) g_page = 1;

    // Page 2 starts at index 11 and ends at index 21, or earlier where the names run out.
    const std::size_t first = static_cast<std::size_t>(g_page - 1) * kPageSize;
    std::vector<std::string> page;
    for (std::size_t i = first; i < first + kPageSize && i < names_.size(); ++i) page.push_back(names_[i]);

    if (pageLabel_) {
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", g_page, pageCount_);
        pageLabel_->setString(text);
        FitLabel(pageLabel_, 160);
    }

    if (list_) removeChild(list_, true);
    // Assigned even when creation fails, so list_ becomes null and the next Refresh does not
    // remove the old layer twice.
    list_ = FileListLayer::create(page);
    if (!list_) return;
    list_->setPosition(0, 100);
    list_->SetTouchType(BaseListLayer::TOUCH_SELECT);
    list_->SetSelectItemCommand(new SelectItemCommand(this));
    addChild(list_, 0, kListTag);
    list_->GetScrollNode()->setPosition(0, 0);
    list_->CheckScroll();
}

void FileList::MenuPrev(engine::Ref*) {
    --g_page;
    Refresh();
}

void FileList::MenuNext(engine::Ref*) {
    ++g_page;
    Refresh();
}

void FileList::SelectItem(void* object) {
    // The pointer leads into the current list layer's own names, so it must not be kept past the
    // next Refresh, which replaces that layer.
    auto* name = static_cast<std::string*>(object);
    if (!name) return;
    GameState::getInstance()->SetBackupFIlename(name->c_str());
    scenes::ToTitleNewGame(TitleNewGame::MODE_IMPORT, SceneManager::REPLACE_NONE, 0.5f);
}

void FileList::doNotification(const std::string& object) {
    if (object == "Back") {
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_TITLE, nullptr, SceneManager::REPLACE_FADE,
                                               0.5f);
    }
}
