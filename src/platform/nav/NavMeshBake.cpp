// Bakes a tiled navigation mesh with Recast and hands the tiles to Detour.
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBackend.h"

#include "platform/core/Log.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <string>

namespace tf {

namespace {

constexpr unsigned short kWalkFlag = 1; // any set bit passes Detour's default query filter
// Nodes one route search may use; a search that runs out of them ends with the best partial route
// so far.
constexpr int kQueryNodes = 4096;
// Six is also the most Detour accepts per polygon.
constexpr int kVertsPerPolygon = 6;
constexpr float kMaxEdgeLength = 12.0f;    // metres; longer outline edges are split
constexpr float kMaxOutlineError = 0.8f;   // cells; tighter than usual so outlines keep round corners
// Counted as an area: at a cellSize of 0.25 these 64 cells are 4 square metres. Recast spares
// small regions that touch the tile border, as they may go on in the next tile.
constexpr int kMinRegionCells = 8 * 8;     // smaller islands are dropped
constexpr int kMergeRegionCells = 20 * 20; // smaller regions join a neighbour
constexpr int kDetailSampleCells = 6;
constexpr int kTileBorderExtraCells = 3;   // beyond the radius, so tiles agree at their seams
constexpr int kMinSaltBits = 10;           // Detour needs these in every polygon reference
// Voxel tops sit up to a cell above the ground they come from. With the lowest ground put in the
// middle of a cell and the finished mesh lowered by half a cell, that ground comes out exact and
// any other lies within half a cell.
constexpr float kGroundLift = 0.5f; // cells

// Recast's messages go to our log: errors as errors, warnings as plain lines.
class BakeLog : public rcContext {
public:
    // The base class starts with logging and timers on; the timers are switched off because
    // nothing here reads them.
    explicit BakeLog(Log& log) : rcContext(true), log_(log) { enableTimer(false); }
    // Set once an error has been logged, so NavMesh::bake() does not report the same failure a
    // second time.
    bool failed = false;

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        const std::string text = "navigation bake: " + std::string(message, static_cast<std::size_t>(length));
        if (category == RC_LOG_ERROR) {
            failed = true;
            log_.error(text);
        } else if (category == RC_LOG_WARNING) {
            log_.info(text);
        }
    }

private:
    Log& log_;
};

// One deleter for all of Recast's types, chosen by overload, so that every early return in
// TileBaker::bake() frees what was built up to then.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

struct DetourFree {
    void operator()(unsigned char* p) const { dtFree(p); }
};
// A baked tile on its way to the mesh. Null bytes mean a tile with nothing to walk on, which is
// not a failure. Detour allocated the bytes, so dtFree must release them unless the mesh has taken
// them over.
struct TileData {
    std::unique_ptr<unsigned char, DetourFree> bytes;
    int size = 0;
    int polygons = 0;
};

// Returns the first problem found, or an empty text. The tests are written as negated comparisons
// so that NaN fails them: !(NaN > 0) is true, while NaN <= 0 would let it through. The tile size
// test also keeps the cell count per tile, a divisor in NavMesh::bake(), above 0.
std::string checkSettings(const NavBakeSettings& s) {
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f)) return "cellSize and cellHeight must be above 0";
    if (!(s.agentRadius >= 0.0f) || !(s.agentHeight > 0.0f) || !(s.maxClimb >= 0.0f))
        return "agentRadius and maxClimb must be 0 or more, agentHeight above 0";
    if (!(s.maxSlope >= 0.0f && s.maxSlope < 90.0f)) return "maxSlope must be from 0 up to 90 degrees";
    if (!(s.tileSize >= s.cellSize * 8.0f)) return "tileSize must span at least 8 cells";
    return {};
}

// The triangles of the ground with Recast's area per triangle: walkable unless too steep. Either
// face may point up, since collider triangle soups promise no winding.
struct Ground {
    // Refers to the caller's triangles without copying them, so they must outlive this object. The
    // two arrays below are indexed by triangle, the points by three times that.
    const std::vector<glm::vec3>& points;
    std::vector<unsigned char> areas;
    std::vector<glm::vec4> boundsXZ; // min x, min z, max x, max z of each triangle

    Ground(const std::vector<glm::vec3>& triangles, float maxSlopeDegrees) : points(triangles) {
        // Comparing cosines avoids an acos per triangle: for a slope limit of 45 degrees the
        // upward part of the unit normal must be at least 0.707.
        const float minUp = std::cos(glm::radians(maxSlopeDegrees));
        const std::size_t count = triangles.size() / 3;
        areas.resize(count);
        boundsXZ.resize(count);
        for (std::size_t t = 0; t < count; ++t) {
            const glm::vec3& a = triangles[t * 3];
            const glm::vec3& b = triangles[t * 3 + 1];
            const glm::vec3& c = triangles[t * 3 + 2];
            const glm::vec3 normal = glm::cross(b - a, c - a);
            const float length = glm::length(normal);
            // A triangle without area has a normal of length 0; testing that first avoids the
            // division and marks it unwalkable.
            areas[t] = length > 0.0f && std::abs(normal.y) / length >= minUp ? RC_WALKABLE_AREA : RC_NULL_AREA;
            boundsXZ[t] = {std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z}), std::max({a.x, b.x, c.x}),
                           std::max({a.z, b.z, c.z})};
        }
    }
};

// In the packed bounds y is min z, z is max x and w is max z, while index 2 of the box arrays is
// world z. Touching edges count as overlap.
bool overlapsXZ(const glm::vec4& bounds, const float* bmin, const float* bmax) {
    return bounds.x <= bmax[0] && bounds.z >= bmin[0] && bounds.y <= bmax[2] && bounds.w >= bmin[2];
}

rcConfig baseConfig(const NavBakeSettings& s, const glm::vec3& bmin, const glm::vec3& bmax) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = kMaxOutlineError;
    cfg.minRegionArea = kMinRegionCells;
    cfg.mergeRegionArea = kMergeRegionCells;
    cfg.maxVertsPerPoly = kVertsPerPolygon;
    cfg.tileSize = static_cast<int>(s.tileSize / s.cellSize);
    cfg.borderSize = cfg.walkableRadius + kTileBorderExtraCells;
    // The grid covers the tile and a border on both sides: 64 cells with a border of 5 make 74.
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    cfg.detailSampleDist = s.cellSize * kDetailSampleCells;
    cfg.detailSampleMaxError = s.cellHeight;
    rcVcopy(cfg.bmin, glm::value_ptr(bmin));
    rcVcopy(cfg.bmax, glm::value_ptr(bmax));
    // With cellHeight 0.2 and the lowest ground at 0, the grid starts at -0.1 and that ground's
    // voxel top is at 0.1; pack() takes the 0.1 off again.
    cfg.bmin[1] -= cfg.ch * kGroundLift;
    return cfg;
}

// Bakes one tile at a time from shared input. It holds references to locals and arguments of
// NavMesh::bake(), so it must not outlive that call.
class TileBaker {
public:
    TileBaker(BakeLog& ctx, const rcConfig& cfg, const NavBakeSettings& settings, const NavGeometry& geometry,
              const Ground& ground)
        : ctx_(ctx), base_(cfg), settings_(settings), geometry_(geometry), ground_(ground) {}

    // None when the bake fails; a tile with nothing walkable in it comes back without bytes.
    std::optional<TileData> bake(int tileX, int tileZ) {
        rcConfig cfg = base_;
        const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
        const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
        // For tiles of 64 cells of 0.25 m and a border of 5 cells, tile 1 spans 16 to 32 m from
        // the origin and its grid 14.75 to 33.25 m, which is the 74 cells of cfg.width. Neighbours
        // thus see the same ground around their seam.
        cfg.bmin[0] = base_.bmin[0] + static_cast<float>(tileX) * tileWorld - border;
        cfg.bmin[2] = base_.bmin[2] + static_cast<float>(tileZ) * tileWorld - border;
        cfg.bmax[0] = base_.bmin[0] + static_cast<float>(tileX + 1) * tileWorld + border;
        cfg.bmax[2] = base_.bmin[2] + static_cast<float>(tileZ + 1) * tileWorld + border;

        RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
        if (!solid || !rcCreateHeightfield(&ctx_, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
            return std::nullopt;
        if (!rasterizeGround(cfg, *solid)) return std::nullopt;
        // The order matters. The first filter makes low steps beside walkable ground walkable, and
        // the next two take away spans at deep drops and spans without headroom. Run last, the
        // first could bring back what the others removed.
        rcFilterLowHangingWalkableObstacles(&ctx_, cfg.walkableClimb, *solid);
        rcFilterLedgeSpans(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&ctx_, cfg.walkableHeight, *solid);

        RecastPtr<rcCompactHeightfield> open(rcAllocCompactHeightfield());
        if (!open || !rcBuildCompactHeightfield(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid, *open)) return std::nullopt;
        // The compact field holds all that the later steps need, so the solid one is freed early
        // to keep peak memory down.
        solid.reset();
        // Obstacles are cut before the erosion, so the erosion keeps agents a radius away from them
        // exactly as it does from walls and edges.
        markObstacles(cfg, *open);
        if (!rcErodeWalkableArea(&ctx_, cfg.walkableRadius, *open)) return std::nullopt;
        // Region building grows regions from this distance field, so it must be computed after the
        // last change to the walkable areas.
        if (!rcBuildDistanceField(&ctx_, *open)) return std::nullopt;
        // Passing the border size keeps the border cells out of the regions: they have done their
        // work in the erosion, and the outlines end at the tile's own edge.
        if (!rcBuildRegions(&ctx_, *open, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return std::nullopt;

        RecastPtr<rcContourSet> outlines(rcAllocContourSet());
        if (!outlines || !rcBuildContours(&ctx_, *open, cfg.maxSimplificationError, cfg.maxEdgeLen, *outlines)) return std::nullopt;
        // No outlines means nothing walkable was left here, an ordinary result that the caller
        // skips.
        if (outlines->nconts == 0) return TileData{};
        RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
        // Edges on the tile's sides are marked as portals here, which Detour later uses to link
        // neighbouring tiles.
        if (!polygons || !rcBuildPolyMesh(&ctx_, *outlines, cfg.maxVertsPerPoly, *polygons)) return std::nullopt;
        RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
        if (!detail ||
            !rcBuildPolyMeshDetail(&ctx_, *polygons, *open, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
            return std::nullopt;
        if (polygons->npolys == 0) return TileData{};
        return pack(cfg, tileX, tileZ, *polygons, *detail);
    }

private:
    // Copies the triangles that touch the tile or its border into flat arrays for Recast. Steep
    // ones go in as well, with the null area: they cannot be walked on but still fill space and
    // take headroom. A tile without triangles succeeds with an empty field.
    bool rasterizeGround(const rcConfig& cfg, rcHeightfield& solid) {
        std::vector<float> points;
        std::vector<unsigned char> areas;
        for (std::size_t t = 0; t < ground_.areas.size(); ++t) {
            if (!overlapsXZ(ground_.boundsXZ[t], cfg.bmin, cfg.bmax)) continue;
            for (std::size_t k = 0; k < 3; ++k) {
                const glm::vec3& p = ground_.points[t * 3 + k];
                points.insert(points.end(), {p.x, p.y, p.z});
            }
            areas.push_back(ground_.areas[t]);
        }
        if (areas.empty()) return true;
        // Where spans merge with tops no further apart than the climb, the walkable area wins over
        // the null one.
        return rcRasterizeTriangles(&ctx_, points.data(), areas.data(), static_cast<int>(areas.size()), solid,
                                    cfg.walkableClimb);
    }

    // Clears the walkable area under and inside the obstacles. For an obstacle from 3 to 4 m and
    // an agent 2 m tall, ground from about 1 m up to just above 4 m is cut, while ground at 0.5 m
    // stays walkable. The extra cell height at the top allows for voxel tops lying above their
    // ground.
    void markObstacles(const rcConfig& cfg, rcCompactHeightfield& open) {
        std::vector<float> outline;
        for (const NavObstacle& obstacle : geometry_.obstacles) {
            // Recast tests cell centres, so half a cell of margin catches cells that the outline
            // merely grazes.
            const std::vector<glm::vec2> cells = widenFootprint(obstacle.footprint, cfg.cs * 0.5f);
            outline.clear();
            for (const glm::vec2& p : cells) outline.insert(outline.end(), {p.x, obstacle.bottom, p.y});
            // Ground below the obstacle counts too while an agent standing there would reach into it.
            rcMarkConvexPolyArea(&ctx_, outline.data(), static_cast<int>(cells.size()), obstacle.bottom - settings_.agentHeight,
                                 obstacle.top + cfg.ch, RC_NULL_AREA, open);
        }
    }

    // Lowers the mesh to the true ground height, sets the polygon flags and has Detour serialise
    // the tile. It changes the polygon and detail meshes in place, so it must run once per tile.
    std::optional<TileData> pack(const rcConfig& cfg, int tileX, int tileZ, rcPolyMesh& polygons, rcPolyMeshDetail& detail) {
        const float lift = kGroundLift * cfg.ch;
        // Recast sets the detail samples one more cell height above the voxel tops.
        for (int i = 0; i < detail.nverts; ++i) detail.verts[i * 3 + 1] -= lift + cfg.ch;
        // Recast leaves the flags at 0, and Detour's default filter would then let no query onto
        // the polygon.
        for (int i = 0; i < polygons.npolys; ++i)
            polygons.flags[i] = polygons.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyAreas = polygons.areas;
        params.polyFlags = polygons.flags;
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        params.detailMeshes = detail.meshes;
        params.detailVerts = detail.verts;
        params.detailVertsCount = detail.nverts;
        params.detailTris = detail.tris;
        params.detailTriCount = detail.ntris;
        // Detour takes these in metres, unlike the cell counts in cfg.
        params.walkableHeight = settings_.agentHeight;
        params.walkableRadius = settings_.agentRadius;
        params.walkableClimb = settings_.maxClimb;
        params.tileX = tileX;
        // Detour calls its second grid axis y; here it runs along world z.
        params.tileY = tileZ;
        // These bounds no longer include the border, which Recast removed while building the
        // outlines.
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);
        // Polygon vertices are stored in cells relative to bmin, so moving the bounds moves them
        // all.
        params.bmin[1] -= lift;
        params.bmax[1] -= lift;
        params.cs = cfg.cs;
        params.ch = cfg.ch;
        params.buildBvTree = true;
        unsigned char* bytes = nullptr;
        TileData tile;
        if (!dtCreateNavMeshData(&params, &bytes, &tile.size)) {
            // Logging through the context sets its failed flag, so the caller adds no message of
            // its own.
            ctx_.log(RC_LOG_ERROR, "tile %d,%d has too many vertices; bake with a smaller tileSize", tileX, tileZ);
            return std::nullopt;
        }
        tile.bytes.reset(bytes);
        tile.polygons = polygons.npolys;
        return tile;
    }

    BakeLog& ctx_;
    const rcConfig& base_;
    const NavBakeSettings& settings_;
    const NavGeometry& geometry_;
    const Ground& ground_;
};

} // namespace

// Checks the input, bakes the tiles, sizes the mesh to fit them and then adds them. The tiles are
// all baked first because the mesh needs the largest polygon count before it can be set up. One
// failed tile gives up the whole bake.
std::unique_ptr<NavMesh> NavMesh::bake(const NavGeometry& geometry, const NavBakeSettings& settings, Log& log) {
    if (geometry.walkableTriangles.size() < 3) return nullptr;
    if (const std::string problem = checkSettings(settings); !problem.empty()) {
        log.error("navigation bake: " + problem);
        return nullptr;
    }

    // The bounds come from the ground alone; obstacles outside it have nothing to cut.
    glm::vec3 bmin = geometry.walkableTriangles.front();
    glm::vec3 bmax = bmin;
    for (const glm::vec3& p : geometry.walkableTriangles) {
        bmin = glm::min(bmin, p);
        bmax = glm::max(bmax, p);
    }
    const rcConfig cfg = baseConfig(settings, bmin, bmax);
    int gridWidth = 0;
    int gridDepth = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridWidth, &gridDepth);
    // Division rounding up: 130 cells in tiles of 64 give (130 + 63) / 64 = 3. The minimum of 1
    // covers ground narrower than half a cell, whose grid size rounds to 0.
    const int tilesX = std::max(1, (gridWidth + cfg.tileSize - 1) / cfg.tileSize);
    const int tilesZ = std::max(1, (gridDepth + cfg.tileSize - 1) / cfg.tileSize);

    BakeLog ctx(log);
    const Ground ground(geometry.walkableTriangles, settings.maxSlope);
    TileBaker baker(ctx, cfg, settings, geometry, ground);
    std::vector<TileData> tiles;
    int maxTilePolygons = 1;
    for (int z = 0; z < tilesZ; ++z)
        for (int x = 0; x < tilesX; ++x) {
            std::optional<TileData> tile = baker.bake(x, z);
            if (!tile) {
                if (!ctx.failed) log.error("navigation bake: tile " + std::to_string(x) + "," + std::to_string(z) + " failed");
                return nullptr;
            }
            if (!tile->bytes) continue;
            maxTilePolygons = std::max(maxTilePolygons, tile->polygons);
            tiles.push_back(std::move(*tile));
        }
    if (tiles.empty()) return nullptr;

    // Detour packs tile, polygon and a change count into one 32-bit reference.
    const int tileBits = std::bit_width(std::bit_ceil(static_cast<unsigned>(tilesX * tilesZ))) - 1;
    // Counts bits the way Detour does, from the next power of two: 6 tiles need 3 bits and 300
    // polygons 9, leaving 20 for the change count. With 4096 tiles of 2048 polygons just 9 would
    // be left, and the bake stops with a clear message.
    const int polygonBits = std::bit_width(std::bit_ceil(static_cast<unsigned>(maxTilePolygons))) - 1;
    if (32 - tileBits - polygonBits < kMinSaltBits) {
        log.error("navigation bake: " + std::to_string(tilesX * tilesZ) + " tiles of up to " +
                  std::to_string(maxTilePolygons) + " polygons do not fit; bake with a larger cellSize or tileSize");
        return nullptr;
    }

    // From here on, an early return destroys the backend, which frees whatever mesh and query it
    // holds by then.
    auto backend = std::make_unique<Backend>();
    backend->settings = settings;
    backend->mesh = dtAllocNavMesh();
    dtNavMeshParams params{};
    // Origin and tile size must match the placement in TileBaker::bake(), or Detour would look for
    // tiles in the wrong grid cells.
    rcVcopy(params.orig, cfg.bmin);
    params.tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
    params.tileHeight = params.tileWidth;
    // Empty tiles are counted as well, so this is the same number the bit check used.
    params.maxTiles = tilesX * tilesZ;
    params.maxPolys = maxTilePolygons;
    if (!backend->mesh || dtStatusFailed(backend->mesh->init(&params))) {
        log.error("navigation bake: the mesh could not be set up");
        return nullptr;
    }
    for (TileData& tile : tiles) {
        // DT_TILE_FREE_DATA hands the bytes to the mesh, but only if the call succeeds. On failure
        // the tile still owns them, so release() has to wait until after the check.
        if (dtStatusFailed(backend->mesh->addTile(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            log.error("navigation bake: a tile could not be added");
            return nullptr;
        }
        tile.bytes.release(); // the mesh frees it now
        backend->polygons += tile.polygons;
        ++backend->tiles;
    }
    backend->query = dtAllocNavMeshQuery();
    if (!backend->query || dtStatusFailed(backend->query->init(backend->mesh, kQueryNodes))) {
        log.error("navigation bake: the mesh query could not be set up");
        return nullptr;
    }
    return std::make_unique<NavMesh>(std::move(backend));
}

} // namespace tf
