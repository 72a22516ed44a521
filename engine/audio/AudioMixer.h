#pragma once
// Our own mixer. Sources hand it voices; it sums them at 44.1 kHz stereo float, resampling each
// by clip rate × pitch and running a voice's low-pass filter when one is on. The SDL audio
// callback pulls Render on SDL's audio thread, so every shared field is guarded by one mutex.
//
// The device opens on first use: the real one only when the window front end runs (SDL video is
// up) and the run is not headless; otherwise, or when opening fails, a silent device, which moves
// play positions on by each frame's unscaled time × pitch, so playing states and clip ends behave
// the same without sound.
#include <memory>
#include <mutex>

namespace engine {

namespace audio_detail {
struct Voice;
}

class AudioMixer {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    // Mixes every playing voice into `out` (`frames` × 2 interleaved values, overwritten) and
    // moves their positions on. Called by the device; tests call it to render offline.
    static void Render(float* out, int frames);
    // Moves every playing voice on by `seconds` without producing sound (the silent device).
    static void Advance(double seconds);

    static void EnsureDevice();
    static bool HasRealDevice();

    // For AudioSource.
    static std::shared_ptr<audio_detail::Voice> AddVoice();
    static void RemoveVoice(const std::shared_ptr<audio_detail::Voice>& voice);
    static std::mutex& Mutex();

    // Drops every voice and the clip cache; the device stays open. Registered as a reset hook.
    static void Reset();
};

}  // namespace engine
