#pragma once
// A GPU (or software) image owned by the renderer that made it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class RotatedImages;

class Texture : public Ref {
public:
    // Gives the texture's pixels again (a new surface the caller frees, or
    // null), for when the render device loses them.
    using Remake = std::function<SDL_Surface*()>;

    // Takes ownership of the SDL texture. `owner` is the SDL renderer that made
    // it (null: the current Renderer's); its textures die with it.
    Texture(SDL_Texture* texture, int widthPixels, int heightPixels, SDL_Renderer* owner = nullptr);
    ~Texture() override;

    // A blended texture made from `surface` on the current Renderer; null (and
    // a log line naming `what`) when there is no renderer or SDL refuses.
    // The pixels are kept as 32-bit ARGB, the layout the software renderer
    // draws fastest.
    static Texture* fromSurface(SDL_Surface* surface, const std::string& what, Remake remake = {});

    // Destroys the SDL side of every live texture made by `owner`, before that
    // renderer is destroyed. The Texture objects stay valid but draw nothing.
    static void releaseAllOf(SDL_Renderer* owner);
    // Makes the SDL side of every live texture of `owner` anew from its
    // pixels' source, in place, after the render device lost them (a phone
    // coming back from the background); the nodes holding them draw on as
    // before. Returns how many could not be remade (no source, or it failed).
    static int rebuildAllOf(SDL_Renderer* owner);

    // Null once the owning renderer has gone away.
    SDL_Texture* sdl() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    // Every pixel fully opaque, so an unfaded draw may copy instead of blend.
    bool isOpaque() const { return opaque_; }

    // On a software renderer, a copy of the pixels (ARGB8888, `width` to a
    // row) that tinted draws blend from directly; empty elsewhere.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    // Turned copies of those pixels, made on demand.
    RotatedImages& rotations();

private:
    SDL_Texture* texture_;
    int width_;
    int height_;
    SDL_Renderer* owner_;
    bool opaque_ = false;
    std::vector<std::uint32_t> pixels_;
    Remake remake_;
    std::unique_ptr<RotatedImages> rotations_;
};

// Loads images once per path, from disk or from a preload. A missing or broken image logs
// "Texture load failed: <path> (<reason>)" and gives null.
class TextureCache {
public:
    static TextureCache& instance();
    // The cache keeps its own reference; retain the texture to keep it past removeAll().
    Texture* addImage(const std::string& path);  // asset name or full path
    // Starts decoding an image a screen will want soon on a worker thread, so
    // that addImage later only makes the texture. Nothing happens for an
    // image already cached or on its way; a bad file is reported by addImage.
    void preload(const std::string& path);
    // Makes the texture of a preloaded image whose decode has finished, so
    // the screen that shows it finds it cached; for idle frames, one a frame
    // (a large one costs a good share of a frame). Never waits: false when
    // the decode is not done, failed (addImage reports it) or was not asked for.
    bool makePreloaded(const std::string& path);
    // Whether `path` is preloaded and not made into a texture yet.
    bool isPreloading(const std::string& path) const;
    // Waits for the preloads under way and frees what nobody took, the
    // textures made from them ahead included.
    void dropPreloads();
    // Also drops the preloads.
    void removeAll();
    std::size_t count() const;
    bool isCached(const std::string& path) const;
};

}  // namespace engine
