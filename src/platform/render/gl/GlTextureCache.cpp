// GPU copies of the images in use.
#include "platform/render/gl/GlTextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace tf {

GlTextureCache::GlTextureCache() {
    const unsigned char white[4] = {255, 255, 255, 255};
    // Stretched from 0..255 to -1..1, as is usual for normal maps, this is very nearly (0, 0, 1).
    const unsigned char straightOut[4] = {128, 128, 255, 255};
    fill(white_ = makeTexture(), 1, 1, white);
    fill(flatNormal_ = makeTexture(), 1, 1, straightOut);

    // A bound sampler overrides the texture's own filtering and wrapping, so one texture can serve
    // both the scene and the overlay.
    glGenSamplers(1, &sceneSampler_);
    glSamplerParameteri(sceneSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(sceneSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sceneSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sceneSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glGenSamplers(1, &overlaySampler_);
    glSamplerParameteri(overlaySampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(overlaySampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(overlaySampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(overlaySampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // Without the extension the maximum stays 1, and applySettings leaves anisotropy alone.
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
        epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy_);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture);
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &flatNormal_);
    glDeleteSamplers(1, &sceneSampler_);
    glDeleteSamplers(1, &overlaySampler_);
}

unsigned GlTextureCache::makeTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    return texture;
}

void GlTextureCache::fill(unsigned texture, int width, int height, const unsigned char* rgba) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up as they are, top row first: the shaders read v accordingly.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Made again with each upload, or the smaller levels would still show the old pixels.
    glGenerateMipmap(GL_TEXTURE_2D);
}

unsigned GlTextureCache::get(const std::shared_ptr<const Image>& image) {
    // An image with no area also gives white and gets no entry.
    if (!image || image->width <= 0 || image->height <= 0) return white_;
    Entry& entry = entries_[image.get()];
    // An address can be reused by a new image, so the key alone does not prove a match.
    const bool sameImage = entry.source.lock() == image;
    if (!sameImage || entry.revision != image->revision) {
        // A changed image is uploaded into its existing texture, so its name stays the same.
        if (entry.texture == 0) entry.texture = makeTexture();
        fill(entry.texture, image->width, image->height, image->rgba.data());
        entry.source = image;
        entry.revision = image->revision;
    }
    return entry.texture;
}

void GlTextureCache::applySettings(const RenderSettings& settings) {
    // The limit skips the finest mip levels: 1 samples half size, 2 a quarter.
    glSamplerParameterf(sceneSampler_, GL_TEXTURE_MIN_LOD, static_cast<float>(std::max(0, settings.textureLimit())));
    if (maxAnisotropy_ > 1.0f) {
        const AnisotropicFiltering mode = settings.anisotropicFiltering();
        // Forced filtering on a driver that allows 8 gives 8, not 16.
        const float wanted = mode == AnisotropicFiltering::forcedOn ? 16.0f : mode == AnisotropicFiltering::on ? 4.0f : 1.0f;
        glSamplerParameterf(sceneSampler_, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::min(wanted, maxAnisotropy_));
    }
}

void GlTextureCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace tf
