// Draws a mesh with a material at its entity's transform.
#pragma once

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/core/MeshData.h"
#include "platform/scene/AssetCodec.h"

#include <memory>

namespace tf {

template <class Owner>
class Reflector;

// Draws a mesh with a material at its entity's transform. Renderers that share mesh and
// material are drawn together in one instanced batch, whatever their colours.
class MeshRenderer : public Component {
public:
    // A built-in shape ("cube", "plane", "disc", "cylinder", "cone", "sphere", "capsule",
    // "quad") or an OBJ file ("meshes/tower.obj").
    AssetRef<MeshData> mesh;
    bool castShadows = true;
    bool receiveShadows = true;
    // Turns to face the camera every frame (sprites).
    bool billboard = false;
    // Among see-through renderers, a lower layer draws first, under the higher ones, whatever
    // the distances; a sweep painted on the ground stays under a see-through base above it.
    int sortingLayer = 0;

    static void reflect(Reflector<MeshRenderer>& r) { reflectFields(r); }

    // The shared asset as authored or last set; the default white material when none is.
    const Material& sharedMaterial() const;
    // This renderer's own copy, made from the shared one on the first call: change it freely,
    // the shared asset and every other renderer keep their look.
    Material& material();
    // Switches to another shared material, dropping the own copy.
    void setSharedMaterial(AssetRef<Material> shared);
    bool hasOwnMaterial() const { return own_ != nullptr; }
    // What gets drawn: the own copy once there is one, else the shared material.
    const Material& drawnMaterial() const { return own_ ? *own_ : sharedMaterial(); }
    Color drawnColor() const { return drawnMaterial().color; }
    glm::vec2 drawnTextureOffset() const { return drawnMaterial().mainTextureOffset; }

protected:
    // The fields of every kind of mesh renderer.
    template <class Owner>
    static void reflectFields(Reflector<Owner>& r);

private:
    AssetRef<Material> shared_;
    std::unique_ptr<Material> own_;
};

} // namespace tf
