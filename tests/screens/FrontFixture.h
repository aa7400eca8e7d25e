#pragma once
// The offscreen engine with the game's own assets, for driving the front end
// and the main screen as a player would: launch the game, or start a running
// game directly with a family made to measure.
#include <string>
#include <vector>

#include "app/GameSetting.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "model/Human.h"
#include "tests/support/EngineFixture.h"

class GameData;

class FrontFixture : public EngineFixture {
public:
    // Replaces a scene's builder until tear-down with one that records the
    // request and shows an empty scene.
    static void stubScene(int id);
    struct StubbedRequest {
        int scene;
        void* first;
    };
    static std::vector<StubbedRequest>& stubbed();

protected:
    void SetUp() override;
    void TearDown() override;

    // Launches the game like the launcher and lets the logo hand over to the title.
    void launchGame();
    // A running game in the slot with a head of 26 (first name "Tom", last
    // name "Kim"), texts and tables read in the language, nothing saved.
    Human* startGame(int slot = 0, GameSetting::Language language = GameSetting::LANGUAGE_ENGLISH);
    GameData* game() const;
    // A new member of the running game's family.
    Human* addMember(Human::TYPE type, int age = 20);
    // Asks the router for the scene (no fade) and draws one frame.
    void goTo(int scene, int mode = 0);
    // Lets a 0.5 s fade finish.
    void settle() { stepSeconds(0.7f); }

    // Every node of type T in the shown scene, depth first.
    template <class T>
    std::vector<T*> allShown() const {
        std::vector<T*> found;
        collect<T>(shownScene(), found);
        return found;
    }
    // Every node of type T below `node`, depth first.
    template <class T>
    static std::vector<T*> allBelow(engine::Node* node) {
        std::vector<T*> found;
        collect<T>(node, found);
        return found;
    }
    template <class T>
    T* shown() const {
        std::vector<T*> found = allShown<T>();
        return found.empty() ? nullptr : found.front();
    }
    // A node's box in design coordinates.
    static engine::Rect worldBox(const engine::Node* node);
    // The texts of the labels below `node`, depth first.
    static std::vector<std::string> labelTexts(engine::Node* node);

    std::string text(const char* id) const;
    // The open message box's message; empty when no box is open.
    std::string boxMessage() const;
    // Taps YES or NO of the open box and lets two frames pass.
    void answerBox(bool yes);
    // The text of the notice over the shown screen; empty when none is up.
    std::string noticeText() const;
    // Writes the running game to the slot it was started in and returns the
    // file: the same text before and after means nothing of the game changed.
    std::string savedGame(int slot = 0);
    std::string slotPath(int slot) const;
    void writeSlot(int slot, const std::string& contents) const;
    static std::string readFile(const std::string& path);
    bool slotExists(int slot) const;

private:
    template <class T>
    static void collect(engine::Node* node, std::vector<T*>& out) {
        if (!node) return;
        if (auto* typed = dynamic_cast<T*>(node)) out.push_back(typed);
        for (engine::Node* child : node->getChildren()) collect<T>(child, out);
    }
};
