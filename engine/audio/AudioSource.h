#pragma once
// A sound player on a scene object: one clip at a time plus fire-and-forget one-shots, with
// volume, pitch (real resampling), loop, mute and a play position. A low-pass filter on the same
// object (AudioLowPassFilter) filters everything the source plays.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/runtime/Component.h"

namespace engine {

namespace audio_detail {
struct Voice;
}

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    AudioClipPtr clip() const;
    // Changing the clip stops what plays and rewinds.
    void setClip(AudioClipPtr clip);
    float volume() const;
    void setVolume(float value);  // clamped to [0, 1]
    float pitch() const;
    void setPitch(float value);   // clamped to [0, 3]; 0 holds the position
    bool loop() const;
    void setLoop(bool value);
    bool mute() const;
    void setMute(bool value);     // silent, but the position still moves on
    // Starts playing when the source is enabled (default true, as the engine the game was made
    // with has it); nothing happens without a clip.
    bool playOnAwake = true;

    // Play position of the clip in seconds; settable (clamped into the clip) while playing or not.
    float time() const;
    void setTime(float seconds);
    // The clip or a one-shot is playing and the source is not paused.
    bool isPlaying() const;

    // From the current position when stopped or paused; from the start when already playing.
    void Play();
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot and rewinds.
    void Stop();
    // Plays the clip once over whatever plays, at volume × volumeScale, without touching the
    // source's own clip or position.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.f);

    void OnEnable() override;
    void OnDisable() override;

    // For AudioLowPassFilter.
    void SetLowPass(bool enabled, float cutoff, float q);

private:
    std::shared_ptr<audio_detail::Voice> voice_;
};

}  // namespace engine
