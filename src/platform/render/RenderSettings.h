#pragma once

#include "platform/core/Color.h"
#include "platform/core/Service.h"

#include <string_view>

namespace tf {

enum class AnisotropicFiltering { off, on, forcedOn };
enum class ShadowProjection { closeFit, stableFit };

// What the player may tune about drawing. Exists headless too, so the settings menu works the
// same everywhere; the renderer reads it every frame and applies what it can. Values are kept
// exactly as given, even ones the renderer cannot honour.
class RenderSettings : public Service {
public:
    static constexpr int kQualityPresets = 4;
    static constexpr int kDefaultQuality = 2;

    RenderSettings() { setQualityLevel(kDefaultQuality); }

    static std::string_view qualityName(int level); // "" outside the presets

    int qualityLevel() const { return qualityLevel_; }
    // Applies the preset's multisampling, texture limit, anisotropic filtering and shadows;
    // a level outside the presets is kept and changes nothing else.
    void setQualityLevel(int level);

    int antiAliasing() const { return antiAliasing_; } // samples: 0, 2, 4 or 8
    void setAntiAliasing(int samples) { antiAliasing_ = samples; }
    int vSyncCount() const { return vSyncCount_; } // 0 off, 1 every refresh, 2 every other
    void setVSyncCount(int count) { vSyncCount_ = count; }
    int textureLimit() const { return textureLimit_; } // 0 full size, 1 half, 2 quarter...
    void setTextureLimit(int limit) { textureLimit_ = limit; }
    int bonesPerVertex() const { return bonesPerVertex_; } // 1, 2 or 4 joints bend a skinned vertex
    void setBonesPerVertex(int bones) { bonesPerVertex_ = bones; }
    AnisotropicFiltering anisotropicFiltering() const { return anisotropic_; }
    void setAnisotropicFiltering(AnisotropicFiltering mode) { anisotropic_ = mode; }
    float shadowDistance() const { return shadowDistance_; } // 0: no shadows
    void setShadowDistance(float distance) { shadowDistance_ = distance; }
    int shadowCascades() const { return shadowCascades_; } // 0 or 1: one map; 2; 4
    void setShadowCascades(int cascades) { shadowCascades_ = cascades; }
    ShadowProjection shadowProjection() const { return shadowProjection_; }
    void setShadowProjection(ShadowProjection projection) { shadowProjection_ = projection; }
    Color ambientLight() const { return ambientLight_; }
    void setAmbientLight(const Color& color) { ambientLight_ = color; }

private:
    int qualityLevel_ = 0;
    int antiAliasing_ = 0;
    int vSyncCount_ = 1;
    int textureLimit_ = 0;
    int bonesPerVertex_ = 2;
    AnisotropicFiltering anisotropic_ = AnisotropicFiltering::on;
    float shadowDistance_ = 60.0f;
    int shadowCascades_ = 2;
    ShadowProjection shadowProjection_ = ShadowProjection::stableFit;
    Color ambientLight_{0.4f, 0.42f, 0.46f, 1.0f};
};

} // namespace tf
