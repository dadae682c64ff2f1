// A particle system: emission, motion and fading of its particles.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Image.h"
#include "platform/render/particles/EmitterShape.h"
#include "platform/scene/AssetCodec.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace tf {

template <class Owner>
class Reflector;

// What a system does once it has stopped and its last particle has died.
enum class ParticleStopAction { none, destroy };

struct Particle {
    glm::vec3 position{0.0f}; // world space, or the entity's own space when not simulating in world space
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
};

// A particle effect: a burst at the start of every cycle of `duration` seconds plus a steady
// stream of emissionRate particles a second, each living startLifetime seconds and fading from
// startColor to endColor while its size goes from startSize to startSize * endSizeScale.
// `variation` spreads lifetime, speed and size by up to that fraction either way. Gravity is in
// multiples of 9.81 m/s^2 downwards. Steps on scaled frame time (a time scale of 0 freezes it)
// and draws its jitter from the cosmetic random source only, so effects never change a game.
class ParticleSystem : public Component {
public:
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 2.0f;
    float startSpeed = 3.0f;
    float startSize = 0.5f;
    float endSizeScale = 1.0f;
    float variation = 0.0f;
    Color startColor;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float gravity = 0.0f;
    float emissionRate = 10.0f;
    int burstCount = 0;
    EmitterShapeKind shape = EmitterShapeKind::cone;
    float shapeRadius = 0.5f;
    float shapeAngle = 25.0f; // cone only
    glm::vec3 shapeBox{1.0f}; // box only
    int maxParticles = 1000;
    bool simulateInWorldSpace = true;
    AssetRef<Image> texture; // none: a soft round dot
    ParticleStopAction stopAction = ParticleStopAction::none;

    static void reflect(Reflector<ParticleSystem>& r);

    // Starts a new cycle with its burst; does nothing while the system is emitting.
    void play();
    // Stops emitting; the living particles play out their lives.
    void stop();
    // Removes every living particle at once.
    void clear();
    // From play() until emission has ended and the last particle has died.
    bool isPlaying() const { return running_; }
    bool isEmitting() const { return emitting_; }

    const std::vector<Particle>& particles() const { return particles_; }
    // How far through its life a particle is, 0 at birth to 1 at death.
    static float lifeFraction(const Particle& p) { return p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f; }
    Color colorOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;
    // The image particles are drawn with.
    std::shared_ptr<const Image> image() const;

    // One step of `seconds`; the runtime calls it every frame with the scaled frame time.
    void simulate(float seconds);

    void onStart() override;
    void onLateUpdate() override;

private:
    void ageParticles(float seconds);
    void emit(float seconds);
    // Makes up to `count` particles that were born `age` seconds before the end of the step.
    void spawn(int count, float age);
    bool full() const { return static_cast<int>(particles_.size()) >= maxParticles; }
    glm::vec3 gravityVector() const;
    void finishIfDone();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool running_ = false;
    bool burstDue_ = false;
    float cycleTime_ = 0.0f;
    float untilNextEmission_ = 0.0f;
};

} // namespace tf

template <>
struct tf::EnumNames<tf::ParticleStopAction> {
    static constexpr std::array<std::string_view, 2> names{"none", "destroy"};
};
