/*
 * Draws the logo, then a short delayed action loads the game state and the sounds and asks the
 * scene manager for the title.
 */
#include "screens/front/Logo.h"

#include "app/GameState.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "screens/SceneTable.h"
#include "ui/Base.h"
#include "ui/CreateScreen.h"
#include "ui/GameSound.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

engine::Scene* Logo::scene() {
    // Must come before the title is asked for, since GotoTitle reaches it by its scene number.
    InstallSceneTable();
    return Base::WrapInScene(create());
}

Logo* Logo::create() {
    return CreateScreen(new Logo(), &Logo::setUp);
}

bool Logo::setUp() {
    const engine::Size win = engine::Director::instance().winSize();
    // The image is named by its path, not looked up through GameState, whose Init runs later, in
    // GotoTitle.
    CreateSprite(this, SpriteDef("common/images/logo.png")
                           .At(static_cast<int>(win.width) / 2, static_cast<int>(win.height) / 2));
    // One short beat so the logo is drawn before the tables are read.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                       engine::CallFunc::create([this] { GotoTitle(); })));
    return true;
}

void Logo::GotoTitle() {
    // Both loads finish before the title is requested.
    GameState::getInstance()->Init();
    GameSound::getInstance()->Init();
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_TITLE, nullptr, SceneManager::REPLACE_NONE,
                                           0.5f);
}
