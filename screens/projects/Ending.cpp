#include "screens/projects/Ending.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/CreateScreen.h"
#include "ui/GameSound.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

engine::Scene* Ending::scene(char const* image, std::string text) {
    return WrapInScene(create(image, std::move(text)));
}

Ending* Ending::create(char const* image, std::string text) {
    return CreateScreen(new Ending(), &Ending::setUp, image, std::move(text));
}

bool Ending::setUp(char const* image, std::string text) {
    if (!Base::init(true)) return false;
    SetMenuButton(COMMON_OK);
    const engine::Size win = engine::Director::instance().winSize();
    const int x = static_cast<int>(win.width) / 2;
    CreateSprite(this, SpriteDef(image).At(x, static_cast<int>(win.height) / 2 + 100));
    // The ending texts keep their own line breaks, centred; a long name
    // shrinks the block rather than breaking a line in two.
    FitLabel(CreateLabel(this, LabelDef(text.c_str()).At(x, kTextY).Box(0, 0, engine::TextAlign::Center)),
             kTextWidth);
    GameSound::getInstance()->PlayMusic(GameSound::MUSIC_VICTORY, false);
    return true;
}

void Ending::doNotification(const std::string& object) {
    if (object != "OK" || left_) return;
    left_ = true;
    GameSound::getInstance()->StopMusic();
    // The story's recap comes before the title.
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_RECAP, nullptr, SceneManager::REPLACE_FADE,
                                           0.5f);
}
