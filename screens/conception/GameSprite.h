#pragma once
// Gives a freshly made sprite subclass the image of a resource key and hands
// it back autoreleased, or releases it and returns null (logged) when the
// image cannot be loaded.
#include "app/GameState.h"
#include "app/JsonUtil.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

template <class T>
T* CreateGameSprite(T* sprite, const char* resourceKey) {
    const char* file = GameState::getInstance()->GetResource(resourceKey);
    engine::Texture* texture = *file ? engine::TextureCache::instance().addImage(GetFullPath(file)) : nullptr;
    if (!texture) {
        engine::log("%s is not found!", file);
        sprite->release();
        return nullptr;
    }
    sprite->setTexture(texture);
    sprite->autorelease();
    return sprite;
}
