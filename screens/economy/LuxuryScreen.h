#pragma once
// What the luxury buying and selling screens share: the frame with Back in
// slot 0 and the switch to the other screen in slot 4, and a content node
// rebuilt from the game after every trade. Each screen lays out its own
// home, car and art sections; a BUY the gold does not reach shows instead
// how much is missing.
#include <string>
#include <vector>

#include "engine/widgets/MenuItem.h"
#include "ui/Base.h"

namespace engine {
class Menu;
class Node;
}  // namespace engine

class LuxuryScreen : public Base {
public:
    // "Back" fades to the main screen; the switch name opens the other
    // screen without a fade; other names are ignored.
    void doNotification(const std::string& object) override;
    // Builds the sections again from the current state.
    void Refresh();

    engine::Node* GetContent() const { return content_; }

    // A section's rows, top to bottom: its picture and its lines at x 450.
    struct Line {
        std::string text;
        int y;
    };
    static constexpr int kPictureX = 160;
    static constexpr int kTextX = 450;
    static constexpr int kTextWidth = 360;
    // The longest line, under the picture's right edge: it stays clear of it.
    static constexpr int kShortfallWidth = 320;
    // Heights of the three sections' pictures and buttons.
    static constexpr int kHomeY = 740, kHomeButtonY = 660;
    static constexpr int kCarY = 500, kCarButtonY = 420;
    static constexpr int kArtY = 240, kArtButtonY = 160;

protected:
    LuxuryScreen(const char* switchCaption, const char* switchName, int switchScene);
    bool setUp();

    // Adds the sections to the content node, buttons into `menu`.
    virtual void BuildSections(engine::Menu* menu) = 0;

    void AddPicture(const std::string& image, int y);
    void AddLines(const std::vector<Line>& lines);
    // A trade button with the caption text; the trade rebuilds the screen itself.
    void AddButton(engine::Menu* menu, const char* captionId, int y, engine::MenuCallback trade);
    // In place of a BUY button the gold does not reach: how much is missing.
    void AddShortfall(int cost, int y);

private:
    const char* switchCaption_;
    const char* switchName_;
    int switchScene_;
    engine::Node* content_ = nullptr;  // child
};
