// The frame clock: frame time, level time, game time and the time scale.
#pragma once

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
    float timeScale() const { return timeScale_; }
    long long frameCount() const { return frameCount_; }

    // Negative scales make no sense for a clock; they read as 0.
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // Called by the runtime at the start of a frame with the real elapsed seconds.
    void beginFrame(float elapsedSeconds);
    // True while the physics accumulator holds another fixed step; consumes it.
    bool takePhysicsStep();
    void resetLevelTime() { levelTime_ = 0.0; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double levelTime_ = 0.0;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    float timeScale_ = 1.0f;
    double physicsAccumulator_ = 0.0;
    long long frameCount_ = 0;
};

} // namespace tf
