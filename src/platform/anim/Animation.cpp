// The clip player's states, fades and the authored clips.
#include "platform/anim/Animation.h"

#include "platform/anim/PoseBlender.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityBatch.h"
#include "platform/core/Runtime.h"
#include "platform/scene/TypeRegistry.h"

#include <algorithm>

namespace tf {

void Animation::reflect(Reflector<Animation>& r) {
    r.field("clips", &Animation::clips)
        .field("playAutomatically", &Animation::playAutomatically)
        .field("clip", &Animation::clip)
        .shown("playing", &Animation::playingClips);
}

void Animation::bindRig(std::shared_ptr<const Rig> rig, EntityBatch& batch, const std::vector<Entity*>& nodes) {
    rig_ = std::move(rig);
    // Sized first: the batch keeps pointers to the handles until it joins the scene.
    nodes_.assign(nodes.size(), EntityHandle{});
    for (std::size_t i = 0; i < nodes.size(); ++i) batch.link(nodes_[i], *nodes[i]);
}

void Animation::prepare() {
    if (prepared_) return;
    prepared_ = true;
    if (rig_)
        for (const AnimationClip& c : rig_->clips) states_.emplace_back(c);
    const std::size_t fromModel = states_.size();
    authored_.reserve(clips.size());
    for (const ClipEntry& entry : clips) {
        const auto model = std::find_if(states_.begin(), states_.begin() + static_cast<std::ptrdiff_t>(fromModel),
                                        [&](const ClipState& s) { return s.clip().name == entry.name; });
        if (model != states_.begin() + static_cast<std::ptrdiff_t>(fromModel))
            model->setLooping(entry.loop);
        else
            authored_.push_back({entry.name, entry.length, entry.loop, {}});
    }
    for (const AnimationClip& c : authored_) states_.emplace_back(c);
}

void Animation::onCreate() {
    prepare();
    if (!playAutomatically || states_.empty()) return;
    play(clip.empty() ? std::string_view(states_.front().clip().name) : std::string_view(clip));
}

ClipState* Animation::find(std::string_view name) {
    const auto it = std::find_if(states_.begin(), states_.end(), [&](const ClipState& s) { return s.clip().name == name; });
    return it == states_.end() ? nullptr : &*it;
}

const ClipState* Animation::find(std::string_view name) const { return const_cast<Animation*>(this)->find(name); }

ClipState* Animation::require(std::string_view name) {
    if (ClipState* state = find(name)) return state;
    // Callers ask every frame; one line tells the author what is missing.
    if (missing_.first(name)) runtime().log().error(entity().name() + " has no animation clip \"" + std::string(name) + "\"");
    return nullptr;
}

void Animation::play(std::string_view name) {
    ClipState* target = require(name);
    if (!target) return;
    for (ClipState& state : states_) state.stop();
    target->start();
    target->setWeight(1.0f);
}

void Animation::crossFade(std::string_view name, float seconds) {
    ClipState* target = require(name);
    if (!target) return;
    if (!target->playing()) target->start();
    target->fadeTo(1.0f, seconds);
    for (ClipState& state : states_)
        if (&state != target && state.enabled()) state.fadeTo(0.0f, seconds);
}

bool Animation::isPlaying(std::string_view name) const {
    const ClipState* state = find(name);
    return state && state->playing();
}

float Animation::normalizedTime(std::string_view name) const {
    const ClipState* state = find(name);
    return state ? state->normalizedTime() : 0.0f;
}

void Animation::setNormalizedTime(std::string_view name, float t) {
    if (ClipState* state = require(name)) state->setNormalizedTime(t);
}

float Animation::weight(std::string_view name) const {
    const ClipState* state = find(name);
    return state ? state->weight() : 0.0f;
}

bool Animation::hasClip(std::string_view name) const { return find(name) != nullptr; }

void Animation::setSpeed(std::string_view name, float speed) {
    if (ClipState* state = require(name)) state->setSpeed(speed);
}

void Animation::setLooping(std::string_view name, bool loop) {
    if (ClipState* state = require(name)) state->setLooping(loop);
}

void Animation::advance(float seconds, PoseBlender& blender) {
    for (ClipState& state : states_) state.advance(seconds);
    if (!rig_ || rig_->posedNodes.empty()) return;
    const std::vector<NodePose>& pose = blender.blend(*rig_, states_, &rig_->posedNodes);
    for (const int n : rig_->posedNodes) {
        Entity* node = nodes_[static_cast<std::size_t>(n)].get();
        if (!node) continue;
        const NodePose& p = pose[static_cast<std::size_t>(n)];
        Transform& t = node->transform();
        t.setLocalPosition(p.translation);
        t.setLocalRotation(p.rotation);
        t.setLocalScale(p.scale);
    }
}

void Animation::rootRelativePose(PoseBlender& blender, std::vector<glm::mat4>& out) const {
    if (!rig_) {
        out.clear();
        return;
    }
    rootRelative(*rig_, blender.blend(*rig_, states_), out);
}

std::vector<std::string> Animation::playingClips() const {
    std::vector<std::string> names;
    for (const ClipState& state : states_)
        if (state.playing()) names.push_back(state.clip().name);
    return names;
}

} // namespace tf
