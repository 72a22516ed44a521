#pragma once
// Plays the game's sounds and music from fixed pools of sources made once at creation (20 sound,
// 5 music, one background source with a low-pass filter), honouring the player's sound and music
// switches kept in the player data.
//
// Built so far: the pools, the sound table, PlayMusic with a sound-table entry, which the game
// manager uses for the shelter music, and PlaySound and PlayWithDelaySound with one entry, which
// the characters' animations use. Still to come with the audio issue: the other forms of PlaySound,
// pausing, stopping, finding, per-object sources, the background track sequence, fades and filters.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Ref.h"
#include "game/frame/Singleton.h"
#include "game/frame/data/AudioData.h"

class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr const char* SOUND_OBJECT_NAME = "SoundObject_";
    int maxSoundsClipsAtOnce = 20;
    int maxMusicClipsAtOnce = 5;
    std::vector<engine::Ref<engine::AudioSource>> soundObjects;
    std::vector<engine::Ref<engine::AudioSource>> musicObjects;
    engine::Ref<engine::AudioSource> background;
    const AllAudio* allAudio = nullptr;  // set by the start-up

    void Awake() override;

    void InitAudioManager(const AllAudio* audio) { allAudio = audio; }
    const AllAudio* GetAllAudio() const { return allAudio; }

    // A random clip of the entry on the first idle music source, at the entry's volume times the
    // table's in-game volume. Nothing (with a log line) when music is off or every source is busy;
    // nothing for a missing entry or clip.
    engine::AudioSource* PlayMusic(const AudioData* audioData, bool loop = false);
    // The same on the sound pool; "Sound is off" when the sound switch is off.
    engine::AudioSource* PlaySound(const AudioData* audioData, bool loop = false);
    // Picks the clip now and plays it `delay` seconds of game time later on a free sound source;
    // nothing when sound is off now, or when it is off or every source is busy by then.
    void PlayWithDelaySound(const AudioData* audioData, bool loop, float delay);

private:
    engine::AudioSource* MakeSource(const std::string& name);
    static std::string PickClip(const AudioData* audioData);
    engine::AudioSource* PlayOnPool(const std::vector<engine::Ref<engine::AudioSource>>& pool, const std::string& clipName,
                                    float volume, bool loop, const char* busyLog);
    engine::Routine PlayAfter(std::string clipName, float volume, bool loop, float delay);
};
