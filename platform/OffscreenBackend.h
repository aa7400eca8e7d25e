#pragma once
// Draws into a software surface with no window and no display. Used by the
// tests, by scripts and by screenshots; a frame of the default 640 x 960 is
// exactly the design space, pixel for pixel.
#include "platform/Backend.h"

struct SDL_Surface;

namespace platform {

class OffscreenBackend : public Backend {
public:
    explicit OffscreenBackend(int width = 640, int height = 960) : width_(width), height_(height) {}
    ~OffscreenBackend() override { close(); }

    // Call before SDL_Init: forces the dummy video and audio drivers.
    static void selectDummyDrivers();

    bool open(std::string& error) override;
    void close() override;
    SDL_Renderer* sdlRenderer() const override { return renderer_; }
    engine::Size outputPixels() const override;
    engine::Size windowPoints() const override { return outputPixels(); }
    bool keepsLastFrame() const override { return true; }
    bool savePng(const std::string& path, std::string& error) override;
    bool isWindow() const override { return false; }

    // The pixels of the last frame (ARGB8888, top row first).
    SDL_Surface* surface() const { return surface_; }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform
