#include "platform/render/Material.h"

#include "platform/core/EntityBatch.h"
#include "platform/scene/AssetCodec.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

namespace {

constexpr std::string_view kMainTexture = "_MainTex";
constexpr std::string_view kBumpMap = "_BumpMap";

// The reflection table, built once: the file reader walks it by field name.
const TypeInfo& materialTable() {
    // A function-local static is initialised on first use and exactly once, even with several
    // threads, so the returned reference stays valid.
    static const TypeInfo table = [] {
        TypeInfo info;
        info.name = "Material";
        Reflector<Material> r(info);
        Material::reflect(r);
        return info;
    }();
    return table;
}

std::shared_ptr<Material> readMaterial(Assets& assets, const std::string& path) {
    Json json;
    try {
        json = Json::parse(readTextFile(assets.fullPath(path)));
    } catch (const Json::parse_error& e) {
        // The parser's message does not name the file, so the path goes in front.
        throw LoadError(path + ": " + e.what());
    }
    // The context's constructor takes a batch; this function puts no entities in it.
    EntityBatch unused(assets.runtime());
    ReadContext ctx(assets.runtime(), unused, path);
    if (!json.is_object()) ctx.fail("expected an object of material fields");
    // Keys absent from the file keep the struct's defaults: an empty object gives smoothness 0.2
    // and bumpStrength 1.
    auto material = std::make_shared<Material>();
    const TypeInfo& table = materialTable();
    for (const auto& [key, value] : json.items()) {
        PathSegment segment(ctx, key);
        const FieldInfo* field = table.field(key);
        if (!field) ctx.fail("unknown field of Material");
        field->read(material.get(), value, ctx);
    }
    return material;
}

} // namespace

void Material::reflect(Reflector<Material>& r) {
    r.field("color", &Material::color)
        .field("mainTexture", &Material::mainTexture)
        .field("mainTextureOffset", &Material::mainTextureOffset)
        .field("mainTextureScale", &Material::mainTextureScale)
        .field("bumpMap", &Material::bumpMap)
        .field("bumpMapOffset", &Material::bumpMapOffset)
        .field("bumpMapScale", &Material::bumpMapScale)
        .field("bumpStrength", &Material::bumpStrength)
        .field("emission", &Material::emission)
        .field("smoothness", &Material::smoothness)
        .field("unlit", &Material::unlit)
        .field("doubleSided", &Material::doubleSided);
}

void Material::setTextureOffset(std::string_view property, glm::vec2 offset) {
    if (property == kMainTexture) mainTextureOffset = offset;
    if (property == kBumpMap) bumpMapOffset = offset;
}

void Material::setTextureScale(std::string_view property, glm::vec2 scale) {
    if (property == kMainTexture) mainTextureScale = scale;
    if (property == kBumpMap) bumpMapScale = scale;
}

glm::vec2 Material::textureOffset(std::string_view property) const {
    if (property == kMainTexture) return mainTextureOffset;
    if (property == kBumpMap) return bumpMapOffset;
    return glm::vec2(0.0f);
}

glm::vec2 Material::textureScale(std::string_view property) const {
    if (property == kMainTexture) return mainTextureScale;
    if (property == kBumpMap) return bumpMapScale;
    return glm::vec2(1.0f);
}

void addMaterialKind(Assets& assets) { assets.addKind<Material>(readMaterial); }

} // namespace tf
