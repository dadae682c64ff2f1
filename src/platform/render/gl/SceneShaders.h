#pragma once

namespace tf::shaders {

// Lit meshes, drawn instanced. Colours are authored as they look on screen; lighting works on
// them decoded to linear light and the result is encoded back. These two have no #version line:
// the scene pass puts it in front, with the features of the variant it builds.
extern const char* const kSceneVertex;
// Goes in front of a vertex stage: placement(model) is the matrix a vertex is drawn with, the
// instance's own bent by its joints when SKINNED.
extern const char* const kSkinning;
extern const char* const kSceneFragment;
// Camera-facing line strips with soft edges.
extern const char* const kLineVertex;
extern const char* const kLineFragment;

} // namespace tf::shaders
