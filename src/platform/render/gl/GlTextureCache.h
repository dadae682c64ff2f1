// GPU copies of the images in use.
#pragma once

#include "platform/render/Image.h"
#include "platform/render/RenderSettings.h"

#include <map>
#include <memory>

namespace tf {

// GPU copies of the images in use: uploaded on first use, again when an image's revision
// changes, dropped once the image is gone. Also owns the two ways of sampling them: the 3D
// scene's (mipmapped, tiling, with the texture limit and anisotropic filtering of the
// settings) and the overlay's (plain, clamped).
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // Nothing given: plain white, so untextured surfaces show their colour.
    unsigned get(const std::shared_ptr<const Image>& image);
    // The bump map of a surface that has none: points straight out.
    unsigned flatNormal() const { return flatNormal_; }
    unsigned sceneSampler() const { return sceneSampler_; }
    unsigned overlaySampler() const { return overlaySampler_; }

    void applySettings(const RenderSettings& settings);
    bool anisotropicOffered() const { return maxAnisotropy_ > 1.0f; }
    void sweep();

private:
    struct Entry {
        std::weak_ptr<const Image> source;
        unsigned texture = 0;
        unsigned revision = 0;
    };
    static unsigned makeTexture();
    static void fill(unsigned texture, int width, int height, const unsigned char* rgba);

    std::map<const Image*, Entry> entries_;
    unsigned white_ = 0;
    unsigned flatNormal_ = 0;
    unsigned sceneSampler_ = 0;
    unsigned overlaySampler_ = 0;
    float maxAnisotropy_ = 1.0f;
};

} // namespace tf
