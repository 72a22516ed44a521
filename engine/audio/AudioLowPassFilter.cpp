/*
 * Stores a cutoff and a resonance and hands both to the AudioSource on the same object, when
 * enabled and on changes while active. Without a source the push does nothing.
 */
#include "engine/audio/AudioLowPassFilter.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace engine {

void AudioLowPassFilter::setCutoffFrequency(float hz) {
    cutoffFrequency_ = std::clamp(hz, 10.f, 22000.f);
    // While inactive the value is only stored; OnEnable pushes it later.
    if (isActiveAndEnabled()) Apply();
}

void AudioLowPassFilter::setLowpassResonanceQ(float q) {
    lowpassResonanceQ_ = std::clamp(q, 1.f, 10.f);
    if (isActiveAndEnabled()) Apply();
}

void AudioLowPassFilter::Apply() {
    if (auto* source = GetComponent<AudioSource>()) source->SetLowPass(true, cutoffFrequency_, lowpassResonanceQ_);
}

void AudioLowPassFilter::OnEnable() { Apply(); }

void AudioLowPassFilter::OnDisable() {
    if (auto* source = GetComponent<AudioSource>()) source->SetLowPass(false, cutoffFrequency_, lowpassResonanceQ_);
}

void AudioLowPassFilter::OnDestroy() { OnDisable(); }

}  // namespace engine
