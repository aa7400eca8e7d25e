#pragma once
// A GPU (or software) image owned by the renderer that made it.
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

struct SDL_Texture;

namespace engine {

class Texture : public Ref {
public:
    // Takes ownership of the SDL texture.
    Texture(SDL_Texture* texture, int widthPixels, int heightPixels);
    ~Texture() override;

    SDL_Texture* sdl() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }

private:
    SDL_Texture* texture_;
    int width_;
    int height_;
};

// Loads images once per path. A missing or broken image logs
// "Texture load failed: <path> (<reason>)" and gives null.
class TextureCache {
public:
    static TextureCache& instance();
    Texture* addImage(const std::string& path);  // asset name or full path
    void removeAll();
    std::size_t count() const;
};

}  // namespace engine
