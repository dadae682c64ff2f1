// The shaders of lit, shadowed meshes drawn instanced.
#pragma once

namespace tf::shaders {

// Lit meshes, drawn instanced. Colours are authored as they look on screen; lighting works on
// them decoded to linear light and the result is encoded back. These two have no #version line:
// the scene pass puts it in front, with the features of the variant it builds.
extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
// Camera-facing line strips with soft edges.
extern const char* const kLineVertex;
extern const char* const kLineFragment;

} // namespace tf::shaders
