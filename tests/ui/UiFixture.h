#pragma once
// The offscreen engine with a small asset tree of plain test images of known
// sizes (so list geometry and taps are exact), the game's real texts in the
// chosen language, and optionally a running game with a family.
#include <string>
#include <vector>

#include "app/GameSetting.h"
#include "model/Human.h"
#include "tests/support/EngineFixture.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class UiFixture : public EngineFixture {
public:
    // Test image sizes.
    static constexpr int kRowWidth = 640, kRowHeight = 70;
    static constexpr int kButtonWidth = 120, kButtonHeight = 80;
    static constexpr int kCardWidth = 300, kCardHeight = 440;

protected:
    void SetUp() override;
    void TearDown() override;
    // The build's own art instead of the plain test images.
    virtual bool usesRealArt() const { return false; }

    // Reads the texts (and resources) of the language again.
    void useLanguage(GameSetting::Language language);
    // A running game whose family is only a head of 30.
    Human* startGame();
    // A new member of the running game's family.
    Human* addMember(Human::TYPE type, int age, const std::string& firstName);
    // A new girlfriend (not in the family).
    Human* addGirlfriend(int age, const std::string& firstName);

    // A scene holding `layer`, run as the shown scene.
    void show(engine::Node* layer);
    // Lets the fade of a scene change finish.
    void settle() { stepSeconds(0.7f); }

    const std::string& assetRoot() const { return assetRoot_; }
    std::string text(const char* id) const;

private:
    void writeImage(const std::string& name, int width, int height, unsigned color);
    void buildAssetTree();

    std::string assetRoot_;
};
