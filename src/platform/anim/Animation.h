// The clip player on an entity: clip states with their times, weights and cross-fades.
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipEntry.h"
#include "platform/anim/ClipState.h"
#include "platform/anim/ReportOnce.h"
#include "platform/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace tf {

template <class Owner>
class Reflector;

// Its clips come from the model the entity was made from, or are authored by name and length,
// so an entity without a model still keeps clip times. Every clip starts at speed 1; times
// and fades move on game time, in the animation step after the frame's updates.
class Animation final : public Component {
public:
    std::vector<ClipEntry> clips;
    bool playAutomatically = true;
    // Played at creation when playAutomatically; empty means the first clip.
    std::string clip;

    static void reflect(Reflector<Animation>& r);

    // The clip alone at weight 1, from its start.
    void play(std::string_view clip);
    // Fades the clip in and every other out over the seconds. A clip that is playing keeps its
    // time (one fading in, playing alone or on its way out); any other starts from its start.
    void crossFade(std::string_view clip, float seconds = 0.3f);
    // Enabled, with weight above 0 or fading in.
    bool isPlaying(std::string_view clip) const;
    // State time over clip length; grows past 1 while it loops; 0 for a stopped clip.
    float normalizedTime(std::string_view clip) const;
    void setNormalizedTime(std::string_view clip, float t);
    float weight(std::string_view clip) const;
    bool hasClip(std::string_view clip) const;
    void setSpeed(std::string_view clip, float speed);
    void setLooping(std::string_view clip, bool loop);

    // Makes the clip states from the model's clips and the authored ones, once. Runs at
    // creation; a component that needs them sooner calls it first.
    void prepare();
    // The frame's animation step: moves every enabled clip on by the seconds.
    void advance(float seconds);
    const std::vector<ClipState>& states() const { return states_; }
    std::vector<std::string> playingClips() const;

    void onCreate() override;

private:
    ClipState* find(std::string_view clip);
    const ClipState* find(std::string_view clip) const;
    // Finds the clip or logs, once per name, that the entity has none by that name.
    ClipState* require(std::string_view clip);

    std::vector<AnimationClip> authored_; // the clip states point into it: filled once
    std::vector<ClipState> states_;
    ReportOnce missing_;
    bool prepared_ = false;
};

} // namespace tf
