/*
 * Looks a scene ID up in a table of builder functions, runs the builder and hands the result to
 * the Director. Some NextScene forms first store arguments in members; replace and push requests
 * then go through GetNextScene, which packs those members into a SceneRequest. The members outlive
 * the request, so a builder can see values left by an earlier one. pushDepth_ counts the pushed
 * scenes, and PopScene uses it to choose between popping and going to the main menu.
 */
#include "ui/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/widgets/MenuItem.h"
#include "ui/ScenePreloads.h"

namespace {

bool InTable(int id) {
    return id >= 0 && id < SceneManager::SCENE_COUNT;
}

}  // namespace

SceneManager* SceneManager::getInstance() {
    static SceneManager router;
    return &router;
}

void SceneManager::SetSceneBuilder(int id, SceneBuilder builder) {
    // SCENE_NONE lies inside the table, so the range check alone would let it through.
    if (!InTable(id) || id == SCENE_NONE) return;
    table_[id] = builder;
}

bool SceneManager::HasSceneBuilder(int id) const {
    return InTable(id) && table_[id] != nullptr;
}

int SceneManager::GetIntArg(int index) const {
    switch (index) {
        case 1:
            return int1_;
        case 2:
            return int2_;
        case 3:
            return int3_;
        default:
            return 0;
    }
}

int SceneManager::GetBuildCount(int id) const {
    return InTable(id) ? built_[id] : 0;
}

// The builder runs inside this call, so stored arguments must be set before it. The text pointers
// lead to the router's own members: a builder has to copy a text that must survive the next
// request.
engine::Scene* SceneManager::GetNextScene(int id, void* first, void* second, ReplaceEffect effect,
                                          float duration) {
    engine::Scene* scene = nullptr;
    if (InTable(id) && id != SCENE_NONE && table_[id]) {
        SceneRequest request;
        request.first = first;
        request.second = second;
        request.int1 = int1_;
        request.int2 = int2_;
        request.int3 = int3_;
        request.text1 = &text1_;
        request.text2 = &text2_;
        scene = table_[id](request);
        if (scene) {
            // Counted as soon as the builder succeeds, so a scene whose fade then fails still adds
            // one. The preload job is put on the built scene itself, not on the fade around it.
            ++built_[id];
            scene_preloads::DriveWhileIdle(scene, id);
        }
    }
    if (!scene) {
        engine::log("Scene create Failed!\n");
        return nullptr;
    }
    if (effect == REPLACE_NONE) return scene;
    if (effect == REPLACE_FADE) {
        if (engine::TransitionFade* fade = engine::TransitionFade::create(duration, scene)) return fade;
    }
    // The built scene was handed to the autorelease pool and goes with it.
    engine::log("Scene Replace Effect create Failed!\n");
    return nullptr;
}

// Builds first and disables the old screen only when there is something to switch to; after a
// failed build its buttons still work.
void SceneManager::NextScene(int id, void* first, void* second, ReplaceEffect effect, float duration) {
    engine::Scene* scene = GetNextScene(id, first, second, effect, duration);
    if (!scene) return;
    setDisableWithRunningScene();
    engine::Director::instance().replaceScene(scene);
}

void SceneManager::NextScene(int id, void* first, ReplaceEffect effect, float duration) {
    NextScene(id, first, nullptr, effect, duration);
}

// After NextScenePIII with 1, 2, 3, a call here with 7 gives the builder 7, 2, 3.
void SceneManager::NextScene(int id, int arg1, ReplaceEffect effect, float duration) {
    int1_ = arg1;
    NextScene(id, nullptr, nullptr, effect, duration);
}

void SceneManager::NextScene(int id, void* first, std::string text1, ReplaceEffect effect, float duration) {
    text1_ = std::move(text1);
    NextScene(id, first, nullptr, effect, duration);
}

void SceneManager::NextSceneSS(int id, std::string text1, std::string text2, ReplaceEffect effect,
                               float duration) {
    text1_ = std::move(text1);
    text2_ = std::move(text2);
    NextScene(id, nullptr, nullptr, effect, duration);
}

void SceneManager::NextScenePI(int id, void* first, int arg1, ReplaceEffect effect, float duration) {
    int1_ = arg1;
    NextScene(id, first, nullptr, effect, duration);
}

void SceneManager::NextScenePIII(int id, void* first, int arg1, int arg2, int arg3, ReplaceEffect effect,
                                 float duration) {
    int1_ = arg1;
    int2_ = arg2;
    int3_ = arg3;
    NextScene(id, first, nullptr, effect, duration);
}

void SceneManager::PushScene(int id, void* first, void* second, ReplaceEffect effect, float duration) {
    engine::Scene* scene = GetNextScene(id, first, second, effect, duration);
    if (!scene) return;
    engine::Director::instance().pushScene(scene);
    // Reached only after a real push, so a failed build cannot make PopScene pop a scene that was
    // never added.
    ++pushDepth_;
}

void SceneManager::PushScene(int id, void* first, ReplaceEffect effect, float duration) {
    PushScene(id, first, nullptr, effect, duration);
}

void SceneManager::PopScene(ReplaceEffect effect, float duration) {
    if (pushDepth_ == 0) {
        // The literal 0 selects the int form, so int1_ becomes 0 while the other stored arguments
        // stay as they were.
        NextScene(SCENE_MAIN_MENU, 0, effect, duration);
        return;
    }
    if (effect == REPLACE_NONE) {
        engine::Director::instance().popScene();
    } else if (effect == REPLACE_FADE) {
        engine::Director::instance().popSceneWithFade(duration);
    } else {
        engine::log("Scene Replace Effect create Failed!\n");
        // An unknown effect pops nothing, so the depth must stay unchanged too.
        return;
    }
    --pushDepth_;
}

void SceneManager::setDisableWithRunningScene() {
    _setDisableWithRunningScene(engine::Director::instance().runningScene());
}

// Goes through the whole subtree, so items nested inside other items or layers are reached as
// well. The null test ends the walk when no scene is running or a fade has no scene to give.
void SceneManager::_setDisableWithRunningScene(engine::Node* node) {
    if (!node) return;
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) item->setEnabled(false);
    // While a fade runs, the scenes it shows belong to it rather than to its children.
    if (auto* fade = dynamic_cast<engine::TransitionFade*>(node)) {
        _setDisableWithRunningScene(fade->outScene());
        _setDisableWithRunningScene(fade->inScene());
    }
    for (engine::Node* child : node->getChildren()) _setDisableWithRunningScene(child);
}
