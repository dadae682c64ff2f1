// Effects that remove their entity a while after they start.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Effects that remove their entity a while after they start.
class DestroyDelayed : public Component {
public:
    float destroyTime = 5.0f; // seconds

    static void reflect(Reflector<DestroyDelayed>& r);

    void onStart() override;
};

class DeleteParticles : public Component {
public:
    float lifetime = 1.0f; // seconds

    static void reflect(Reflector<DeleteParticles>& r);

    void onStart() override;
};

// Gone a fixed 0.8 s after it starts.
class stone : public Component {
public:
    static void reflect(Reflector<stone>& r);

    void onStart() override;
};

} // namespace tf
