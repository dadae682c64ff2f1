// Loads and caches the files under the assets folder, by kind.
#include "platform/scene/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tf {

std::string Assets::fullPath(const std::string& path) const {
    const std::filesystem::path p(path);
    if (path.empty() || p.is_absolute()) throw LoadError("asset path must be relative to the assets folder: \"" + path + "\"");
    for (const auto& part : p)
        if (part == "..") throw LoadError("asset path may not leave the assets folder: \"" + path + "\"");
    return (std::filesystem::path(root_) / p).string();
}

std::shared_ptr<void> Assets::loadErased(std::type_index kind, const std::string& path) {
    // This reference stays valid while nested loads add other kinds, because an unordered_map does
    // not move its elements when it grows.
    auto& cache = cache_[kind];
    if (const auto it = cache.find(path); it != cache.end()) return it->second;
    const auto loader = loaders_.find(kind);
    if (loader == loaders_.end()) throw LoadError("no loader for the asset kind of \"" + path + "\"");
    // A template that contains itself would otherwise load forever.
    if (!loading_.insert(path).second) throw LoadError(path + ": refers to itself");
    std::shared_ptr<void> asset;
    try {
        asset = loader->second(*this, path);
    } catch (...) {
        // Without this, a later attempt at a path that failed once would be reported as referring
        // to itself.
        loading_.erase(path);
        throw;
    }
    loading_.erase(path);
    cache.emplace(path, asset);
    return asset;
}

std::string readTextFile(const std::string& fullPath) {
    // Binary mode keeps line endings as they are in the file.
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) throw LoadError(fullPath + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace tf
