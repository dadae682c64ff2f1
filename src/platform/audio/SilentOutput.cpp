// The sound output of runs without a sound card: nothing to hear.
#include "platform/audio/SoundOutput.h"

namespace tf {

namespace {
// Nothing to hear: the playing state lives in the Audio service either way.
class SilentOutput final : public SoundOutput {
public:
    void start(VoiceId, const VoiceStart&) override {}
    void stop(VoiceId) override {}
    void setVolume(VoiceId, float) override {}
    void setPaused(VoiceId, bool) override {}
    void setMasterVolume(float) override {}
    int audibleVoices() const override { return 0; }
    bool heard() const override { return false; }
};
} // namespace

std::unique_ptr<SoundOutput> makeSilentOutput() { return std::make_unique<SilentOutput>(); }

} // namespace tf
