#pragma once
// The stage every screen of the layout check is opened on: a running game in
// one language with a small family (a wife, two children, a girlfriend, a
// maid) or a large one (4 wives, 12 children, 20 staff, girlfriends and
// ancestors), everyone with a long name in the language's script.
#include <string>
#include <vector>

#include "model/Human.h"
#include "tests/screens/FrontFixture.h"
#include "tests/screens/LookLanguages.h"

namespace layout {

enum class Family { Small, Large };

class LayoutStage : public FrontFixture {
public:
    // Builds the game and its family; called by the test before a screen opens.
    void build(const looktest::Language& language, Family family);

    GameData* game() const { return FrontFixture::game(); }
    Human* head() const;
    // The first member of the type (a wife, a son, ...), or null.
    Human* first(Human::TYPE type) const;
    Human* girlfriend() const;
    std::string text(const char* id) const { return FrontFixture::text(id); }

    // Opens a screen as the router does, without a fade, and lets `seconds`
    // of its animations run before one frame is drawn.
    void open(int scene, int mode = 0, float seconds = 0);
    void openWith(int scene, void* first, float seconds = 0);
    void openWith(int scene, void* first, const std::string& text, float seconds = 0);
    void openWithPointers(int scene, void* first, void* second, float seconds = 0);
    void openWithTexts(int scene, const std::string& text1, const std::string& text2, float seconds = 0);
    void openWithInts(int scene, void* first, int a, int b, int c, float seconds = 0);
    void settle(float seconds);

    // Replaces a scene with an empty one (a screen that hands over by itself).
    void stub(int scene) { stubScene(scene); }
    // What the check looks at: the shown scene, or a layer over it.
    void lookAt(engine::Node* top) { top_ = top; }
    engine::Node* lookedAt() const { return top_ ? top_ : shownScene(); }
    engine::Scene* shown() const { return shownScene(); }
    bool shot(const std::string& path) { return screenshot(path); }

private:
    Human* member(Human::TYPE type, int age, int index);
    std::vector<std::string> maleNames_, femaleNames_;
    std::string lastName_;
    engine::Node* top_ = nullptr;
};

}  // namespace layout
