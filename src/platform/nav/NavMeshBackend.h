// Shared by the backend files only: what a baked mesh holds on the library's side.
#pragma once

// Shared by the backend files only: what a baked mesh holds on the library's side.
#include "platform/nav/NavMesh.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace tf {

struct NavMesh::Backend {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    NavBakeSettings settings;
    int tiles = 0;
    int polygons = 0;

    Backend() = default;
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
};

} // namespace tf
