#pragma once
// The scene router: every screen change goes through here. A screen asks for
// a scene ID and hands over what the next screen needs; the router builds the
// new screen, wraps it in a fade when asked, and makes sure nothing on the
// old screen can be tapped while the switch runs.
#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine

// What a screen's builder gets: the request's two pointers and the router's
// stored arguments. The texts point at the router's own strings.
struct SceneRequest {
    void* first = nullptr;
    void* second = nullptr;
    int int1 = 0;
    int int2 = 0;
    int int3 = 0;
    std::string* text1 = nullptr;
    std::string* text2 = nullptr;
};

class SceneManager {
public:
    enum SceneID : int {
        SCENE_MAIN_MENU = 0,
        SCENE_FERTILIZATION = 1,
        SCENE_HUNTING = 2,
        SCENE_FAMILY_LIST = 3,
        SCENE_FAMILY_DETAIL = 4,
        SCENE_NAME_CHANGE = 5,
        SCENE_FRIEND_LIST = 6,
        SCENE_NEW_RELATIONSHIP = 7,
        SCENE_PROPOSE = 8,
        SCENE_WIFE_LIST = 9,
        SCENE_PROPOSE_ANIMATION = 10,
        SCENE_NEW_YEAR = 11,
        SCENE_SYSTEM = 12,
        SCENE_MERCHANT = 13,
        SCENE_SPERM_UPGRADE = 14,
        SCENE_INTRO = 15,
        SCENE_TITLE = 16,
        SCENE_TITLE_NEW_GAME = 17,
        SCENE_NEW_GAME = 18,
        SCENE_TUTORIAL = 19,
        SCENE_WASTE = 20,
        SCENE_HIRE = 21,
        SCENE_JUDGE = 22,
        SCENE_PROJECT = 23,
        SCENE_SUCCEED = 24,
        SCENE_SUCCEED_CHECK = 25,
        SCENE_SUCCEED_END = 26,
        SCENE_ANCESTOR_LIST = 27,
        SCENE_PROJECT_MEMBER_LIST = 28,
        SCENE_PROJECT_ANIMATION = 29,
        SCENE_PROJECT_RESULT_PERSON = 30,
        SCENE_PROJECT_RESULT_TEXT = 31,
        SCENE_DIVORCE = 32,
        SCENE_DISOWN = 33,
        SCENE_FIRE = 34,
        SCENE_TRIAL = 35,
        SCENE_TRIAL_ANIMATION = 36,
        SCENE_TRIAL_RESULT = 37,
        SCENE_SUCCEED_TRIAL = 38,
        SCENE_SUCCEED_TRIAL_RESULT = 39,
        SCENE_ENDING = 40,
        SCENE_LAST_ELECTION = 41,
        SCENE_WASTE_SELL = 42,
        SCENE_FILE_LIST = 43,
        SCENE_NONE = 44,  // never builds anything
        SCENE_PROMOTION = 45,
        SCENE_STAFF = 46,
        // Our own screens after these: the family's chronicle, the recap
        // when a story ends, the hall of past families.
        SCENE_CHRONICLE = 47,
        SCENE_RECAP = 48,
        SCENE_HALL = 49,
        SCENE_COUNT = 50,
    };
    enum ReplaceEffect : int { REPLACE_NONE = 0, REPLACE_FADE = 1 };

    // Builds one screen's scene (or null when it cannot be built).
    using SceneBuilder = engine::Scene* (*)(const SceneRequest& request);

    static SceneManager* getInstance();

    // Fills one row of the scene table; null empties it. SCENE_NONE and IDs
    // outside the table cannot be given a builder.
    void SetSceneBuilder(int id, SceneBuilder builder);
    bool HasSceneBuilder(int id) const;
    // How many scenes of the ID this process has built (for soak reports).
    int GetBuildCount(int id) const;

    // The scene for the ID (wrapped in a fade for REPLACE_FADE), or null with
    // the log line "Scene create Failed!\n" or "Scene Replace Effect create Failed!\n".
    engine::Scene* GetNextScene(int id, void* first, void* second, ReplaceEffect effect, float duration);

    // Replace requests. Each stores only the arguments its form names; the
    // others keep what the last request set.
    void NextScene(int id, void* first, void* second, ReplaceEffect effect, float duration);
    void NextScene(int id, void* first, ReplaceEffect effect, float duration);
    void NextScene(int id, int arg1, ReplaceEffect effect, float duration);
    void NextScene(int id, void* first, std::string text1, ReplaceEffect effect, float duration);
    void NextSceneSS(int id, std::string text1, std::string text2, ReplaceEffect effect, float duration);
    void NextScenePI(int id, void* first, int arg1, ReplaceEffect effect, float duration);
    void NextScenePIII(int id, void* first, int arg1, int arg2, int arg3, ReplaceEffect effect,
                       float duration);

    // Pushes over the running scene (which stays underneath, buttons enabled).
    void PushScene(int id, void* first, void* second, ReplaceEffect effect, float duration);
    void PushScene(int id, void* first, ReplaceEffect effect, float duration);
    // Leaves a pushed scene; with nothing pushed, replaces by the main screen.
    void PopScene(ReplaceEffect effect, float duration);

    // Disables every menu item in the running scene's tree.
    void setDisableWithRunningScene();
    void _setDisableWithRunningScene(engine::Node* node);

    int GetPushDepth() const { return pushDepth_; }
    int GetIntArg(int index) const;  // 1..3
    const std::string& GetTextArg1() const { return text1_; }
    const std::string& GetTextArg2() const { return text2_; }

private:
    SceneManager() = default;

    int pushDepth_ = 0;
    int int1_ = 0;
    int int2_ = 0;
    int int3_ = 0;
    std::string text1_;
    std::string text2_;
    SceneBuilder table_[SCENE_COUNT] = {};
    int built_[SCENE_COUNT] = {};
};
