/*
 * Creates family members for the project tests, then works the project list and the team screen
 * and reads back what they show. Widgets are looked up afresh on each call by position, parent or
 * order, so no pointer goes stale between screens. The row helpers share one formula that counts
 * down from a screen height of 960. The team screen has to be open before its helpers are used;
 * startEnabled and rateText answer false or an empty string without it.
 */
#include "tests/screens/projects/ProjectsFixture.h"

#include "engine/base/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "screens/projects/Project.h"
#include "screens/projects/ProjectMemberList.h"
#include "ui/HumanListLayer.h"
#include "ui/HumanListPanel.h"
#include "ui/MenuLayer.h"
#include "ui/SceneManager.h"

std::vector<Human*> ProjectsFixture::children(int count, const char* job, int attr, Human::TYPE type) {
    std::vector<Human*> made;
    for (int i = 0; i < count; ++i) made.push_back(child(job, attr, type));
    return made;
}

Human* ProjectsFixture::child(const char* job, int attr, Human::TYPE type) {
    Human* kid = addMember(type, 25);
    // Any type other than a son gets the name Sue.
    kid->SetFirstName(type == Human::TYPE_SON ? "Sam" : "Sue");
    kid->SetLastName("Kim");
    kid->SetJob(job);
    for (int a = 0; a < Human::ATTR_COUNT; ++a) kid->SetAttr(a, attr);
    return kid;
}

engine::MenuItemImage* ProjectsFixture::row(int index) {
    const float y = 960 - Project::kFirstRowDrop - Project::kRowStep * index;
    for (engine::MenuItemImage* item : allShown<engine::MenuItemImage>())
        if (item->getPositionX() == 320 && item->getPositionY() == y) return item;
    return nullptr;
}

std::vector<std::string> ProjectsFixture::rowTexts(int index) {
    const float y = 960 - Project::kFirstRowDrop - Project::kRowStep * index;
    std::vector<std::string> texts;
    for (engine::Label* label : allShown<engine::Label>()) {
        const float dy = label->getPositionY() - y;
        // The band reaches from 45 below the row's y to 10 above it: 755 to 810 for a row at 800.
        // Labels nested in other nodes are left out.
        if (dy >= -45 && dy <= 10 && label->getParent() == shown<Project>())
            texts.push_back(label->getString());
    }
    return texts;
}

void ProjectsFixture::tapRow(int index) {
    tap(320, static_cast<float>(960 - Project::kFirstRowDrop - Project::kRowStep * index));
}

void ProjectsFixture::openTeam(int type) {
    goTo(SceneManager::SCENE_PROJECT_MEMBER_LIST, type);
}

void ProjectsFixture::tick(int n) {
    std::vector<HumanListPanel*> panels = allShown<HumanListPanel>();
    // A negative n turns into a huge unsigned value and fails here too. The assertion leaves only
    // this helper, not the calling test.
    ASSERT_LT(static_cast<std::size_t>(n), panels.size());
    const engine::Rect box = worldBox(panels[static_cast<std::size_t>(n)]);
    tap((box.minX() + box.maxX()) / 2, (box.minY() + box.maxY()) / 2);
}

bool ProjectsFixture::startEnabled() {
    ProjectMemberList* screen = shown<ProjectMemberList>();
    if (!screen) return false;
    engine::MenuItem* start = screen->GetMenuLayer()->GetButton(ProjectMemberList::kStartSlot);
    return start && start->isEnabled();
}

void ProjectsFixture::pressStart() {
    // Posted directly, without looking at the button, so startEnabled has to be asked separately.
    engine::NotificationCenter::instance().postNotification("MENU", "START");
    stepFrames(1);
}

std::string ProjectsFixture::rateText() {
    ProjectMemberList* screen = shown<ProjectMemberList>();
    if (!screen) return "";
    for (engine::Label* label : allShown<engine::Label>())
        if (label->getParent() == screen && label->getPositionY() == 50) return label->getString();
    return "";
}
