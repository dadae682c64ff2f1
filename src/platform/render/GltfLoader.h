// Reads glTF 2.0 model files (.gltf with its buffers, or .glb) into model assets.
#pragma once

#include "platform/render/ModelAsset.h"

#include <memory>
#include <string>

namespace tf {

// Throws LoadError naming the asset path, with the first fault found, when the file is broken
// or holds what the game cannot draw. Models come in as this game's left-handed space sees
// them: x is mirrored, so a model's left stays its left.
std::shared_ptr<ModelAsset> loadGltf(const std::string& assetPath, const std::string& fullPath);

} // namespace tf
