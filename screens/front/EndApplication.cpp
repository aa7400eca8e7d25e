/*
 * Stops the game by telling the engine's director to end.
 */
#include "screens/front/EndApplication.h"

#include "engine/scene/Director.h"

void EndApplication() {
    engine::Director::instance().end();
}
