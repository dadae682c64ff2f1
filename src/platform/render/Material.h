#pragma once

#include "platform/core/Color.h"
#include "platform/render/Image.h"
#include "platform/scene/Assets.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace tf {

template <class Owner>
class Reflector;

// How a surface looks. Shared as a JSON asset under materials/; a renderer that changes one
// works on its own copy (see MeshRenderer::material()).
struct Material {
    Color color;
    AssetRef<Image> mainTexture;
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    AssetRef<Image> bumpMap;
    glm::vec2 bumpMapOffset{0.0f};
    glm::vec2 bumpMapScale{1.0f};
    float bumpStrength = 1.0f;
    Color emission{0.0f, 0.0f, 0.0f, 1.0f};
    float smoothness = 0.2f; // 0 matte .. 1 glossy
    bool unlit = false;      // sprites and flat panels ignore the lights
    bool doubleSided = false; // both faces drawn and lit (a flag's cloth)

    static void reflect(Reflector<Material>& r);

    // Drawn blended, after everything opaque.
    bool transparent() const { return color.a < 1.0f; }

    // Texture properties by the names the games use, "_MainTex" and "_BumpMap"; other names
    // change nothing and read as no offset and no tiling.
    void setTextureOffset(std::string_view property, glm::vec2 offset);
    void setTextureScale(std::string_view property, glm::vec2 scale);
    glm::vec2 textureOffset(std::string_view property) const;
    glm::vec2 textureScale(std::string_view property) const;
};

// Registers materials with the asset registry: "materials/player.json".
void addMaterialKind(Assets& assets);

} // namespace tf
