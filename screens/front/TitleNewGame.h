#pragma once
// The save-slot screen, in four modes: start a new game in a slot, load a
// slot, import a file into a slot, or export a slot. Export and import hand
// the slot file to the Java host; the host reports the end of an import.
#include <string>

#include "engine/scene/Layer.h"
#include "model/GameData.h"

namespace engine {
class Scene;
}

class TitleNewGame : public engine::Layer {
public:
    enum Mode { MODE_NEW_GAME = 0, MODE_LOAD = 1, MODE_IMPORT = 2, MODE_EXPORT = 3 };
    enum { kSlotCount = 5, kFirstSlotTag = 100, kHeadingTag = 90, kFirstDetailTag = 110 };

    static engine::Scene* scene(int mode);
    static TitleNewGame* create(int mode);
    // The slot screen on show, or null.
    static TitleNewGame* Current();
    // The host finished copying an import: back to the title shortly after.
    static void HostImportEnded();

    void NewGame(engine::Ref* sender);
    void LoadGame(engine::Ref* sender);
    // A slot saved by a newer version: the player is told, the slot stays as it is.
    void NewerSave(engine::Ref* sender);
    void ExportSaveFile(engine::Ref* sender);
    // With a sender: the slot was tapped (a used slot asks first). Without:
    // hands the chosen import file to the host for the current slot.
    void ImportSaveFile(engine::Ref* sender);
    void Back(engine::Ref* sender);
    void ImportEnd();

    // The answer of the "IMPORT" box.
    void doStartNotification(const std::string& object);
    void keyBackClicked() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;

    int GetMode() const { return mode_; }

protected:
    TitleNewGame() = default;
    ~TitleNewGame() override;
    bool setUp(int mode);

private:
    void StopObserving();
    // The button text of a slot in the given GameData::SlotState.
    static std::string SlotCaption(int state);
    // "Gen. 3 · Year 45 · 12,345 gold" for the line below a slot's button.
    static std::string ProgressText(const GameData::SlotProgress& progress);

    int mode_ = MODE_NEW_GAME;
    bool slotHasSave_[kSlotCount] = {};
};
