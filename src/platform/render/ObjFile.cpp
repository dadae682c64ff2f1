// Reads Wavefront OBJ meshes.
#include "platform/render/ObjFile.h"

#include "platform/core/SceneManager.h"

#include <glm/glm.hpp>

#include <array>
#include <map>
#include <sstream>
#include <vector>

namespace tf {

namespace {

// One face corner as indices from 0 into the lists read so far; -1 marks a part the file left out.
// The defaulted comparison orders all three members, which lets the struct serve as a map key.
struct Corner {
    int position = -1;
    int uv = -1;
    int normal = -1;
    auto operator<=>(const Corner&) const = default;
};

class ObjReader {
public:
    explicit ObjReader(const std::string& path) : path_(path) {}

    MeshData read(const std::string& text) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            // Counted before blank and comment lines are skipped, so error messages match the line
            // numbers of the file.
            ++lineNumber_;
            if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
            std::istringstream words(line);
            std::string keyword;
            if (!(words >> keyword)) continue;
            if (keyword == "v")
                positions_.push_back(readVector<3>(words));
            else if (keyword == "vt")
                uvs_.push_back(readVector<2>(words));
            else if (keyword == "vn")
                normals_.push_back(readVector<3>(words));
            else if (keyword == "f")
                readFace(words);
        }
        if (mesh_.indices.empty()) throw LoadError(path_ + ": no faces");
        // Has to wait for the last face, because any later face may still add to a vertex's sum.
        smoothNormals();
        return std::move(mesh_);
    }

private:
    [[noreturn]] void fail(const std::string& message) const {
        throw LoadError(path_ + ": line " + std::to_string(lineNumber_) + ": " + message);
    }

    template <int N>
    glm::vec<N, float> readVector(std::istringstream& words) {
        glm::vec<N, float> v(0.0f);
        for (int i = 0; i < N; ++i)
            if (!(words >> v[i])) fail("expected " + std::to_string(N) + " numbers");
        return v;
    }

    // OBJ counts from 1; negative numbers count back from the latest entry.
    int resolve(const std::string& text, std::size_t count, const char* what) const {
        // Stays 0 unless parsing succeeds, and 0 is itself refused below because OBJ has no entry
        // 0.
        int index = 0;
        try {
            std::size_t used = 0;
            index = std::stoi(text, &used);
            // stoi stops at the first character it cannot use, so "3x" would otherwise pass as 3.
            if (used != text.size()) throw std::invalid_argument(what);
        } catch (const std::exception&) {
            fail(std::string("bad ") + what + " index \"" + text + "\"");
        }
        // With 8 entries, "1" gives 0, "8" gives 7 and "-1" gives 7, while "9" gives 8 and "-9"
        // gives -1, both out of range. The sum is done in long long so that extreme indices cannot
        // overflow. The count is that of entries read so far, so a face can only refer to lines
        // above it.
        const long long resolved = index < 0 ? static_cast<long long>(count) + index : index - 1LL;
        if (index == 0 || resolved < 0 || resolved >= static_cast<long long>(count))
            fail(std::string(what) + " index " + text + " out of range");
        return static_cast<int>(resolved);
    }

    // Splits at the slashes and keeps empty parts in place: "5//2" becomes "5", "" and "2", a
    // position and a normal without uv. The position is required, since an empty first part fails
    // in resolve.
    Corner readCorner(const std::string& word) const {
        std::array<std::string, 3> parts;
        std::size_t part = 0;
        for (char c : word) {
            if (c == '/') {
                if (++part == parts.size()) fail("bad face corner \"" + word + "\"");
            } else {
                parts[part] += c;
            }
        }
        Corner corner;
        corner.position = resolve(parts[0], positions_.size(), "position");
        if (!parts[1].empty()) corner.uv = resolve(parts[1], uvs_.size(), "uv");
        if (!parts[2].empty()) corner.normal = resolve(parts[2], normals_.size(), "normal");
        return corner;
    }

    std::uint32_t vertexOf(const Corner& corner) {
        // The candidate index is the current vertex count, which is where the new vertex lands if
        // the corner has not been seen before.
        const auto [it, added] = vertices_.try_emplace(corner, static_cast<std::uint32_t>(mesh_.positions.size()));
        if (added) {
            mesh_.positions.push_back(positions_[static_cast<std::size_t>(corner.position)]);
            // Absent uvs and normals still get a placeholder, keeping the arrays of the mesh and
            // missingNormal_ the same length.
            mesh_.uvs.push_back(corner.uv < 0 ? glm::vec2(0.0f) : uvs_[static_cast<std::size_t>(corner.uv)]);
            mesh_.normals.push_back(corner.normal < 0 ? glm::vec3(0.0f) : normals_[static_cast<std::size_t>(corner.normal)]);
            missingNormal_.push_back(corner.normal < 0);
        }
        return it->second;
    }

    void readFace(std::istringstream& words) {
        std::vector<std::uint32_t> polygon;
        std::string word;
        while (words >> word) polygon.push_back(vertexOf(readCorner(word)));
        if (polygon.size() < 3) fail("a face needs at least three corners");
        // Fans out from the first corner: corners 0 1 2 3 give triangles 0 1 2 and 0 2 3, keeping
        // the winding of the face.
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
            mesh_.indices.insert(mesh_.indices.end(), {polygon[0], polygon[i], polygon[i + 1]});
    }

    // Vertices that came without a normal take the area-weighted sum of their faces' normals.
    void smoothNormals() {
        std::vector<glm::vec3> sums(mesh_.positions.size(), glm::vec3(0.0f));
        for (std::size_t t = 0; t + 2 < mesh_.indices.size(); t += 3) {
            const std::uint32_t a = mesh_.indices[t], b = mesh_.indices[t + 1], c = mesh_.indices[t + 2];
            // The cross product's length is twice the triangle's area, so leaving it unnormalised
            // makes large faces weigh more.
            const glm::vec3 n = glm::cross(mesh_.positions[b] - mesh_.positions[a], mesh_.positions[c] - mesh_.positions[a]);
            for (std::uint32_t v : {a, b, c}) sums[v] += n;
        }
        // Normals from the file are left alone. A sum of zero length, as from degenerate
        // triangles, cannot be normalised and becomes straight up.
        for (std::size_t v = 0; v < sums.size(); ++v)
            if (missingNormal_[v])
                mesh_.normals[v] = glm::length(sums[v]) > 0.0f ? glm::normalize(sums[v]) : glm::vec3(0.0f, 1.0f, 0.0f);
    }

    const std::string& path_;
    int lineNumber_ = 0;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec2> uvs_;
    std::vector<glm::vec3> normals_;
    std::map<Corner, std::uint32_t> vertices_;
    std::vector<bool> missingNormal_;
    MeshData mesh_;
};

} // namespace

MeshData parseObj(const std::string& path, const std::string& text) { return ObjReader(path).read(text); }

} // namespace tf
