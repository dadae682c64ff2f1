// A particle system: emission, motion and fading of its particles.
#include "platform/render/particles/ParticleSystem.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/render/particles/SoftDot.h"
#include "platform/scene/TypeRegistry.h"

#include <algorithm>

namespace tf {

namespace {

constexpr float kStandardGravity = 9.81f;
// A cycle of no length would loop forever inside one step.
constexpr float kShortestCycle = 0.01f;

// With variation 0.2, a value of 2 comes out between 1.6 and 2.4.
float jittered(float value, float variation, Random& random) { return value * (1.0f + variation * random.range(-1.0f, 1.0f)); }

Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Constant acceleration, so a step of any length lands where the whole flight would.
void fly(Particle& p, const glm::vec3& gravity, float seconds) {
    p.position += p.velocity * seconds + gravity * (0.5f * seconds * seconds);
    p.velocity += gravity * seconds;
    p.age += seconds;
}

} // namespace

void ParticleSystem::reflect(Reflector<ParticleSystem>& r) {
    r.field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("endSizeScale", &ParticleSystem::endSizeScale)
        .field("variation", &ParticleSystem::variation)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor)
        .field("gravity", &ParticleSystem::gravity)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("burstCount", &ParticleSystem::burstCount)
        .field("shape", &ParticleSystem::shape)
        .field("shapeRadius", &ParticleSystem::shapeRadius)
        .field("shapeAngle", &ParticleSystem::shapeAngle)
        .field("shapeBox", &ParticleSystem::shapeBox)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("simulateInWorldSpace", &ParticleSystem::simulateInWorldSpace)
        .field("texture", &ParticleSystem::texture)
        .field("stopAction", &ParticleSystem::stopAction)
        .operation("play", &ParticleSystem::play)
        .operation("stop", &ParticleSystem::stop)
        .operation("clear", &ParticleSystem::clear);
}

void ParticleSystem::play() {
    if (emitting_) return;
    emitting_ = true;
    running_ = true;
    burstDue_ = true;
    cycleTime_ = 0.0f;
    // Zero makes the first particle of the stream due at once, together with the burst.
    untilNextEmission_ = 0.0f;
}

void ParticleSystem::stop() {
    // running_ stays set, so finishIfDone() can still end the effect once the living particles are
    // gone.
    emitting_ = false;
    burstDue_ = false;
}

void ParticleSystem::clear() { particles_.clear(); }

Color ParticleSystem::colorOf(const Particle& p) const { return mix(startColor, endColor, lifeFraction(p)); }

// Scales linearly over the life: with endSizeScale 3, a particle halfway through is 1 + 2 * 0.5 =
// 2 times its starting size.
float ParticleSystem::sizeOf(const Particle& p) const { return p.size * (1.0f + (endSizeScale - 1.0f) * lifeFraction(p)); }

std::shared_ptr<const Image> ParticleSystem::image() const { return texture ? texture.asset : softDot(); }

void ParticleSystem::onStart() {
    if (playOnAwake) play();
}

void ParticleSystem::onLateUpdate() { simulate(runtime().time().deltaTime()); }

void ParticleSystem::simulate(float seconds) {
    if (seconds <= 0.0f) return;
    // Ageing comes before emission because spawn() already flies newborns to the end of the step;
    // the other way round they would move twice.
    ageParticles(seconds);
    if (emitting_) emit(seconds);
    finishIfDone();
}

void ParticleSystem::ageParticles(float seconds) {
    const glm::vec3 g = gravityVector();
    for (Particle& p : particles_) fly(p, g, seconds);
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::emit(float seconds) {
    const float cycle = std::max(duration, kShortestCycle);
    const float interval = emissionRate > 0.0f ? 1.0f / emissionRate : 0.0f;
    float covered = 0.0f; // of this step
    // Each pass covers the step up to its end or the end of the cycle, whichever is nearer. With a
    // 5 s cycle at 4.9 s, a step of 0.3 s splits into 0.1 and 0.2, and a looping system fires its
    // next burst between them, aged 0.2 s.
    while (emitting_ && covered < seconds) {
        if (burstDue_) {
            spawn(burstCount, seconds - covered);
            burstDue_ = false;
        }
        const float span = std::min(seconds - covered, std::max(cycle - cycleTime_, 0.0f));
        // At 10 particles a second, a first span of 0.25 s has floor(2.5) + 1 = 3 births due, at
        // 0, 0.1 and 0.2 s. The next then falls 3 * 0.1 - 0.25 = 0.05 s into the following span.
        if (interval > 0.0f) {
            // Birth times by multiplication, not by adding up intervals: no drift, and a huge rate
            // cannot stall on rounding.
            const long long due =
                untilNextEmission_ <= span ? static_cast<long long>((span - untilNextEmission_) / interval) + 1 : 0;
            for (long long k = 0; k < due && !full(); ++k)
                spawn(1, seconds - covered - (untilNextEmission_ + static_cast<float>(k) * interval));
            // Counts every birth that was due, even those skipped because the system was full, so
            // they are not made up for later.
            untilNextEmission_ += static_cast<float>(due) * interval - span;
        }
        cycleTime_ += span;
        covered += span;
        if (cycleTime_ >= cycle) {
            cycleTime_ = 0.0f;
            if (looping)
                burstDue_ = true;
            else
                emitting_ = false;
        }
    }
}

void ParticleSystem::spawn(int count, float age) {
    Random& random = runtime().cosmeticRandom();
    const Transform& t = transform();
    const glm::vec3 g = gravityVector();
    const EmitterShape emitter{shape, shapeRadius, shapeAngle, shapeBox};
    for (int i = 0; i < count && !full(); ++i) {
        const EmitterSpawn from = spawnFrom(emitter, random);
        Particle p;
        p.lifetime = jittered(startLifetime, variation, random);
        const float speed = jittered(startSpeed, variation, random);
        p.size = jittered(startSize, variation, random);
        p.position = simulateInWorldSpace ? t.transformPoint(from.position) : from.position;
        // Only the rotation is applied to the direction, so the entity's scale does not change the
        // speed.
        p.velocity = (simulateInWorldSpace ? t.rotation() * from.direction : from.direction) * speed;
        fly(p, g, age);
        // After a long step a newborn may already have outlived its lifetime, and such a particle
        // is never stored.
        if (p.age < p.lifetime) particles_.push_back(p);
    }
}

glm::vec3 ParticleSystem::gravityVector() const {
    const glm::vec3 down(0.0f, -kStandardGravity * gravity, 0.0f);
    // Local particles turn with the entity, so the world's downward pull is rotated back into its
    // space to keep pointing down on screen and in the world.
    return simulateInWorldSpace ? down : glm::inverse(transform().rotation()) * down;
}

void ParticleSystem::finishIfDone() {
    // An empty list alone is not the end: an emitting system may have none alive between births,
    // and one that was never played must not run its stop action.
    if (!running_ || emitting_ || !particles_.empty()) return;
    running_ = false;
    if (stopAction == ParticleStopAction::destroy) entity().destroy();
}

} // namespace tf
