#pragma once
// Draws in design coordinates onto an SDL renderer (a window's or a software
// renderer on a surface: the same code either way). Nodes hand it their
// node-to-design transform; it maps design space to pixels through the View.
#include "engine/base/Types.h"
#include "engine/render/View.h"

struct SDL_Renderer;

namespace engine {

class Texture;

class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);  // does not take ownership
    static Renderer* current();                 // the renderer of the running director, or null
    static void setCurrent(Renderer* renderer);

    SDL_Renderer* sdl() const { return renderer_; }
    void setView(const View& view) { view_ = view; }
    const View& view() const { return view_; }

    // Clears the whole output (letterbox included) and starts a frame.
    void beginFrame(Color4B clear = Color4B(0, 0, 0, 255));
    void endFrame();

    // Draws `region` (texture pixels, origin top left) as a quad of `quad`
    // design units whose bottom-left corner is node-space (0,0), mapped by
    // `toDesign`. Colour and alpha modulate the texture.
    void drawTexture(Texture* texture, const Rect& region, Size quad, const AffineTransform& toDesign,
                     Color4B color);
    // A filled rectangle of `size` at node-space (0,0) (rotation is ignored for fills).
    void drawRect(Size size, const AffineTransform& toDesign, Color4B color);
    // A line between two design-space points.
    void drawLine(Vec2 from, Vec2 to, Color4B color, float width = 1);

    // Clipping in design space; nested clips intersect.
    void pushClip(const Rect& designRect);
    void popClip();

    int drawCalls() const { return drawCalls_; }

private:
    void applyClip();
    SDL_Renderer* renderer_;
    View view_;
    int drawCalls_ = 0;
    struct ClipRect {
        int x, y, w, h;
    };
    ClipRect clips_[32];
    int clipDepth_ = 0;
};

}  // namespace engine
