// What a navigation mesh is baked for.
#pragma once

namespace tf {

// What a navigation mesh is baked for: the size and reach of the agents walking on it and the
// fineness of the voxel grid it is built from. Lengths in metres, angles in degrees.
struct NavBakeSettings {
    float agentRadius = 0.5f; // the mesh keeps this far from walls, edges and obstacles
    float agentHeight = 2.0f; // lower overhangs than this are not walkable
    // The highest step an agent walks up. A rise above it between cells two apart reads as a
    // ledge, so it also caps the slope: 0.5 over two 0.25 m cells lets 45 degrees through.
    float maxClimb = 0.5f;
    float maxSlope = 45.0f;   // the steepest walkable ground
    float cellSize = 0.25f;   // half the radius: edges land within a few centimetres of true
    float cellHeight = 0.1f;
    float tileSize = 32.0f;   // the mesh is baked in square tiles of this side
};

} // namespace tf
