/*
 * Decodes the pictures of a likely next screen while the present one is open. DriveWhileIdle waits
 * kIdleDelay, then PreloadNextScreen picks a target from LeadsTable and starts the decodes listed
 * for it in PicturesTable. The files it returns feed a second job on the same scene, which turns
 * finished decodes into textures over the following frames and stops itself when none is pending.
 * The texture cache holds the state both jobs share.
 */
#include "ui/ScenePreloads.h"

#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "ui/SceneManager.h"

namespace scene_preloads {
namespace {

using S = SceneManager;

// Where a player goes from a screen, the likeliest first.
struct Leads {
    int from;
    std::vector<int> to;
};
// The order inside a row matters: PreloadNextScreen stops at the first target that still has
// something to decode, so later ones get their turn only when the earlier ones have nothing left.
const std::vector<Leads>& LeadsTable() {
    static const std::vector<Leads> table = {
        {S::SCENE_TITLE, {S::SCENE_MAIN_MENU, S::SCENE_STAFF}},
        {S::SCENE_NEW_GAME, {S::SCENE_MAIN_MENU}},
        {S::SCENE_MAIN_MENU, {S::SCENE_HUNTING, S::SCENE_PROJECT}},
        {S::SCENE_PROPOSE, {S::SCENE_PROPOSE_ANIMATION}},
        {S::SCENE_WIFE_LIST, {S::SCENE_TUTORIAL}},
        {S::SCENE_PROJECT, {S::SCENE_PROJECT_MEMBER_LIST}},
        {S::SCENE_PROJECT_MEMBER_LIST, {S::SCENE_PROJECT_ANIMATION}},
        {S::SCENE_TRIAL, {S::SCENE_TRIAL_ANIMATION}},
    };
    return table;
}

// The pictures a screen shows when it opens that do not depend on the
// family: resource IDs, or asset paths where the game data names the file.
struct Pictures {
    int scene;
    std::vector<const char*> files;
};
const std::vector<Pictures>& PicturesTable() {
    static const std::vector<Pictures> table = {
        {S::SCENE_MAIN_MENU,
         {"ROOM", "STATUS_BAR", "MENU_BUTTON_LONG", "AP_MARK", "EMPLOYEE_MARK", "SPERM", "HUNTING_BUTTON",
          "PROPOSE_BUTTON", "FAMILY_BUTTON", "FAMILY_TREE_BUTTON", "HIRE_BUTTON", "JUDGE_BUTTON",
          "MERCHANT_BUTTON", "PROJECT_BUTTON", "SEX_BUTTON", "SYSTEM_BUTTON", "WASTE_BUTTON", "END_BUTTON",
          "SON_HEAD", "WIFE_HEAD", "DAUGHTER_HEAD", "CHARACTER_SON", "CHARACTER_MAID", "CHARACTER_TUTOR",
          "CHARACTER_LAWYER"}},
        {S::SCENE_HUNTING,
         {"SPOT_PANEL", "MENU_BUTTON", "common/images/spot/spot_park.png",
          "common/images/spot/spot_library.png", "common/images/spot/spot_market.png",
          "common/images/spot/spot_company.png", "common/images/spot/spot_hospital.png",
          "common/images/spot/spot_teahouse.png", "common/images/spot/spot_temple.png",
          "common/images/spot/spot_gala.png"}},
        {S::SCENE_PROPOSE_ANIMATION, {"PROPOSE_SCENE", "PROPOSE_MAN", "PROPOSE_WOMAN", "PROPOSE_GROUND"}},
        {S::SCENE_TUTORIAL, {"TUTORIAL", "MENU_BUTTON"}},
        {S::SCENE_PROJECT,
         {"PROJECT_PANEL", "MENU_BUTTON", "PROJECT_ELECTION", "PROJECT_HOLY", "PROJECT_IDOL", "PROJECT_ROCKET",
          "PROJECT_SANSAM", "PROJECT_WAR"}},
        {S::SCENE_PROJECT_ANIMATION, {"BACKGROUND_STAGE", "CROWD", "SONG"}},
        {S::SCENE_TRIAL_ANIMATION, {"TRIAL_ANI1", "TRIAL_ANI1_MALE"}},
        {S::SCENE_STAFF, {"STAFF", "MENU_BUTTON"}},
    };
    return table;
}

// A slash marks a path: "common/images/spot/spot_park.png" is returned unchanged, while "ROOM" is
// looked up as a resource ID. An ID containing a slash would therefore never be looked up.
std::string FileOf(const char* entry) {
    if (std::string(entry).find('/') != std::string::npos) return entry;
    return GameState::getInstance()->GetResource(entry);
}

// Starts the decodes of the screen's pictures not loaded yet and gives
// their files; empty when there was nothing left to decode.
std::vector<std::string> PreloadScreen(int scene) {
    engine::TextureCache& cache = engine::TextureCache::instance();
    std::vector<std::string> started;
    for (const std::string& file : PictureFiles(scene)) {
        cache.preload(file);
        // Asked after the preload call, so a picture that has no decode pending is left out and
        // the caller does not wait for it.
        if (cache.isPreloading(file)) started.push_back(file);
    }
    return started;
}

}  // namespace

// A scene without a row gives an empty list, which PreloadNextScreen treats like a screen with
// nothing left to decode.
std::vector<std::string> PictureFiles(int scene) {
    std::vector<std::string> files;
    for (const Pictures& row : PicturesTable()) {
        if (row.scene != scene) continue;
        for (const char* entry : row.files) files.push_back(FileOf(entry));
    }
    return files;
}

std::vector<std::string> PreloadNextScreen(int scene) {
    for (const Leads& row : LeadsTable()) {
        if (row.from != scene) continue;
        // Drops what an earlier screen had requested before new decodes start. This happens only
        // for a screen with a row of its own; from any other screen the pending preloads are left
        // alone.
        engine::TextureCache::instance().dropPreloads();
        for (int next : row.to) {
            std::vector<std::string> started = PreloadScreen(next);
            // From SCENE_MAIN_MENU the hunting pictures are tried first; once they are all loaded,
            // the same call goes on to those of SCENE_PROJECT. One call starts decodes for one
            // screen at most.
            if (!started.empty()) return started;
        }
        break;
    }
    return {};
}

// Both callbacks hold the scene as a plain pointer and are scheduled on that same scene. The first
// runs once; the second is added only when decodes were really started, and works on its own copy
// of the file list.
void DriveWhileIdle(engine::Node* scene, int id) {
    scene->scheduleOnce(
        [scene, id](float) {
            std::vector<std::string> waiting = PreloadNextScreen(id);
            if (waiting.empty()) return;
            scene->schedule(
                [scene, waiting](float) {
                    engine::TextureCache& cache = engine::TextureCache::instance();
                    bool left = false;
                    for (const std::string& file : waiting) {
                        // Leaving here puts off the remaining files, so three finished decodes
                        // take three frames. The job can end only in a pass that makes no texture
                        // and finds no file still decoding.
                        if (cache.makePreloaded(file)) return;  // one a frame
                        left = left || cache.isPreloading(file);
                    }
                    // The name has to match the one given to schedule below, or the job would go
                    // on running every frame.
                    if (!left) scene->unschedule("make preloaded textures");
                },
                0, "make preloaded textures");
        },
        kIdleDelay, "preload next screen");
}

}  // namespace scene_preloads
