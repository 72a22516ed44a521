#pragma once
// Plays every sound and piece of music of the game from fixed pools of sources made once at
// creation (20 sound, 5 music, one background source with a low-pass filter), honouring the
// player's sound and music switches kept in the player data. Every subsystem calls it through its
// singleton; the most used operation by far is the fire-and-forget PlaySound with one entry.
//
// A play call returns the source it used, or nothing: for a missing entry or clip, a switch that is
// off, or a pool whose sources are all busy. A source is free exactly when it is not playing, so a
// looping sound holds its source until stopped.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Tween.h"
#include "game/frame/Singleton.h"
#include "game/frame/data/AudioData.h"

namespace engine {
class GameObject;
}

class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr const char* SOUND_OBJECT_NAME = "SoundObject_";
    // The background track that a background sequence stops before it starts.
    static constexpr const char* TournamentTrackName = "msc_tournament_1";

    std::vector<engine::AudioClipPtr> BackgroundAudioClips;  // one empty entry after creation
    int maxSoundsClipsAtOnce = 20;
    int maxMusicClipsAtOnce = 5;
    std::vector<engine::Ref<engine::AudioSource>> soundObjects;
    std::vector<engine::Ref<engine::AudioSource>> musicObjects;
    engine::Ref<engine::AudioSource> background;
    std::map<std::string, engine::AudioClipPtr> clips;  // nothing fills it
    std::map<std::string, engine::Ref<engine::AudioSource>> registeredAudioSource;
    int backgroundMusicsAvailableInRandom = 1;
    engine::RoutineHandle waitForEndOfMusicCoroutine;
    const AllAudio* allAudio = nullptr;  // set by the start-up

    void Awake() override;

    void InitAudioManager(const AllAudio* audio) { allAudio = audio; }
    const AllAudio* GetAllAudio() const { return allAudio; }

    // --- playing ------------------------------------------------------------------------------
    // A random clip of the entry at its volume; logs "Sound is off" when the switch is off.
    engine::AudioSource* PlaySound(const AudioData* audioData, bool loop = false);
    // A random entry, then a random clip of it; nothing and no log when the switch is off.
    engine::AudioSource* PlaySound(const std::vector<const AudioData*>& audioDatas, bool loop = false);
    engine::AudioSource* PlaySound(const engine::AudioClipPtr& clip, float volume, bool loop = false);
    engine::AudioSource* PlaySound(const std::vector<engine::AudioClipPtr>& clipsToPick, float volume, bool loop = false);
    // Started `startOn` seconds into the clip; no log for a switch that is off or a busy pool.
    engine::AudioSource* PlaySound(const engine::AudioClipPtr& clip, float volume, bool loop, float startOn);
    // Logs "Music is off 1" when the switch is off.
    engine::AudioSource* PlayMusic(const AudioData* audioData, bool loop = false);
    // Logs "Music is off 2" when the switch is off.
    engine::AudioSource* PlayMusic(const engine::AudioClipPtr& clip, float volume, bool loop = false);

    // The clip is picked now and played `delay` seconds of game time later on a free sound source;
    // nothing when the sound switch is off now, or (with a log line) when it is off by then.
    void PlayWithDelaySound(const std::vector<const AudioData*>& datas, bool loop, float delay);
    void PlayWithDelaySound(const AudioData* data, bool loop, float delay);
    void PlayWithDelaySound(const engine::AudioClipPtr& clip, float volume, bool loop, float delay);

    // --- stopping, pausing and finding --------------------------------------------------------
    void StopAllSounds();
    void StopAllMusic();
    void DisableAllSounds();
    // Mutes every sound source exactly when the sound switch is off.
    void EnableDisableAllSounds();
    // These act on the first source of the pool whose clip has that name.
    void PauseSound(const engine::AudioClipPtr& clip);
    void PauseSound(const std::string& name);
    void PauseMusic(const engine::AudioClipPtr& clip);
    void PauseMusic(const std::string& name);
    void StopSounds(const std::string& name);
    engine::AudioSource* FindSoundSources(const std::string& name) const;
    engine::AudioSource* FindMusicSources(const std::string& name) const;
    // The first sound source with that clip that is not playing.
    engine::AudioSource* Exist(const std::string& name) const;
    bool IsPlaying(const std::string& name) const;
    void PauseAllSoundsInGame();
    void UnPauseAllSoundsInGame();
    engine::AudioClipPtr GetClip(const std::string& name) const;

    // --- sources of single scene objects ------------------------------------------------------
    void RegisterAudioSource(const engine::GameObject* go, const std::string& name, float volume,
                             const engine::AudioClipPtr& clip);
    void PlayeRegisterdAudioSource(const engine::GameObject* go, const std::string& name, bool loop);
    void StopLoopRegisterdAudioSourceAfterEnd(const engine::GameObject* go, const std::string& name);
    void StopLoopRegisterdAudioSource(const engine::GameObject* go, const std::string& name);
    // Clears the source's loop flag after `delay` seconds, so the clip ends by itself.
    void StopPlayAfterDelay(engine::AudioSource* source, float delay);

    // --- background source, fades and filters -------------------------------------------------
    void PlayBackgroundsMusicsInLoop(int musicIndex, float volume);
    void PlayBackgroundsMusicsInLoopDelay(int musicIndex, float volume, float delay);
    void PlayLocalTournamentBackgroundMusicInLoop();
    bool IsBackgroundPlaying() const;
    // The playing background clip's name; empty when it does not play or is muted.
    std::string GetBackground() const;
    void PauseBackGroundSound(bool value);
    void StopBacgroundSound();
    void SetBackgroundVolume(float targetVolume, float time);
    void EnableDisableMusic();
    void SetBackgroundLowPassFilter(float value);
    void ResetBackgroundLowPassFilter();
    void SetClipLowPassFilter(const std::string& name, float value);
    // One step per call towards the goal; called every frame, it gets there in about `time` seconds.
    void SetPitch(float goalLevel, float time, engine::AudioSource* source);
    // Moves that sound source's volume to the target over one second; `time` is not used.
    void SetClipVolume(float targetVolume, float time, const std::string& clipName);
    void SetBackgroundMusicSpeed(float speed, float time) {
        (void)speed;
        (void)time;
    }

private:
    engine::AudioSource* MakeSource(const std::string& name);
    float InGameVolume() const { return allAudio ? allAudio->inGameVolume : 1.0f; }
    static engine::AudioClipPtr PickClip(const AudioData* audioData);
    static engine::AudioSource* FirstFree(const std::vector<engine::Ref<engine::AudioSource>>& pool);
    static engine::AudioSource* FirstNamed(const std::vector<engine::Ref<engine::AudioSource>>& pool,
                                           const std::string& name);
    // Step 5 of every play: volume, name, loop, clip, pitch 1, position, play.
    engine::AudioSource* PlayOn(engine::AudioSource* source, const engine::AudioClipPtr& clip, float volume, bool loop,
                               float startOn);
    engine::AudioSource* PlayOnSoundPool(const engine::AudioClipPtr& clip, float volume, bool loop,
                                         const char* offLog, const char* busyLog, float startOn = 0);
    engine::Routine DelayedSound(engine::AudioClipPtr clip, float volume, bool loop, float delay);
    engine::Routine BackgroundDelay(int musicIndex, float volume, float delay);
    engine::Routine WaitForEndOfMusic(float seconds, int musicIndex);
    engine::Routine ClipVolume(engine::Ref<engine::AudioSource> source, float targetVolume);
    engine::Routine LoopOffAfter(engine::Ref<engine::AudioSource> source, float delay);
    void PlayBackgroundTrack(int musicIndex, float fadeTo);
    static bool SoundOn();
    static bool MusicOn();
    static std::string RegisteredKey(const engine::GameObject* go, const std::string& name);

    engine::Tween backgroundFade_;
};
