// A model file as something entities are made from: its node tree, built into a batch.
#pragma once

#include "platform/scene/Assets.h"

namespace tf {

class Entity;
class EntityBatch;

// The asset kind an entity's "model" names; the module that reads model files registers it.
class ModelSource {
public:
    virtual ~ModelSource() = default;
    // Makes the model's root under the parent, with an entity for every node below it.
    virtual Entity& buildInto(EntityBatch& batch, Entity* parent) const = 0;
};

using ModelRef = AssetRef<ModelSource>;

} // namespace tf
