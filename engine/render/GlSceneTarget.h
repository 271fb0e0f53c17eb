#pragma once
// Where the 3D view is drawn when it is not drawn straight into the window: an offscreen
// framebuffer at a fraction of the window's size and/or multisampled, copied (resolved and
// scaled) into the window afterwards. Needs a current GL 3.3 context.
namespace engine {

class GlSceneTarget {
public:
    GlSceneTarget() = default;
    ~GlSceneTarget();
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;

    // Makes the target `width` x `height` pixels with `samples` (0 = none) and binds it for
    // drawing. False when the driver cannot make it (then draw into the window instead).
    bool Bind(int width, int height, int samples);
    // Copies what was drawn into the window's framebuffer, stretched to `windowWidth` x
    // `windowHeight`, and leaves the window's framebuffer bound.
    void CopyToWindow(int windowWidth, int windowHeight);

    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Buffers {
        unsigned fbo = 0, color = 0, depth = 0;
    };
    bool Make(Buffers& b, int width, int height, int samples, bool withDepth);
    void Release(Buffers& b);

    Buffers drawn_;     // drawn into (multisampled when samples > 0)
    Buffers resolved_;  // single-sampled copy, only when a multisampled picture is also scaled
    int width_ = 0, height_ = 0, samples_ = -1;
    bool failed_ = false;
};

}  // namespace engine
