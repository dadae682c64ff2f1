// The playing state of one clip on one entity: its time, speed, weight and fade.
#pragma once

#include "platform/anim/AnimationClip.h"

namespace tf {

class ClipState {
public:
    explicit ClipState(const AnimationClip& clip) : clip_(&clip), loop_(clip.loop) {}

    const AnimationClip& clip() const { return *clip_; }
    float time() const { return time_; }
    float weight() const { return weight_; }
    float speed() const { return speed_; }
    bool loops() const { return loop_; }
    bool enabled() const { return enabled_; }
    // Enabled, and either seen in the pose or on its way in.
    bool playing() const { return enabled_ && (weight_ > 0.0f || target_ > 0.0f); }

    // Time over length: 0 at the start, 1 at the end, past 1 after a loop.
    float normalizedTime() const;
    void setNormalizedTime(float t);
    void setSpeed(float speed) { speed_ = speed; }
    void setLooping(bool loop) { loop_ = loop; }

    // Enabled from the clip's start, at weight 0 until a fade or setWeight raises it.
    void start();
    // Disabled and rewound, so a stopped clip reads time 0.
    void stop();
    void setWeight(float weight);
    // Moves the weight linearly to the target, a whole weight over the seconds; a clip faded out
    // stops.
    void fadeTo(float target, float seconds);
    void advance(float seconds);

private:
    const AnimationClip* clip_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    float weight_ = 0.0f;
    float target_ = 0.0f;
    float fadeRate_ = 0.0f; // weight per second; 0 when not fading
    bool loop_;
    bool enabled_ = false;
};

} // namespace tf
