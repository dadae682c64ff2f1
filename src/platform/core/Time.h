// The frame clock: frame time, level time, game time and the time scale.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tf {

// Frame clock. Everything the games read is scaled time; the runtime advances it once per frame.
class Time {
public:
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;
    static constexpr float kPhysicsStep = 0.02f;

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float physicsStep() const { return kPhysicsStep; }
    double levelTime() const { return levelTime_; }
    double gameTime() const { return gameTime_; }
    double realTime() const { return realTime_; }
    // The set scale, or the lowest scale anyone holds the clock at.
    float timeScale() const { return timeScale_; }
    long long frameCount() const { return frameCount_; }

    // Negative scales make no sense for a clock; they read as 0.
    void setTimeScale(float scale);

    // Whoever needs the game slowed or stopped for a while (a pause page, a how-to-play card)
    // holds the clock under its own name instead of setting the scale, so that two of them never
    // undo each other: the clock runs only when nobody holds it. Holding again under the same
    // name changes that hold; releasing a name that holds nothing does nothing.
    void hold(std::string_view holder, float scale);
    void release(std::string_view holder);
    bool isHeldBy(std::string_view holder) const;
    // Held by someone other than `holder`: something else has the game stopped.
    bool isHeldApartFrom(std::string_view holder) const;
    // A scene starts with nobody holding the clock, at scale 1, at level time 0.
    void startScene();

    // Called by the runtime at the start of a frame with the real elapsed seconds.
    void beginFrame(float elapsedSeconds);
    // True while the physics accumulator holds another fixed step; consumes it.
    bool takePhysicsStep();

private:
    void applyHolds();

    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double levelTime_ = 0.0;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    float timeScale_ = 1.0f;
    float setScale_ = 1.0f;
    std::vector<std::pair<std::string, float>> holds_;
    double physicsAccumulator_ = 0.0;
    long long frameCount_ = 0;
};

} // namespace tf
