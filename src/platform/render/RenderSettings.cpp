// What the player may tune about drawing.
#include "platform/render/RenderSettings.h"

#include <array>

namespace tf {

namespace {

// The table rows fill these fields by position, so moving a field means reordering the rows too.
struct QualityPreset {
    std::string_view name;
    int antiAliasing;
    int textureLimit;
    AnisotropicFiltering anisotropic;
    float shadowDistance;
    int shadowCascades;
};

// From cheapest to finest. Multisampling costs software GPUs dearly, so only "high" asks for it.
constexpr std::array<QualityPreset, RenderSettings::kQualityPresets> kPresets{{
    {"lowest", 0, 1, AnisotropicFiltering::off, 0.0f, 1},
    {"low", 0, 0, AnisotropicFiltering::off, 30.0f, 1},
    {"medium", 0, 0, AnisotropicFiltering::on, 60.0f, 2},
    {"high", 4, 0, AnisotropicFiltering::on, 100.0f, 4},
}};

} // namespace

std::string_view RenderSettings::qualityName(int level) {
    return level >= 0 && level < kQualityPresets ? kPresets[static_cast<std::size_t>(level)].name : std::string_view{};
}

void RenderSettings::setQualityLevel(int level) {
    // Stored before the range check, so qualityLevel() reports even a level such as 7.
    qualityLevel_ = level;
    if (level < 0 || level >= kQualityPresets) return;
    const QualityPreset& p = kPresets[static_cast<std::size_t>(level)];
    // Overwrites whatever was set for these five one by one.
    antiAliasing_ = p.antiAliasing;
    textureLimit_ = p.textureLimit;
    anisotropic_ = p.anisotropic;
    shadowDistance_ = p.shadowDistance;
    shadowCascades_ = p.shadowCascades;
}

} // namespace tf
