// Loads and caches the files under the assets folder, by kind.
#pragma once

#include "platform/core/SceneManager.h"
#include "platform/core/Service.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace tf {

class Runtime;

// Loads and caches the files under the assets folder by kind (templates, materials, meshes,
// textures, clips, fonts...). Modules add their own kinds at start-up.
class Assets : public Service {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(Assets& assets, const std::string& path)>;

    Assets(Runtime& runtime, std::string root) : runtime_(runtime), root_(std::move(root)) {}

    Runtime& runtime() const { return runtime_; }
    const std::string& root() const { return root_; }
    // The file behind an asset path; throws LoadError for paths that would leave the folder.
    std::string fullPath(const std::string& path) const;

    template <class T>
    void addKind(Loader<T> loader) {
        loaders_[typeid(T)] = [loader = std::move(loader)](Assets& a, const std::string& p) -> std::shared_ptr<void> {
            return loader(a, p);
        };
    }

    // Throws LoadError naming the path when the kind is unknown or the file cannot be read.
    template <class T>
    std::shared_ptr<const T> load(const std::string& path) {
        return std::static_pointer_cast<const T>(loadErased(typeid(T), path));
    }

private:
    std::shared_ptr<void> loadErased(std::type_index kind, const std::string& path);

    Runtime& runtime_;
    std::string root_;
    std::unordered_set<std::string> loading_;
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(Assets&, const std::string&)>> loaders_;
    std::unordered_map<std::type_index, std::unordered_map<std::string, std::shared_ptr<void>>> cache_;
};

// A field that names an asset by its path under the assets folder.
template <class T>
struct AssetRef {
    std::string path;
    std::shared_ptr<const T> asset;

    const T* get() const { return asset.get(); }
    const T* operator->() const { return asset.get(); }
    explicit operator bool() const { return asset != nullptr; }
};

std::string readTextFile(const std::string& fullPath);

} // namespace tf
