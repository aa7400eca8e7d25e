#pragma once
// A resizable desktop window with an SDL renderer.
#include <string>
#include <utility>

#include "platform/Backend.h"

// A forward declaration is enough for the pointers here and keeps the SDL header out.
struct SDL_Window;

namespace platform {

class WindowBackend : public Backend {
public:
    WindowBackend(std::string title, int width = 480, int height = 720)
        : title_(std::move(title)), width_(width), height_(height) {}
    ~WindowBackend() override { close(); }

    bool open(std::string& error) override;
    void close() override;
    SDL_Renderer* sdlRenderer() const override { return renderer_; }
    engine::Size outputPixels() const override;
    engine::Size windowPoints() const override;
    bool keepsLastFrame() const override { return false; }
    bool savePng(const std::string& path, std::string& error) override;
    bool isWindow() const override { return true; }

    // Null before open and after close. The backend keeps ownership, so callers must not destroy
    // it.
    SDL_Window* window() const { return window_; }

protected:
    // Makes the renderer for an opened window_; false (window closed) on failure.
    bool makeRenderer(std::string& error);

    std::string title_;
    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform
