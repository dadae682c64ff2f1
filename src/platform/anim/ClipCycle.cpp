// Holding and cross-fading through a list of clips.
#include "platform/anim/ClipCycle.h"

#include "platform/anim/Animation.h"
#include "platform/core/Runtime.h"
#include "platform/scene/TypeRegistry.h"

#include <cmath>

namespace tf {

void ClipCycle::reflect(Reflector<ClipCycle>& r) {
    r.field("clips", &ClipCycle::clips).field("hold", &ClipCycle::hold).field("fade", &ClipCycle::fade).field("offset", &ClipCycle::offset);
}

void ClipCycle::onStart() {
    animation_ = getComponent<Animation>();
    if (!animation_ || clips.empty() || hold <= 0.0f) return;
    const float cycles = offset / hold;
    current_ = static_cast<std::size_t>(std::floor(cycles)) % clips.size();
    elapsed_ = (cycles - std::floor(cycles)) * hold;
    animation_->play(clips[current_]);
}

void ClipCycle::onUpdate() {
    if (!animation_ || clips.empty() || hold <= 0.0f) return;
    elapsed_ += runtime().time().deltaTime();
    if (elapsed_ < hold) return;
    elapsed_ -= hold;
    current_ = (current_ + 1) % clips.size();
    animation_->crossFade(clips[current_], fade);
}

} // namespace tf
