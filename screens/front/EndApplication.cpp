#include "screens/front/EndApplication.h"

#include <SDL.h>

void EndApplication() {
    // The platform's frame loop stops when it sees its quit event.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}
