#pragma once
// What a source shares with the mixer. Every field is read and written under AudioMixer::Mutex().
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::audio_detail {

struct Cursor {
    AudioClipPtr clip;
    double position = 0;  // in the clip's frames
    float gain = 1;
};

// An RBJ biquad low-pass, one state per output channel.
struct LowPass {
    bool enabled = false;
    float cutoff = 5000;
    float q = 1;
    bool dirty = true;
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1[2] = {0, 0}, x2[2] = {0, 0}, y1[2] = {0, 0}, y2[2] = {0, 0};
    void Update(int sampleRate);
    void ClearState();
    void Process(float* interleavedStereo, int frames);
};

struct Voice {
    Cursor main;
    std::vector<Cursor> oneShots;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playing = false;  // the main clip
    bool paused = false;
    LowPass filter;
    bool Sounding() const { return playing || !oneShots.empty(); }
};

}  // namespace engine::audio_detail
