#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// Read by the mixer on the audio thread.
std::atomic<float> g_volume{1.f};
std::atomic<bool> g_pause{false};
}  // namespace

float AudioListener::volume() { return g_volume.load(); }
void AudioListener::setVolume(float value) { g_volume.store(std::clamp(value, 0.f, 1.f)); }
bool AudioListener::pause() { return g_pause.load(); }
void AudioListener::setPause(bool value) { g_pause.store(value); }

void AudioListener::Reset() {
    g_volume.store(1.f);
    g_pause.store(false);
}

}  // namespace engine
