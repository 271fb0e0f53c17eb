/*
 * Scene drawing goes into renderbuffers that are rebuilt only when the requested size or sample
 * count changes, and is then blitted to the default framebuffer. Bind has to succeed before
 * CopyToWindow, which reads the buffers and the size that Bind left behind. One failure sets
 * failed_ for the object's lifetime, so later Bind calls return false at once and leave the
 * current binding alone. The GL context must still be current when the object is destroyed.
 */
#include "engine/render/GlSceneTarget.h"

#include <GL/glew.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MemoryLedger.h"

namespace engine {

GlSceneTarget::~GlSceneTarget() {
    Release(drawn_);
    Release(resolved_);
}

// Resetting the names to 0 makes a second Release do nothing, so it can also follow a Make that
// failed.
void GlSceneTarget::Release(Buffers& b) {
    if (b.fbo) glDeleteFramebuffers(1, &b.fbo);
    if (b.color) glDeleteRenderbuffers(1, &b.color);
    if (b.depth) glDeleteRenderbuffers(1, &b.depth);
    b = {};
}

// Leaves the new framebuffer bound. When it is incomplete, the names stay in `b` for the caller to
// release. A sample count of 0 gives ordinary single-sampled storage.
bool GlSceneTarget::Make(Buffers& b, int width, int height, int samples, bool withDepth) {
    glGenFramebuffers(1, &b.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, b.fbo);
    glGenRenderbuffers(1, &b.color);
    glBindRenderbuffer(GL_RENDERBUFFER, b.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, b.color);
    if (withDepth) {
        glGenRenderbuffers(1, &b.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, b.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, b.depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool GlSceneTarget::Bind(int width, int height, int samples) {
    if (failed_) return false;
    if (width != width_ || height != height_ || samples != samples_) {
        Release(drawn_);
        Release(resolved_);
        width_ = width;
        height_ = height;
        samples_ = samples;
        bool ok = Make(drawn_, width, height, samples, true);
        if (ok && samples > 0) ok = Make(resolved_, width, height, 0, false);
        // Colour and depth-stencil, 4 bytes each a sample, and the resolved colour.
        const size_t pixels = static_cast<size_t>(width) * height;
        // For 1280 x 720 with 4 samples this is 921600 * 8 * 4 + 921600 * 4 = 33177600 bytes in 3
        // buffers.
        MemoryLedger::Set("3D view offscreen buffers",
                          ok ? pixels * 8 * std::max(1, samples) + (samples > 0 ? pixels * 4 : 0) : 0,
                          ok ? (samples > 0 ? 3 : 2) : 0);
        if (!ok) {
            log::Warning("The 3D view cannot be drawn offscreen here; it is drawn at the window's size instead");
            Release(drawn_);
            Release(resolved_);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            failed_ = true;
            return false;
        }
    }
    // Make leaves the last framebuffer it built bound, which may be resolved_, so drawn_ is bound
    // again here.
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.fbo);
    return true;
}

void GlSceneTarget::CopyToWindow(int windowWidth, int windowHeight) {
    GLuint source = drawn_.fbo;
    if (samples_ > 0) {
        // A multisampled picture resolves only at its own size.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.fbo);
        const bool sameSize = width_ == windowWidth && height_ == windowHeight;
        // Differing sizes take two steps: 960 x 540 resolves one to one into resolved_, and the
        // linear blit below stretches that to 1280 x 720.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sameSize ? 0 : resolved_.fbo);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        if (sameSize) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return;
        }
        source = resolved_.fbo;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
