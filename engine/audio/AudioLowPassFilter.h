#pragma once
// A resonant low-pass filter (a biquad in the mixer) on the sound of the AudioSource on the same
// object. Enabled with its component; disabling or destroying it lets the sound through unfiltered.
#include "engine/runtime/Component.h"

namespace engine {

class AudioLowPassFilter : public Component {
public:
    float cutoffFrequency() const { return cutoffFrequency_; }
    void setCutoffFrequency(float hz);    // 10 .. 22000
    float lowpassResonanceQ() const { return lowpassResonanceQ_; }
    void setLowpassResonanceQ(float q);   // 1 .. 10

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Pushes the current settings to the source (a source added after the filter asks for this).
    void Apply();

private:
    float cutoffFrequency_ = 5000;
    float lowpassResonanceQ_ = 1;
};

}  // namespace engine
