#pragma once
// Draws in design coordinates onto an SDL renderer (a window's or a software
// renderer on a surface: the same code either way). Nodes hand it their
// node-to-design transform; it maps design space to pixels through the View.
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/View.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SoftwareBlend;
class Texture;

class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);  // does not take ownership
    // Frees the textures made on this SDL renderer and empties the texture
    // cache; destroy the Renderer before the SDL renderer itself.
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* current();  // the renderer of the running director, or null
    static void setCurrent(Renderer* renderer);

    SDL_Renderer* sdl() const { return renderer_; }
    // The ARGB8888 surface a software renderer draws into (null: none, or not
    // known). Given it, tinted and faded images are blended into it directly,
    // with pixels identical to SDL's and many times faster; those blends and
    // opaque fills are queued until flush() or the next SDL draw.
    void setSoftwareTarget(SDL_Surface* surface);
    void setView(const View& view) { view_ = view; }
    const View& view() const { return view_; }

    // Clears the whole output (letterbox included) and starts a frame. When
    // the output size changed (a resized window), the view follows it,
    // keeping its design size. The letterbox stays black whatever `clear` is;
    // nothing drawn during the frame reaches it.
    void beginFrame(Color4B clear = Color4B(0, 0, 0, 255));
    // Executes the queued drawing (pixels can be read now) without presenting.
    void flush();
    // Flushes and presents the frame.
    void endFrame();

    // Draws `region` (texture pixels, origin top left; an empty region means
    // the whole texture) as a quad of `quad` design units whose bottom-left
    // corner is node-space (0,0), mapped by `toDesign`. Colour and alpha
    // modulate the texture. The transform is drawn as position, scale and
    // rotation; a negative scale flips the image; skew is not supported.
    void drawTexture(Texture* texture, const Rect& region, Size quad, const AffineTransform& toDesign,
                     Color4B color);
    // Whether drawTexture would put any pixel of such a quad on the output
    // now (false outside the clip): lets a node skip costly preparation, such
    // as rendering text, for a draw that would be dropped.
    bool wouldShow(Size quad, const AffineTransform& toDesign) const;
    // A filled rectangle of `size` at node-space (0,0) (rotation is ignored
    // for fills: the transformed corners' bounding box is filled).
    void drawRect(Size size, const AffineTransform& toDesign, Color4B color);
    // A line between two design-space points; `width` is in design units.
    void drawLine(Vec2 from, Vec2 to, Color4B color, float width = 1);

    // Clipping in design space; nested clips intersect. Unbalanced pops are
    // logged and ignored.
    void pushClip(const Rect& designRect);
    void popClip();
    int clipDepth() const { return static_cast<int>(clips_.size()); }

    int drawCalls() const { return drawCalls_; }
    // Of those, the ones blended into the software target here, not by SDL.
    int blendedDraws() const { return blendedDraws_; }

private:
    struct ClipRect {
        int x, y, w, h;
    };
    ClipRect viewportClip() const;
    // The clip in force: the innermost pushed one, else the viewport.
    ClipRect activeClip() const;
    // Whether the pixel box around `corners` overlaps the active clip.
    bool touchesClip(std::initializer_list<Vec2> corners) const;
    void applyClip();
    // Runs the software target's queued draws: before SDL draws or the
    // output is read.
    void settle();
    // False while the active clip is empty: nothing may be drawn.
    bool canDraw() const { return !clipEmpty_; }

    SDL_Renderer* renderer_;
    std::unique_ptr<SoftwareBlend> blend_;
    View view_;
    int drawCalls_ = 0;
    int blendedDraws_ = 0;
    std::vector<ClipRect> clips_;
    bool clipEmpty_ = false;
};

}  // namespace engine
