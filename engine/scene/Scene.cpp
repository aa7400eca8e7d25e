/*
 * Creates an autoreleased root node sized to the director's design area at construction.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    Scene* scene = new Scene();
    scene->autorelease();
    return scene;
}

Scene::Scene() {
    setContentSize(Director::instance().designSize());
}

}  // namespace engine
