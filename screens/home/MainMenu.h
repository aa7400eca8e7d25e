#pragma once
// The home screen of a running game: the household in its room, the family's
// numbers and the twelve buttons of the year's activities. It is built afresh
// on every visit, so what works is decided again each time. Entering saves
// the game; leaving for the title saves it always and ends it.
#include <string>

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class Scene;
}  // namespace engine

class MainMenu : public engine::Layer {
public:
    static constexpr int kButtonOpacityDimmed = 64;

    static engine::Scene* scene();
    static MainMenu* create();

    virtual bool initCore();

    // Places member `index` of a group of `count` in rows fanning out from the
    // middle: column 0 in the centre, then one step right, one left, ...
    void PutFamily(const char* file, int index, int count, int baseY, int limit);
    void PutWife();
    void PutChilds();
    void PutEmployee();
    // Where PutFamily puts a member, for a window `width` wide.
    static engine::Vec2 FamilyPosition(int index, int count, int baseY, int limit, int width);
    // How far below its first row the last row of a group of `count` stands.
    static int GroupDepth(int count, int limit);
    // The first staff row's height: one row stands at H - 450; more rows lift
    // the first so that the last still stands there.
    static int EmployeeBaseY(int count);
    static constexpr int kEmployeeLimit = 40;

    void MenuHunting(engine::Ref* sender);
    void MenuFriend(engine::Ref* sender);
    void MenuSex(engine::Ref* sender);
    void MenuMerchant(engine::Ref* sender);
    void MenuHire(engine::Ref* sender);
    void MenuWaste(engine::Ref* sender);
    void MenuJudge(engine::Ref* sender);
    void MenuGenealogy(engine::Ref* sender);
    void MenuProject(engine::Ref* sender);
    void MenuFamily(engine::Ref* sender);
    void MenuTurnEnd(engine::Ref* sender);
    void MenuSystem(engine::Ref* sender);
    void MenuStatusDetail(engine::Ref* sender);
    void TurnEnd();

    // The "TURN_END" observer: "OK" ends the year.
    void doNotification(const std::string& object);
    // The first press shows a notice; a second within its two seconds does
    // what SYSTEM does.
    void keyBackClicked() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    // The answer of the box shown when Save & Quit could not write the slot:
    // "OK" tries again, "CANCEL" leaves without saving.
    void doSaveQuitNotification(const std::string& object);

    engine::Node* GetFamilyContainer() const { return family_; }

protected:
    MainMenu() = default;
    ~MainMenu() override;
    bool setUp();

private:
    bool AddButtons(engine::Menu* menu);
    void AddInfoRow();
    // A picture of what the family owns and its name, from x to the right.
    void AddOwned(const std::string& image, const std::string& name, int x, int nameWidth);
    static constexpr int kInfoRowY = 436;
    static constexpr float kOwnedIconWidth = 52, kOwnedIconHeight = 36;
    void GoTo(int scene);
    void LeaveToTitle();
    void QuitToTitle();
    void ShowBox(int type, const char* textId, const char* name);

    engine::Node* family_ = nullptr;  // child
    bool leaving_ = false;
    bool backPressed_ = false;  // a first press of the back key, still waiting for the second
    bool tellSaveFailed_ = false;
};
