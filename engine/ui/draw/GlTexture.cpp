/*
 * Uploads RGBA pixels into a GL texture and owns its id. Moving hands the id over and leaves the
 * source at zero, which the destructor skips, so one object deletes each texture. Creation and
 * deletion both need a current GL context.
 */
#include "engine/ui/draw/GlTexture.h"

#include <GL/glew.h>

#include <utility>

namespace engine {

GlTexture::GlTexture(const uint8_t* rgba, int width, int height) : width_(width), height_(height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Unpack state is global to the context, so a row length left by other code would skew this
    // tightly packed upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glBindTexture(GL_TEXTURE_2D, 0);
    id_ = id;
}

GlTexture::~GlTexture() {
    if (id_) {
        const GLuint id = id_;
        glDeleteTextures(1, &id);
    }
}

GlTexture::GlTexture(GlTexture&& o) noexcept
    : id_(std::exchange(o.id_, 0)), width_(std::exchange(o.width_, 0)), height_(std::exchange(o.height_, 0)) {}

GlTexture& GlTexture::operator=(GlTexture&& o) noexcept {
    if (this != &o) {
        // Takes the old id, so that texture is deleted when this scope ends.
        GlTexture gone(std::move(*this));
        id_ = std::exchange(o.id_, 0);
        width_ = std::exchange(o.width_, 0);
        height_ = std::exchange(o.height_, 0);
    }
    return *this;
}

}  // namespace engine
