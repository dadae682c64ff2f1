// Keyframe sampling and weighted blending of clip states into node poses.
#include "platform/anim/PoseBlender.h"

#include <algorithm>
#include <cmath>

namespace tf {

namespace {

glm::quat toQuat(const glm::vec4& v) { return {v.w, v.x, v.y, v.z}; }

// Where in its clip a state is: wrapped when it loops, held at the ends when it does not.
float clipTime(const ClipState& state) {
    const float length = state.clip().length;
    if (length <= 0.0f) return 0.0f;
    if (!state.loops()) return std::clamp(state.time(), 0.0f, length);
    const float wrapped = std::fmod(state.time(), length);
    return wrapped < 0.0f ? wrapped + length : wrapped;
}

} // namespace

glm::vec4 sampleChannel(const ClipChannel& channel, float time) {
    const std::vector<float>& times = channel.times;
    if (times.empty()) return glm::vec4(0.0f);
    if (time <= times.front()) return channel.values.front();
    if (time >= times.back()) return channel.values.back();
    const auto next = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const std::size_t key = next - 1;
    if (channel.interpolation == Interpolation::Step) return channel.values[key];
    const float f = (time - times[key]) / (times[next] - times[key]);
    const glm::vec4& a = channel.values[key];
    const glm::vec4& b = channel.values[next];
    if (channel.path != ChannelPath::Rotation) return glm::mix(a, b, f);
    const glm::quat q = glm::slerp(toQuat(a), toQuat(b), f);
    return {q.x, q.y, q.z, q.w};
}

void PoseBlender::add(Sum& sum, const ClipChannel& channel, const glm::vec4& value, float weight) const {
    switch (channel.path) {
    case ChannelPath::Translation:
        sum.translation += glm::vec3(value) * weight;
        sum.translationWeight += weight;
        return;
    case ChannelPath::Scale:
        sum.scale += glm::vec3(value) * weight;
        sum.scaleWeight += weight;
        return;
    case ChannelPath::Rotation: {
        // Each rotation joins the ones so far by its share of the weight seen until now.
        sum.rotationWeight += weight;
        const glm::quat q = toQuat(value);
        sum.rotation = sum.rotationWeight == weight ? q : glm::slerp(sum.rotation, q, weight / sum.rotationWeight);
        return;
    }
    }
}

void PoseBlender::finish(const Sum& sum, const NodePose& rest, NodePose& out) {
    const auto linear = [](glm::vec3 total, float weight, glm::vec3 restValue) {
        if (weight <= 0.0f) return restValue;
        if (weight >= 1.0f) return total / weight;
        return total + restValue * (1.0f - weight);
    };
    out.translation = linear(sum.translation, sum.translationWeight, rest.translation);
    out.scale = linear(sum.scale, sum.scaleWeight, rest.scale);
    if (sum.rotationWeight <= 0.0f)
        out.rotation = rest.rotation;
    else if (sum.rotationWeight >= 1.0f)
        out.rotation = sum.rotation;
    else
        out.rotation = glm::slerp(sum.rotation, rest.rotation, 1.0f - sum.rotationWeight);
}

const std::vector<NodePose>& PoseBlender::blend(const Rig& rig, const std::vector<ClipState>& states,
                                                const std::vector<int>* only) {
    const std::size_t count = rig.nodes.size();
    pose_.resize(count);
    sums_.assign(count, Sum{});
    if (only) {
        wanted_.assign(count, 0);
        for (int n : *only) wanted_[static_cast<std::size_t>(n)] = 1;
    }
    for (const ClipState& state : states) {
        if (!state.enabled() || state.weight() <= 0.0f || state.clip().channels.empty()) continue;
        const float time = clipTime(state);
        for (const ClipChannel& channel : state.clip().channels) {
            const auto node = static_cast<std::size_t>(channel.node);
            if (only && !wanted_[node]) continue;
            add(sums_[node], channel, sampleChannel(channel, time), state.weight());
        }
    }
    if (only) {
        for (int n : *only) {
            const auto node = static_cast<std::size_t>(n);
            finish(sums_[node], rig.nodes[node].rest, pose_[node]);
        }
        return pose_;
    }
    for (std::size_t n = 0; n < count; ++n) finish(sums_[n], rig.nodes[n].rest, pose_[n]);
    return pose_;
}

void rootRelative(const Rig& rig, const std::vector<NodePose>& pose, std::vector<glm::mat4>& out) {
    out.resize(rig.nodes.size());
    for (std::size_t n = 0; n < rig.nodes.size(); ++n) {
        const int parent = rig.nodes[n].parent;
        const glm::mat4 local = pose[n].matrix();
        out[n] = parent < 0 ? local : out[static_cast<std::size_t>(parent)] * local;
    }
}

} // namespace tf
