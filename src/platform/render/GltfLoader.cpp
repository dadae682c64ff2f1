// glTF 2.0 through tinygltf: nodes, meshes, materials, skins and clips, turned into a model asset.
#include "platform/render/GltfLoader.h"

#include "platform/core/SceneManager.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

namespace tf {

namespace {

// The model's faults, thrown as one LoadError naming the file.
struct Fault {
    std::string what;
};

[[noreturn]] void fault(const std::string& what) { throw Fault{what}; }

// glTF is right-handed, this game left-handed: x flips, and with it every triangle's winding.
glm::vec3 mirrored(glm::vec3 v) { return {-v.x, v.y, v.z}; }
glm::quat mirrored(glm::quat q) { return {q.w, q.x, -q.y, -q.z}; }
glm::mat4 mirrored(const glm::mat4& m) {
    glm::mat4 out = m;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if ((c == 0) != (r == 0)) out[c][r] = -m[c][r];
    return out;
}

// Reads any accessor as floats, N per element, normalised integers scaled to 0..1 (or -1..1).
class AccessorReader {
public:
    explicit AccessorReader(const tinygltf::Model& model) : model_(model) {}

    template <int N>
    std::vector<glm::vec<N, float>> floats(int index, const char* what) const {
        const tinygltf::Accessor& accessor = at(index, what);
        if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != N)
            fault(std::string(what) + " has " + std::to_string(tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type))) +
                  " components, not " + std::to_string(N));
        std::vector<glm::vec<N, float>> out(accessor.count);
        walk(accessor, what, [&](std::size_t i, const unsigned char* element) {
            for (int c = 0; c < N; ++c) out[i][c] = component(element, accessor, c);
        });
        return out;
    }

    std::vector<glm::mat4> matrices(int index, const char* what) const {
        const tinygltf::Accessor& accessor = at(index, what);
        if (accessor.type != TINYGLTF_TYPE_MAT4) fault(std::string(what) + " must be 4x4 matrices");
        std::vector<glm::mat4> out(accessor.count);
        walk(accessor, what, [&](std::size_t i, const unsigned char* element) {
            for (int c = 0; c < 16; ++c) out[i][c / 4][c % 4] = component(element, accessor, c);
        });
        return out;
    }

    std::vector<std::uint32_t> integers(int index, const char* what) const {
        const tinygltf::Accessor& accessor = at(index, what);
        std::vector<std::uint32_t> out(accessor.count * static_cast<std::size_t>(tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type))));
        const int per = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        walk(accessor, what, [&](std::size_t i, const unsigned char* element) {
            for (int c = 0; c < per; ++c) out[i * static_cast<std::size_t>(per) + static_cast<std::size_t>(c)] = integer(element, accessor, c, what);
        });
        return out;
    }

private:
    const tinygltf::Accessor& at(int index, const char* what) const {
        if (index < 0 || static_cast<std::size_t>(index) >= model_.accessors.size()) fault(std::string(what) + " names a missing accessor");
        const tinygltf::Accessor& accessor = model_.accessors[static_cast<std::size_t>(index)];
        if (accessor.sparse.isSparse) fault(std::string(what) + " is a sparse accessor");
        return accessor;
    }

    template <class Fn>
    void walk(const tinygltf::Accessor& accessor, const char* what, Fn&& fn) const {
        if (accessor.bufferView < 0 || static_cast<std::size_t>(accessor.bufferView) >= model_.bufferViews.size())
            fault(std::string(what) + " has no buffer view");
        const tinygltf::BufferView& view = model_.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= model_.buffers.size()) fault(std::string(what) + " has no buffer");
        const tinygltf::Buffer& buffer = model_.buffers[static_cast<std::size_t>(view.buffer)];
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType)) *
                         tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        if (size <= 0) fault(std::string(what) + " has an unknown component type");
        const std::size_t stride = view.byteStride > 0 ? view.byteStride : static_cast<std::size_t>(size);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        const std::size_t end = accessor.count == 0 ? start : start + stride * (accessor.count - 1) + static_cast<std::size_t>(size);
        if (end > view.byteOffset + view.byteLength || end > buffer.data.size()) fault(std::string(what) + " reads past its buffer");
        for (std::size_t i = 0; i < accessor.count; ++i) fn(i, buffer.data.data() + start + i * stride);
    }

    static float component(const unsigned char* element, const tinygltf::Accessor& accessor, int c) {
        const auto read = [&](auto sample) {
            std::memcpy(&sample, element + static_cast<std::size_t>(c) * sizeof(sample), sizeof(sample));
            return sample;
        };
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return read(float{});
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return static_cast<float>(read(std::uint8_t{})) / (accessor.normalized ? 255.0f : 1.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return static_cast<float>(read(std::uint16_t{})) / (accessor.normalized ? 65535.0f : 1.0f);
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return accessor.normalized ? std::max(static_cast<float>(read(std::int8_t{})) / 127.0f, -1.0f) : static_cast<float>(read(std::int8_t{}));
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return accessor.normalized ? std::max(static_cast<float>(read(std::int16_t{})) / 32767.0f, -1.0f) : static_cast<float>(read(std::int16_t{}));
        default: fault("an accessor of floats holds an unusable component type");
        }
    }

    static std::uint32_t integer(const unsigned char* element, const tinygltf::Accessor& accessor, int c, const char* what) {
        const auto read = [&](auto sample) {
            std::memcpy(&sample, element + static_cast<std::size_t>(c) * sizeof(sample), sizeof(sample));
            return static_cast<std::uint32_t>(sample);
        };
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return read(std::uint8_t{});
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return read(std::uint16_t{});
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return read(std::uint32_t{});
        default: fault(std::string(what) + " must hold unsigned integers");
        }
    }

    const tinygltf::Model& model_;
};

// Builds the asset from a parsed file.
class ModelBuilder {
public:
    ModelBuilder(const tinygltf::Model& model, const std::string& path) : model_(model), read_(model), path_(path) {}

    std::shared_ptr<ModelAsset> build() {
        auto asset = std::make_shared<ModelAsset>();
        asset->path = path_;
        auto rig = std::make_shared<Rig>();
        placeNodes(*rig);
        for (std::size_t m = 0; m < model_.meshes.size(); ++m) asset->meshes.push_back(readMesh(m));
        std::vector<bool> isJoint(rig->nodes.size(), false);
        for (const tinygltf::Skin& skin : model_.skins) asset->skins.push_back(readSkin(skin, isJoint));
        asset->nodes.resize(rig->nodes.size());
        for (std::size_t n = 0; n < order_.size(); ++n) {
            const tinygltf::Node& node = model_.nodes[static_cast<std::size_t>(order_[n])];
            if (node.mesh >= static_cast<int>(model_.meshes.size())) fault("node \"" + node.name + "\" names a missing mesh");
            if (node.skin >= static_cast<int>(model_.skins.size())) fault("node \"" + node.name + "\" names a missing skin");
            asset->nodes[n] = {node.mesh, node.mesh >= 0 ? node.skin : -1};
        }
        for (const tinygltf::Animation& animation : model_.animations) rig->clips.push_back(readClip(animation));
        rig->posedNodes = nodesToPose(*rig, isJoint);
        asset->rig = std::move(rig);
        return asset;
    }

private:
    // Rig nodes in the default scene's tree order, parents first.
    void placeNodes(Rig& rig) {
        rigIndex_.assign(model_.nodes.size(), -1);
        if (model_.scenes.empty()) return;
        const std::size_t scene = model_.defaultScene >= 0 ? static_cast<std::size_t>(model_.defaultScene) : 0;
        if (scene >= model_.scenes.size()) fault("the default scene is missing");
        for (int root : model_.scenes[scene].nodes) place(rig, root, -1);
    }

    void place(Rig& rig, int gltfNode, int parent) {
        if (gltfNode < 0 || static_cast<std::size_t>(gltfNode) >= model_.nodes.size()) fault("the node tree names a missing node");
        if (rigIndex_[static_cast<std::size_t>(gltfNode)] >= 0) fault("a node sits twice in the node tree");
        const tinygltf::Node& node = model_.nodes[static_cast<std::size_t>(gltfNode)];
        const int index = static_cast<int>(rig.nodes.size());
        rigIndex_[static_cast<std::size_t>(gltfNode)] = index;
        order_.push_back(gltfNode);
        RigNode made;
        made.name = node.name.empty() ? "Node" + std::to_string(gltfNode) : node.name;
        made.parent = parent;
        made.rest = restPose(node);
        rig.nodes.push_back(std::move(made));
        for (int child : node.children) place(rig, child, index);
    }

    static NodePose restPose(const tinygltf::Node& node) {
        NodePose pose;
        if (node.matrix.size() == 16) {
            glm::mat4 m;
            for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
            m = mirrored(m);
            pose.translation = glm::vec3(m[3]);
            pose.scale = {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
            const glm::mat3 turn{glm::vec3(m[0]) / pose.scale.x, glm::vec3(m[1]) / pose.scale.y, glm::vec3(m[2]) / pose.scale.z};
            pose.rotation = glm::quat_cast(turn);
            return pose;
        }
        if (node.translation.size() == 3)
            pose.translation = mirrored(glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
        if (node.rotation.size() == 4)
            pose.rotation = mirrored(glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                               static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
        if (node.scale.size() == 3) pose.scale = glm::vec3(node.scale[0], node.scale[1], node.scale[2]);
        return pose;
    }

    std::vector<ModelPrimitive> readMesh(std::size_t m) {
        const tinygltf::Mesh& mesh = model_.meshes[m];
        std::vector<ModelPrimitive> primitives;
        for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
            const tinygltf::Primitive& primitive = mesh.primitives[p];
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) fault("mesh \"" + mesh.name + "\" has a primitive that is not triangles");
            ModelPrimitive made;
            made.mesh.path = path_ + "#" + (mesh.name.empty() ? "mesh" + std::to_string(m) : mesh.name) + "/" + std::to_string(p);
            made.mesh.asset = std::make_shared<MeshData>(readGeometry(primitive, mesh.name));
            made.material = material(primitive.material);
            primitives.push_back(std::move(made));
        }
        return primitives;
    }

    MeshData readGeometry(const tinygltf::Primitive& primitive, const std::string& meshName) {
        const auto attribute = [&](const char* name) {
            const auto it = primitive.attributes.find(name);
            return it == primitive.attributes.end() ? -1 : it->second;
        };
        const std::string what = "mesh \"" + meshName + "\"";
        MeshData data;
        const int position = attribute("POSITION");
        if (position < 0) fault(what + " has a primitive without positions");
        for (const glm::vec3& p : read_.floats<3>(position, "POSITION")) data.positions.push_back(mirrored(p));
        const std::size_t count = data.positions.size();
        const auto sameCount = [&](std::size_t n, const char* name) {
            if (n != count) fault(what + ": " + name + " and POSITION differ in count");
        };
        if (const int normal = attribute("NORMAL"); normal >= 0) {
            for (const glm::vec3& n : read_.floats<3>(normal, "NORMAL")) data.normals.push_back(mirrored(n));
            sameCount(data.normals.size(), "NORMAL");
        }
        if (const int uv = attribute("TEXCOORD_0"); uv >= 0) {
            data.uvs = read_.floats<2>(uv, "TEXCOORD_0");
            // glTF counts v down from the top of the image; this game counts it up from the bottom.
            for (glm::vec2& t : data.uvs) t.y = 1.0f - t.y;
            sameCount(data.uvs.size(), "TEXCOORD_0");
        }
        const int joints = attribute("JOINTS_0");
        const int weights = attribute("WEIGHTS_0");
        if ((joints < 0) != (weights < 0)) fault(what + " has JOINTS_0 without WEIGHTS_0 or the other way round");
        if (joints >= 0) readSkinWeights(data, read_.integers(joints, "JOINTS_0"), read_.floats<4>(weights, "WEIGHTS_0"), what);
        if (primitive.indices >= 0) {
            data.indices = read_.integers(primitive.indices, "indices");
        } else {
            data.indices.resize(count);
            for (std::size_t i = 0; i < count; ++i) data.indices[i] = static_cast<std::uint32_t>(i);
        }
        if (data.indices.size() % 3 != 0) fault(what + " has a triangle list cut short");
        for (std::uint32_t i : data.indices)
            if (i >= count) fault(what + " has an index past its vertices");
        // Mirrored, every triangle turns the other way round.
        for (std::size_t t = 0; t + 2 < data.indices.size(); t += 3) std::swap(data.indices[t + 1], data.indices[t + 2]);
        return data;
    }

    // Heaviest joint first, weights summing to 1: fewer bones per vertex keep the strongest.
    static void readSkinWeights(MeshData& data, const std::vector<std::uint32_t>& joints, const std::vector<glm::vec4>& weights,
                                const std::string& what) {
        const std::size_t count = data.positions.size();
        if (joints.size() != count * 4 || weights.size() != count) fault(what + ": JOINTS_0 and WEIGHTS_0 must give four per vertex");
        data.joints.resize(count);
        data.weights.resize(count);
        for (std::size_t v = 0; v < count; ++v) {
            std::array<std::pair<float, std::uint32_t>, 4> pairs{};
            for (int k = 0; k < 4; ++k) pairs[static_cast<std::size_t>(k)] = {weights[v][k], joints[v * 4 + static_cast<std::size_t>(k)]};
            std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            float total = 0.0f;
            for (const auto& [w, j] : pairs) total += w;
            if (total <= 0.0f) fault(what + " has a vertex that no joint holds");
            for (int k = 0; k < 4; ++k) {
                const auto& [w, j] = pairs[static_cast<std::size_t>(k)];
                if (j > 0xFFFF) fault(what + " names a joint past 65535");
                data.joints[v][k] = static_cast<std::uint16_t>(j);
                data.weights[v][k] = w / total;
            }
        }
    }

    AssetRef<Material> material(int index) {
        if (index < 0) return {}; // the plain white material
        if (static_cast<std::size_t>(index) >= model_.materials.size()) fault("a primitive names a missing material");
        auto& made = materials_[index];
        if (made.asset) return made;
        const tinygltf::Material& source = model_.materials[static_cast<std::size_t>(index)];
        auto material = std::make_shared<Material>();
        const std::vector<double>& base = source.pbrMetallicRoughness.baseColorFactor;
        // glTF factors are linear; this game's colours are stored for its gamma of 2.
        if (base.size() == 4)
            material->color = Color{std::sqrt(static_cast<float>(base[0])), std::sqrt(static_cast<float>(base[1])),
                                    std::sqrt(static_cast<float>(base[2])), static_cast<float>(base[3])};
        if (source.emissiveFactor.size() == 3)
            material->emission = Color{std::sqrt(static_cast<float>(source.emissiveFactor[0])), std::sqrt(static_cast<float>(source.emissiveFactor[1])),
                                       std::sqrt(static_cast<float>(source.emissiveFactor[2])), 1.0f};
        material->smoothness = std::clamp(1.0f - static_cast<float>(source.pbrMetallicRoughness.roughnessFactor), 0.0f, 1.0f);
        material->doubleSided = source.doubleSided;
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) material->mainTexture = image(texture);
        made.path = path_ + "#" + (source.name.empty() ? "material" + std::to_string(index) : source.name);
        made.asset = std::move(material);
        return made;
    }

    AssetRef<Image> image(int texture) {
        if (static_cast<std::size_t>(texture) >= model_.textures.size()) fault("a material names a missing texture");
        const int source = model_.textures[static_cast<std::size_t>(texture)].source;
        if (source < 0 || static_cast<std::size_t>(source) >= model_.images.size()) fault("a texture names a missing image");
        const tinygltf::Image& picture = model_.images[static_cast<std::size_t>(source)];
        if (picture.component != 4 || picture.bits != 8 || picture.image.empty()) fault("image \"" + picture.name + "\" is not 8-bit RGBA");
        AssetRef<Image> ref;
        ref.path = path_ + "#image" + std::to_string(source);
        auto pixels = std::make_shared<Image>();
        pixels->width = picture.width;
        pixels->height = picture.height;
        pixels->rgba.assign(picture.image.begin(), picture.image.end());
        ref.asset = std::move(pixels);
        return ref;
    }

    std::shared_ptr<const Skin> readSkin(const tinygltf::Skin& source, std::vector<bool>& isJoint) {
        auto skin = std::make_shared<Skin>();
        for (int joint : source.joints) {
            const int node = rigNode(joint, "skin \"" + source.name + "\"");
            skin->joints.push_back(node);
            isJoint[static_cast<std::size_t>(node)] = true;
        }
        if (source.inverseBindMatrices >= 0) {
            for (const glm::mat4& m : read_.matrices(source.inverseBindMatrices, "inverse bind matrices"))
                skin->inverseBind.push_back(mirrored(m));
            if (skin->inverseBind.size() != skin->joints.size())
                fault("skin \"" + source.name + "\" needs one inverse bind matrix per joint");
        } else {
            skin->inverseBind.assign(skin->joints.size(), glm::mat4(1.0f));
        }
        return skin;
    }

    int rigNode(int gltfNode, const std::string& what) const {
        if (gltfNode < 0 || static_cast<std::size_t>(gltfNode) >= rigIndex_.size() || rigIndex_[static_cast<std::size_t>(gltfNode)] < 0)
            fault(what + " names a node outside the scene");
        return rigIndex_[static_cast<std::size_t>(gltfNode)];
    }

    AnimationClip readClip(const tinygltf::Animation& animation) {
        AnimationClip clip;
        clip.name = animation.name.empty() ? "Clip" + std::to_string(animation_++) : animation.name;
        const std::string what = "clip \"" + clip.name + "\"";
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            if (source.target_path == "weights") continue; // morph targets are not drawn
            ClipChannel channel;
            channel.node = rigNode(source.target_node, what);
            if (source.sampler < 0 || static_cast<std::size_t>(source.sampler) >= animation.samplers.size()) fault(what + " names a missing sampler");
            const tinygltf::AnimationSampler& sampler = animation.samplers[static_cast<std::size_t>(source.sampler)];
            if (source.target_path == "translation") channel.path = ChannelPath::Translation;
            else if (source.target_path == "rotation") channel.path = ChannelPath::Rotation;
            else if (source.target_path == "scale") channel.path = ChannelPath::Scale;
            else fault(what + " moves an unknown property \"" + source.target_path + "\"");
            channel.interpolation = sampler.interpolation == "STEP" ? Interpolation::Step : Interpolation::Linear;
            for (const glm::vec1& t : read_.floats<1>(sampler.input, "animation input")) channel.times.push_back(t.x);
            if (!std::is_sorted(channel.times.begin(), channel.times.end())) fault(what + " has keyframe times out of order");
            std::vector<glm::vec4> values;
            if (channel.path == ChannelPath::Rotation) {
                for (const glm::vec4& q : read_.floats<4>(sampler.output, "animation output")) {
                    const glm::quat m = mirrored(glm::normalize(glm::quat(q.w, q.x, q.y, q.z)));
                    values.emplace_back(m.x, m.y, m.z, m.w);
                }
            } else {
                for (const glm::vec3& v : read_.floats<3>(sampler.output, "animation output"))
                    values.emplace_back(channel.path == ChannelPath::Translation ? mirrored(v) : v, 0.0f);
            }
            // Cubic splines keep their in- and out-tangents around each value: take the values.
            if (sampler.interpolation == "CUBICSPLINE") {
                std::vector<glm::vec4> points;
                for (std::size_t i = 1; i < values.size(); i += 3) points.push_back(values[i]);
                values = std::move(points);
            }
            if (values.size() != channel.times.size() || values.empty()) fault(what + " has as many keyframe times as values");
            channel.values = std::move(values);
            clip.length = std::max(clip.length, channel.times.back());
            clip.channels.push_back(std::move(channel));
        }
        return clip;
    }

    const tinygltf::Model& model_;
    AccessorReader read_;
    std::string path_;
    std::vector<int> rigIndex_; // glTF node -> rig node
    std::vector<int> order_;    // rig node -> glTF node
    std::map<int, AssetRef<Material>> materials_;
    int animation_ = 0;
};

std::string firstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

} // namespace

std::shared_ptr<ModelAsset> loadGltf(const std::string& assetPath, const std::string& fullPath) {
    tinygltf::TinyGLTF parser;
    tinygltf::Model model;
    std::string error, warning;
    const bool binary = assetPath.ends_with(".glb");
    if (!binary && !assetPath.ends_with(".gltf")) throw LoadError(assetPath + ": a model must be a .gltf or .glb file");
    const bool read = binary ? parser.LoadBinaryFromFile(&model, &error, &warning, fullPath)
                             : parser.LoadASCIIFromFile(&model, &error, &warning, fullPath);
    if (!read) throw LoadError(assetPath + ": " + (error.empty() ? std::string("cannot be read") : firstLine(error)));
    try {
        return ModelBuilder(model, assetPath).build();
    } catch (const Fault& f) {
        throw LoadError(assetPath + ": " + f.what);
    }
}

} // namespace tf
