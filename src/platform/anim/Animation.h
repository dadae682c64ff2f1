// The clip player on an entity: clip states with their times, weights and cross-fades.
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipEntry.h"
#include "platform/anim/ClipState.h"
#include "platform/anim/ReportOnce.h"
#include "platform/anim/Rig.h"
#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"

#include <glm/glm.hpp>

#include <memory>

#include <string>
#include <string_view>
#include <vector>

namespace tf {

class EntityBatch;
class PoseBlender;
template <class Owner>
class Reflector;

// Its clips come from the model the entity was made from, or are authored by name and length,
// so an entity without a model still keeps clip times. Every clip starts at speed 1; times
// and fades move on game time, in the animation step after the frame's updates.
// With a model, that step also poses the node entities the game can see move (those something
// hangs from, like an arrow in a hand); joints that only bend a skin keep their rest pose as
// entities, and the renderer poses the skin from the clips itself.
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

    // The model's node tree and the batch entities made for its nodes, in the rig's order; set
    // by the model as it builds, before creation.
    void bindRig(std::shared_ptr<const Rig> rig, EntityBatch& batch, const std::vector<Entity*>& nodes);
    const Rig* rig() const { return rig_.get(); }
    // Makes the clip states from the model's clips and the authored ones, once. Runs at
    // creation; a component that needs them sooner calls it first.
    void prepare();
    // The frame's animation step: moves every enabled clip on by the seconds, then poses the
    // node entities the game can see move.
    void advance(float seconds, PoseBlender& blender);
    // Every node's matrix in the model root's space, as the clips pose them now (for skins).
    void rootRelativePose(PoseBlender& blender, std::vector<glm::mat4>& out) const;
    const std::vector<ClipState>& states() const { return states_; }
    std::vector<std::string> playingClips() const;

    void onCreate() override;

private:
    ClipState* find(std::string_view clip);
    const ClipState* find(std::string_view clip) const;
    // Finds the clip or logs, once per name, that the entity has none by that name.
    ClipState* require(std::string_view clip);

    std::shared_ptr<const Rig> rig_;
    std::vector<EntityHandle> nodes_;
    std::vector<AnimationClip> authored_; // the clip states point into it: filled once
    std::vector<ClipState> states_;
    ReportOnce missing_;
    bool prepared_ = false;
};

} // namespace tf
