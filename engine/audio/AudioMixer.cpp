/*
 * Mixes the voices of the audio sources into stereo blocks, or only moves their positions on when
 * no device is open. With a device, SDL's thread calls DeviceCallback, which locks the mutex and
 * runs RenderLocked; without one, a per-frame system calls Advance. Both paths end clips and drop
 * finished one-shots in the same way, so callers see the same playing states. The mutex is not
 * recursive, so code holding it must not call Render, Advance, AddVoice, RemoveVoice or Reset.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace audio_detail {

// Turns cutoff and q into coefficients, each divided by a0 so that Process needs no division. At
// 44100 Hz the upper limit is 19845, so a cutoff of 22000 is filtered as 19845. The coefficients
// pass a constant signal at gain 1, since b0 + b1 + b2 equals 1 + a1 + a2.
void LowPass::Update(int sampleRate) {
    // The cookbook low-pass; the cutoff is kept below Nyquist so the filter stays stable.
    const float fc = std::clamp(cutoff, 10.f, 0.45f * static_cast<float>(sampleRate));
    const float qq = std::max(q, 0.1f);
    const double w0 = 2.0 * std::numbers::pi * fc / sampleRate;
    const double cw = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * qq);
    const double a0 = 1.0 + alpha;
    b0 = static_cast<float>((1.0 - cw) / 2.0 / a0);
    b1 = static_cast<float>((1.0 - cw) / a0);
    b2 = b0;
    a1 = static_cast<float>(-2.0 * cw / a0);
    a2 = static_cast<float>((1.0 - alpha) / a0);
    dirty = false;
}

// Clears the remembered inputs and outputs, so the tail of an earlier sound does not leak into the
// next one.
void LowPass::ClearState() {
    for (int c = 0; c < 2; ++c) x1[c] = x2[c] = y1[c] = y2[c] = 0;
}

void LowPass::Process(float* buffer, int frames) {
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < 2; ++c) {
            float& s = buffer[2 * i + c];
            const float y = b0 * s + b1 * x1[c] + b2 * x2[c] - a1 * y1[c] - a2 * y2[c];
            // The older value must be shifted before the newer one is overwritten, and the input
            // saved before s is replaced, because the buffer is filtered in place.
            x2[c] = x1[c];
            x1[c] = s;
            y2[c] = y1[c];
            y1[c] = y;
            s = y;
        }
    }
}

}  // namespace audio_detail

using audio_detail::Cursor;
using audio_detail::Voice;

namespace {

// The mutex guards the voices, their contents and scratch. The device and hook fields are set
// outside it, by EnsureDevice and its helpers.
struct MixerState {
    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;
    SDL_AudioDeviceID device = 0;
    bool deviceChosen = false;
    uint64_t generation = 0;
    bool hookAdded = false;
    std::vector<float> scratch;  // one voice's samples, reused (audio thread or offline render)
};

MixerState& M() {
    static MixerState* m = new MixerState;  // never destroyed: the audio thread may outlive statics
    return *m;
}

// Adds `frames` output frames of the cursor's clip into `out`; false when the clip ran out.
bool MixCursor(Cursor& c, double step, bool loop, float* out, int frames) {
    const AudioClip& clip = *c.clip;
    const int n = clip.samples();
    // An empty clip counts as finished at once; going on would read past its data and take a
    // remainder by zero.
    if (n == 0) return false;
    const float* data = clip.data().data();
    const bool stereo = clip.channels() == 2;
    for (int i = 0; i < frames; ++i) {
        if (c.position >= n) {
            if (!loop) {
                // Rewound, so a later Play starts from the beginning. Frames already added to the
                // block stay, and the rest of it is left untouched.
                c.position = 0;
                return false;
            }
            // A remainder rather than a reset keeps the fraction, so the loop stays in time: with
            // 100 frames, 100.5 becomes 0.5. It also copes with a step longer than the clip.
            c.position = std::fmod(c.position, static_cast<double>(n));
        }
        // Linear interpolation between neighbouring frames: position 10.25 takes three quarters of
        // frame 10 and one quarter of frame 11.
        const int i0 = static_cast<int>(c.position);
        const float frac = static_cast<float>(c.position - i0);
        int i1 = i0 + 1;
        // After the last frame a loop blends into frame 0, while a single play holds the last
        // frame instead of reading beyond the data.
        if (i1 >= n) i1 = loop ? 0 : i0;
        if (stereo) {
            const float l = data[2 * i0] + (data[2 * i1] - data[2 * i0]) * frac;
            const float r = data[2 * i0 + 1] + (data[2 * i1 + 1] - data[2 * i0 + 1]) * frac;
            out[2 * i] += l * c.gain;
            out[2 * i + 1] += r * c.gain;
        } else {
            const float s = (data[i0] + (data[i1] - data[i0]) * frac) * c.gain;
            out[2 * i] += s;
            out[2 * i + 1] += s;
        }
        c.position += step;
    }
    // Checked again after the block, so a clip that ends exactly on its last output frame is
    // reported finished now and not one block later.
    if (c.position >= n) {
        if (!loop) {
            c.position = 0;
            return false;
        }
        c.position = std::fmod(c.position, static_cast<double>(n));
    }
    return true;
}

// Moves a cursor as MixCursor would, with the same wrap, rewind and return value, but in one jump
// and without reading samples.
bool AdvanceCursor(Cursor& c, double clipFrames, bool loop) {
    const int n = c.clip->samples();
    if (n == 0) return false;
    c.position += clipFrames;
    if (c.position < n) return true;
    if (!loop) {
        c.position = 0;
        return false;
    }
    c.position = std::fmod(c.position, static_cast<double>(n));
    return true;
}

// Clip frames per output frame: a 22050 Hz clip at pitch 1 gives 0.5, and at pitch 2 gives 1.
double StepOf(const Cursor& c, float pitch) {
    return static_cast<double>(pitch) * c.clip->frequency() / AudioMixer::SampleRate;
}

// The caller must hold the mutex. A paused listener returns after the silence is written, so no
// position moves.
void RenderLocked(MixerState& m, float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.f);
    if (AudioListener::pause()) return;
    const float master = AudioListener::volume();
    if (m.scratch.size() < static_cast<size_t>(frames) * 2) m.scratch.resize(static_cast<size_t>(frames) * 2);
    float* tmp = m.scratch.data();
    for (const auto& vp : m.voices) {
        Voice& v = *vp;
        if (!v.Sounding() || v.paused) continue;
        std::fill(tmp, tmp + static_cast<size_t>(frames) * 2, 0.f);
        if (v.playing) {
            if (!v.main.clip || !MixCursor(v.main, StepOf(v.main, v.pitch), v.loop, tmp, frames)) v.playing = false;
        }
        // One-shots share the source's pitch and are mixed into the same scratch block, so the
        // filter below works on the sum of clip and one-shots.
        for (auto it = v.oneShots.begin(); it != v.oneShots.end();) {
            if (MixCursor(*it, StepOf(*it, v.pitch), false, tmp, frames)) ++it;
            else it = v.oneShots.erase(it);
        }
        if (v.filter.enabled) {
            if (v.filter.dirty) v.filter.Update(AudioMixer::SampleRate);
            v.filter.Process(tmp, frames);
        }
        // Gain comes after mixing and filtering, so a muted or zero-volume voice still moves on
        // and keeps its filter history current.
        const float gain = v.mute ? 0.f : v.volume * master;
        if (gain == 0.f) continue;
        for (int i = 0; i < frames * 2; ++i) out[i] += tmp[i] * gain;
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

void SDLCALL DeviceCallback(void*, Uint8* stream, int length) {
    auto& m = M();
    std::lock_guard lock(m.mutex);
    // Length is in bytes and a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    RenderLocked(m, reinterpret_cast<float*>(stream), length / static_cast<int>(sizeof(float) * AudioMixer::Channels));
}

void OpenDevice(MixerState& m) {
    // Set before any early return, so a headless run or a failed opening is settled once and not
    // retried for each new source.
    m.deviceChosen = true;
    // Only a run with a window plays sound; tests and headless runs get the silent device.
    if (Application::isHeadless() || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No audio: ") + SDL_GetError() + "; sound stays silent");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = AudioMixer::SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::Channels;
    want.samples = 1024;
    want.callback = DeviceCallback;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants behind the callback.
    m.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m.device == 0) {
        Debug::LogWarning(std::string("Could not open the audio device: ") + SDL_GetError() + "; sound stays silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused; the callback starts running only after this call.
    SDL_PauseAudioDevice(m.device, 0);
}

void EnsureHook(MixerState& m) {
    if (m.hookAdded) return;
    m.hookAdded = true;
    Runtime::AddResetHook([] { AudioMixer::Reset(); });
}

}  // namespace

std::mutex& AudioMixer::Mutex() { return M().mutex; }

void AudioMixer::Render(float* out, int frames) {
    if (frames <= 0) return;
    auto& m = M();
    std::lock_guard lock(m.mutex);
    RenderLocked(m, out, frames);
}

void AudioMixer::Advance(double seconds) {
    if (seconds <= 0 || AudioListener::pause()) return;
    auto& m = M();
    std::lock_guard lock(m.mutex);
    // Mirrors the voice loop of RenderLocked. Half a second at pitch 2 moves a 22050 Hz clip on by
    // 22050 frames.
    for (const auto& vp : m.voices) {
        Voice& v = *vp;
        if (!v.Sounding() || v.paused) continue;
        const double pitch = v.pitch;
        if (v.playing) {
            if (!v.main.clip || !AdvanceCursor(v.main, seconds * pitch * v.main.clip->frequency(), v.loop)) v.playing = false;
        }
        for (auto it = v.oneShots.begin(); it != v.oneShots.end();) {
            if (AdvanceCursor(*it, seconds * pitch * it->clip->frequency(), false)) ++it;
            else it = v.oneShots.erase(it);
        }
    }
}

void AudioMixer::EnsureDevice() {
    auto& m = M();
    EnsureHook(m);
    if (!m.deviceChosen) OpenDevice(m);
    // The frame system is added once per Runtime generation, while the device and the reset hook
    // are set up once per process.
    if (m.generation == Runtime::Generation()) return;
    m.generation = Runtime::Generation();
    Runtime::AddSystem(FramePhase::PostUpdate, 50, [] {
        // With a real device the callback already moves the positions; advancing here as well
        // would move them twice.
        if (!HasRealDevice()) Advance(Time::unscaledDeltaTime());
    });
}

bool AudioMixer::HasRealDevice() { return M().device != 0; }

std::shared_ptr<Voice> AudioMixer::AddVoice() {
    // Must come before the lock below: opening the device starts the callback, which needs the
    // same mutex.
    EnsureDevice();
    auto voice = std::make_shared<Voice>();
    auto& m = M();
    std::lock_guard lock(m.mutex);
    m.voices.push_back(voice);
    return voice;
}

void AudioMixer::RemoveVoice(const std::shared_ptr<Voice>& voice) {
    auto& m = M();
    std::lock_guard lock(m.mutex);
    std::erase(m.voices, voice);
}

// Sources that still exist keep their own Voice, but it is no longer mixed or advanced. Their
// later RemoveVoice finds nothing to erase.
void AudioMixer::Reset() {
    auto& m = M();
    {
        std::lock_guard lock(m.mutex);
        m.voices.clear();
    }
    AudioListener::Reset();
    AudioClip::ClearCache();
}

}  // namespace engine
