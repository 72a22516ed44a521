/*
 * Gives a scene object control over one mixer voice, created with the source and removed with it.
 * The methods only change the shared Voice under the mixer's mutex; the mixer reads it, moves the
 * positions and clears the playing flag when a clip ends. Since that mutex is not recursive,
 * methods that call other locking methods, such as OnEnable and OnDisable, take no lock
 * themselves.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

namespace {
using Lock = std::lock_guard<std::mutex>;
}

AudioSource::AudioSource() : voice_(AudioMixer::AddVoice()) {}

AudioSource::~AudioSource() { AudioMixer::RemoveVoice(voice_); }

AudioClipPtr AudioSource::clip() const {
    Lock lock(AudioMixer::Mutex());
    return voice_->main.clip;
}

void AudioSource::setClip(AudioClipPtr clip) {
    Lock lock(AudioMixer::Mutex());
    // Setting the same clip again neither stops nor rewinds it.
    if (voice_->main.clip == clip) return;
    voice_->main.clip = std::move(clip);
    voice_->main.position = 0;
    voice_->playing = false;
    voice_->paused = false;
}

float AudioSource::volume() const {
    Lock lock(AudioMixer::Mutex());
    return voice_->volume;
}

void AudioSource::setVolume(float value) {
    Lock lock(AudioMixer::Mutex());
    voice_->volume = std::clamp(value, 0.f, 1.f);
}

float AudioSource::pitch() const {
    Lock lock(AudioMixer::Mutex());
    return voice_->pitch;
}

void AudioSource::setPitch(float value) {
    Lock lock(AudioMixer::Mutex());
    // The lower bound keeps the cursor from running backwards, as the mixer only handles a
    // position passing the end of the clip.
    voice_->pitch = std::clamp(value, 0.f, 3.f);
}

bool AudioSource::loop() const {
    Lock lock(AudioMixer::Mutex());
    return voice_->loop;
}

void AudioSource::setLoop(bool value) {
    Lock lock(AudioMixer::Mutex());
    voice_->loop = value;
}

bool AudioSource::mute() const {
    Lock lock(AudioMixer::Mutex());
    return voice_->mute;
}

void AudioSource::setMute(bool value) {
    Lock lock(AudioMixer::Mutex());
    voice_->mute = value;
}

float AudioSource::time() const {
    Lock lock(AudioMixer::Mutex());
    const auto& c = voice_->main;
    if (!c.clip || c.clip->frequency() <= 0) return 0;
    return static_cast<float>(c.position / c.clip->frequency());
}

void AudioSource::setTime(float seconds) {
    Lock lock(AudioMixer::Mutex());
    auto& c = voice_->main;
    if (!c.clip || c.clip->samples() == 0) return;
    const double frames = static_cast<double>(std::max(seconds, 0.f)) * c.clip->frequency();
    // Limited to the last frame, so seeking never ends the clip by itself: 5 seconds into a
    // 1000-frame clip at 1000 Hz gives position 999.
    c.position = std::min(frames, static_cast<double>(c.clip->samples() - 1));
}

bool AudioSource::isPlaying() const {
    Lock lock(AudioMixer::Mutex());
    return voice_->Sounding() && !voice_->paused;
}

void AudioSource::Play() {
    Lock lock(AudioMixer::Mutex());
    auto& v = *voice_;
    if (!v.main.clip) return;
    // Only a clip that is audibly running restarts. A paused one resumes, and a stopped one starts
    // from its position, which setTime may have moved.
    if (v.playing && !v.paused) v.main.position = 0;
    if (!v.playing) v.filter.ClearState();
    v.playing = true;
    v.paused = false;
}

void AudioSource::Pause() {
    Lock lock(AudioMixer::Mutex());
    // With nothing sounding there is nothing to pause, and a flag left behind would belong to no
    // sound.
    if (voice_->Sounding()) voice_->paused = true;
}

void AudioSource::UnPause() {
    Lock lock(AudioMixer::Mutex());
    voice_->paused = false;
}

void AudioSource::Stop() {
    Lock lock(AudioMixer::Mutex());
    auto& v = *voice_;
    v.playing = false;
    v.paused = false;
    v.main.position = 0;
    v.oneShots.clear();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || clip->samples() == 0) return;
    Lock lock(AudioMixer::Mutex());
    auto& v = *voice_;
    // The filter history is cleared only from silence; doing so under a running sound would break
    // its waveform.
    if (!v.Sounding()) v.filter.ClearState();
    // Each call adds its own cursor, so the same clip can overlap itself. The scale has no upper
    // limit here; the mixer clamps the final sum.
    v.oneShots.push_back(audio_detail::Cursor{std::move(clip), 0, std::max(volumeScale, 0.f)});
    v.paused = false;
}

void AudioSource::SetLowPass(bool enabled, float cutoff, float q) {
    Lock lock(AudioMixer::Mutex());
    auto& f = voice_->filter;
    // Cleared only when switching from off to on, so changing the cutoff while it runs keeps the
    // sound continuous.
    if (enabled && !f.enabled) f.ClearState();
    f.enabled = enabled;
    // Only marks the coefficients as stale; the mixer recomputes them before the next block it
    // filters.
    if (f.cutoff != cutoff || f.q != q) f.dirty = true;
    f.cutoff = cutoff;
    f.q = q;
}

void AudioSource::OnEnable() {
    // The filter may have been enabled before this source existed, so its settings are fetched
    // here, ahead of Play, and the first samples are already filtered.
    if (auto* filter = GetComponent<AudioLowPassFilter>(); filter && filter->isActiveAndEnabled()) filter->Apply();
    if (playOnAwake) Play();
}

// Disabling also drops one-shots and rewinds, so enabling again does not resume where the sound
// left off.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
