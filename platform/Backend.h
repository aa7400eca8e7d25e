#pragma once
// Where frames go: a desktop window or an offscreen surface. Both hand the
// runner an SDL renderer, so the engine draws through the same code either way.
#include <string>

#include "engine/base/Types.h"

struct SDL_Renderer;
union SDL_Event;

namespace platform {

class Backend {
public:
    virtual ~Backend() = default;

    // Creates the output; on failure says why in `error`.
    virtual bool open(std::string& error) = 0;
    virtual void close() = 0;

    virtual SDL_Renderer* sdlRenderer() const = 0;
    // Size of the drawable output in pixels.
    virtual engine::Size outputPixels() const = 0;
    // Size of the window in the units of mouse events (equal to pixels offscreen).
    virtual engine::Size windowPoints() const = 0;

    // Offscreen the finished frame stays in memory and can be saved at any
    // time; a window's does not survive present(), so it is read back from a
    // frame drawn for the purpose, before that frame is presented (see Runner::screenshot).
    virtual bool keepsLastFrame() const = 0;
    // Writes the renderer's current contents as a PNG.
    virtual bool savePng(const std::string& path, std::string& error) = 0;

    virtual bool isWindow() const = 0;
};

}  // namespace platform
