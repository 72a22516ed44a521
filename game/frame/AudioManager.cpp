/*
 * Requests for a sound come as a data entry, a list or a clip. Each PlaySound overload reduces its
 * request to one clip and a volume; PlayOnSoundPool then checks the switch, finds an idle source
 * and hands both to PlayOn, which sets it up and starts it. Music takes the same steps on its own
 * pool. Scene objects can have a source of their own under a text key, while the background source
 * runs a chain in which a timed coroutine starts the next track. Awake must run first, because it
 * builds the pools and the background source.
 */
#include "game/frame/AudioManager.h"

#include <cmath>

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/frame/UserPreferences.h"

namespace {

constexpr const char* kNoFreeSource = "no frree audio source";
constexpr float kBackgroundFadeSeconds = 0.4f;
constexpr float kMusicSwitchFadeSeconds = 0.3f;

// Returns a pointer into the caller's list, so it holds only while that list lives unchanged. An
// empty list gives null, which callers must test before use.
template <class T>
const T* PickOne(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    // The upper bound is taken as exclusive: a list of 3 yields an index from 0 to 2.
    return &list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Compares the name of the clip the source holds, not the name of its game object. A source
// without a clip matches nothing, not even an empty name.
bool Named(const engine::AudioSource* source, const std::string& name) {
    if (!source) return false;
    const engine::AudioClipPtr clip = source->clip();
    return clip && clip->name() == name;
}

}  // namespace

// --- creation ---------------------------------------------------------------------------------

engine::AudioSource* AudioManager::MakeSource(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, transform());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return source;
}

// The base class's Awake runs before any source is made. Pool sizes are read here only, so
// changing the two maximums later does not resize the pools.
void AudioManager::Awake() {
    Singleton<AudioManager>::Awake();
    for (int i = 0; i < maxSoundsClipsAtOnce; ++i) soundObjects.emplace_back(MakeSource(SOUND_OBJECT_NAME + std::to_string(i)));
    for (int i = 0; i < maxMusicClipsAtOnce; ++i) musicObjects.emplace_back(MakeSource(SOUND_OBJECT_NAME + std::to_string(i)));
    background = MakeSource("Background");
    // Index 0 exists but holds no clip, so PlayBackgroundTrack returns early for it until a real
    // clip is put there.
    BackgroundAudioClips = {nullptr};
    auto* filter = background->gameObject()->AddComponent<engine::AudioLowPassFilter>();
    // The filter is attached but off; SetBackgroundLowPassFilter switches it on when an effect is
    // wanted.
    filter->setEnabled(false);
}

bool AudioManager::SoundOn() { return UserPreferences::instance().playerData.sound; }
bool AudioManager::MusicOn() { return UserPreferences::instance().playerData.music; }

// --- playing ----------------------------------------------------------------------------------

engine::AudioClipPtr AudioManager::PickClip(const AudioData* audioData) {
    if (!audioData) return nullptr;
    const std::string* name = PickOne(audioData->clips);
    if (!name || name->empty()) return nullptr;
    return engine::AudioClip::Load(*name);
}

// Pool order decides: the lowest-numbered idle source wins. Destroyed sources are skipped, and
// null means that none is idle.
engine::AudioSource* AudioManager::FirstFree(const std::vector<engine::Ref<engine::AudioSource>>& pool) {
    for (const auto& source : pool)
        if (source && !source->isPlaying()) return source.get();
    return nullptr;
}

engine::AudioSource* AudioManager::FirstNamed(const std::vector<engine::Ref<engine::AudioSource>>& pool,
                                              const std::string& name) {
    for (const auto& source : pool)
        if (Named(source.get(), name)) return source.get();
    return nullptr;
}

// Expects a source and a clip that are both non-null; the callers check this. Pooled sources carry
// settings over from their last use, so loop, pitch and position are set again on each play.
engine::AudioSource* AudioManager::PlayOn(engine::AudioSource* source, const engine::AudioClipPtr& clip, float volume,
                                         bool loop, float startOn) {
    // The caller's volume is scaled by the shared in-game level: 0.5 with a level of 0.8 gives
    // 0.4.
    source->setVolume(volume * InGameVolume());
    source->gameObject()->setName(clip->name());
    source->setLoop(loop);
    source->setClip(clip);
    source->setPitch(1);
    // The position is set after the clip because it is an offset into that clip.
    source->setTime(startOn);
    source->Play();
    return source;
}

// Common gate for pooled sounds. The clip is tested before the switch, so a missing clip returns
// without a log line. Either log text may be null, which keeps that failure silent.
engine::AudioSource* AudioManager::PlayOnSoundPool(const engine::AudioClipPtr& clip, float volume, bool loop,
                                                   const char* offLog, const char* busyLog, float startOn) {
    if (!clip) return nullptr;
    if (!SoundOn()) {
        if (offLog) engine::Debug::Log(offLog);
        return nullptr;
    }
    engine::AudioSource* source = FirstFree(soundObjects);
    if (!source) {
        if (busyLog) engine::Debug::Log(busyLog);
        return nullptr;
    }
    return PlayOn(source, clip, volume, loop, startOn);
}

engine::AudioSource* AudioManager::PlaySound(const AudioData* audioData, bool loop) {
    // Tested here as well as in PickClip, because the volume is read from the entry in the same
    // call.
    if (!audioData) return nullptr;
    return PlayOnSoundPool(PickClip(audioData), audioData->volume, loop, "Sound is off", kNoFreeSource);
}

engine::AudioSource* AudioManager::PlaySound(const std::vector<const AudioData*>& audioDatas, bool loop) {
    const AudioData* const* entry = PickOne(audioDatas);
    // Two levels can be null: the list may be empty, or the picked slot may hold a null entry.
    // Such a slot is not skipped in favour of another one.
    if (!entry || !*entry) return nullptr;
    return PlayOnSoundPool(PickClip(*entry), (*entry)->volume, loop, nullptr, kNoFreeSource);
}

engine::AudioSource* AudioManager::PlaySound(const engine::AudioClipPtr& clip, float volume, bool loop) {
    return PlayOnSoundPool(clip, volume, loop, nullptr, kNoFreeSource);
}

engine::AudioSource* AudioManager::PlaySound(const std::vector<engine::AudioClipPtr>& clipsToPick, float volume,
                                             bool loop) {
    const engine::AudioClipPtr* clip = PickOne(clipsToPick);
    return clip ? PlayOnSoundPool(*clip, volume, loop, nullptr, kNoFreeSource) : nullptr;
}

engine::AudioSource* AudioManager::PlaySound(const engine::AudioClipPtr& clip, float volume, bool loop, float startOn) {
    return PlayOnSoundPool(clip, volume, loop, nullptr, nullptr, startOn);
}

engine::AudioSource* AudioManager::PlayMusic(const AudioData* audioData, bool loop) {
    // PickClip turns a null entry into a null clip, so past the next check audioData can be read
    // for its volume.
    const engine::AudioClipPtr clip = PickClip(audioData);
    if (!clip) return nullptr;
    if (!MusicOn()) {
        engine::Debug::Log("Music is off 1");
        return nullptr;
    }
    engine::AudioSource* source = FirstFree(musicObjects);
    if (!source) {
        engine::Debug::Log(kNoFreeSource);
        return nullptr;
    }
    return PlayOn(source, clip, audioData->volume, loop, 0);
}

engine::AudioSource* AudioManager::PlayMusic(const engine::AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return nullptr;
    if (!MusicOn()) {
        engine::Debug::Log("Music is off 2");
        return nullptr;
    }
    engine::AudioSource* source = FirstFree(musicObjects);
    if (!source) {
        engine::Debug::Log(kNoFreeSource);
        return nullptr;
    }
    return PlayOn(source, clip, volume, loop, 0);
}

// --- delayed sounds ---------------------------------------------------------------------------

void AudioManager::PlayWithDelaySound(const std::vector<const AudioData*>& datas, bool loop, float delay) {
    const AudioData* const* entry = PickOne(datas);
    // The switch is tested now to avoid starting a pointless wait, and again by PlayOnSoundPool
    // once the delay is over.
    if (!entry || !*entry || !SoundOn()) return;
    StartCoroutine(DelayedSound(PickClip(*entry), (*entry)->volume, loop, delay));
}

void AudioManager::PlayWithDelaySound(const AudioData* data, bool loop, float delay) {
    if (!data || !SoundOn()) return;
    StartCoroutine(DelayedSound(PickClip(data), data->volume, loop, delay));
}

void AudioManager::PlayWithDelaySound(const engine::AudioClipPtr& clip, float volume, bool loop, float delay) {
    if (!SoundOn()) return;
    StartCoroutine(DelayedSound(clip, volume, loop, delay));
}

// The clip is taken by value because the coroutine outlives the call that started it. No source is
// reserved during the wait, so the sound is dropped if the pool is busy when the delay ends. The
// in-game level is also read only then.
engine::Routine AudioManager::DelayedSound(engine::AudioClipPtr clip, float volume, bool loop, float delay) {
    co_await engine::Seconds(delay);
    if (!clip) co_return;
    PlayOnSoundPool(clip, volume, loop, "Sound is off 2", "no frree audio source 2");
}

// --- stopping, pausing and finding ------------------------------------------------------------

void AudioManager::StopAllSounds() {
    for (const auto& source : soundObjects)
        if (source) source->Stop();
}

void AudioManager::StopAllMusic() {
    for (const auto& source : musicObjects)
        if (source) source->Stop();
}

// Mutes without stopping, and does not look at the switch. EnableDisableAllSounds lifts the mute
// again when the sound switch is on.
void AudioManager::DisableAllSounds() {
    for (const auto& source : soundObjects)
        if (source) source->setMute(true);
}

void AudioManager::EnableDisableAllSounds() {
    const bool mute = !SoundOn();
    for (const auto& source : soundObjects)
        if (source) source->setMute(mute);
}

void AudioManager::PauseSound(const engine::AudioClipPtr& clip) {
    if (clip) PauseSound(clip->name());
}

void AudioManager::PauseSound(const std::string& name) {
    if (engine::AudioSource* source = FirstNamed(soundObjects, name)) source->Pause();
}

void AudioManager::PauseMusic(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    engine::AudioSource* source = FirstNamed(musicObjects, clip->name());
    if (!source) return;
    source->Pause();
    engine::Debug::Log("Pause Music");
}

void AudioManager::PauseMusic(const std::string& name) {
    if (engine::AudioSource* source = FirstNamed(musicObjects, name)) source->Pause();
}

void AudioManager::StopSounds(const std::string& name) {
    if (engine::AudioSource* source = FirstNamed(soundObjects, name)) source->Stop();
}

engine::AudioSource* AudioManager::FindSoundSources(const std::string& name) const {
    return FirstNamed(soundObjects, name);
}

engine::AudioSource* AudioManager::FindMusicSources(const std::string& name) const {
    return FirstNamed(musicObjects, name);
}

// A source keeps its clip after it finishes, so this can find one that played the clip earlier and
// is now idle.
engine::AudioSource* AudioManager::Exist(const std::string& name) const {
    for (const auto& source : soundObjects)
        if (Named(source.get(), name) && !source->isPlaying()) return source.get();
    return nullptr;
}

// Looks through the whole pool rather than using FirstNamed: the first source with the clip may be
// idle while a later one is still playing the same clip.
bool AudioManager::IsPlaying(const std::string& name) const {
    for (const auto& source : soundObjects)
        if (Named(source.get(), name) && source->isPlaying()) return true;
    return false;
}

// Covers the registered sources, the sound pool and the background source. The music pool is left
// out, here and in UnPauseAllSoundsInGame.
void AudioManager::PauseAllSoundsInGame() {
    for (const auto& [key, source] : registeredAudioSource)
        if (source) source->Pause();
    for (const auto& source : soundObjects)
        if (source) source->Pause();
    if (background) background->Pause();
}

void AudioManager::UnPauseAllSoundsInGame() {
    for (const auto& [key, source] : registeredAudioSource)
        if (source) source->UnPause();
    for (const auto& source : soundObjects)
        if (source) source->UnPause();
    if (background) background->UnPause();
}

engine::AudioClipPtr AudioManager::GetClip(const std::string& name) const {
    const auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

// --- sources of single scene objects ----------------------------------------------------------

std::string AudioManager::RegisteredKey(const engine::GameObject* go, const std::string& name) {
    // The object's text form, as the engine the game was written for prints an object.
    return (go ? go->name() + " (GameObject)" : std::string("null")) + name;
}

void AudioManager::RegisterAudioSource(const engine::GameObject* go, const std::string& name, float volume,
                                       const engine::AudioClipPtr& clip) {
    const std::string key = RegisteredKey(go, name);
    // Registering a key again reuses its source and swaps the clip. If the stored source has been
    // destroyed, a new one is made below and replaces the dead entry.
    if (auto it = registeredAudioSource.find(key); it != registeredAudioSource.end() && it->second) {
        it->second->setClip(clip);
        it->second->setVolume(volume * InGameVolume());
        return;
    }
    engine::AudioSource* source = MakeSource(SOUND_OBJECT_NAME + key);
    source->setVolume(volume);
    source->setClip(clip);
    source->Stop();
    registeredAudioSource[key] = source;
}

void AudioManager::PlayeRegisterdAudioSource(const engine::GameObject* go, const std::string& name, bool loop) {
    if (!SoundOn()) return;
    const auto it = registeredAudioSource.find(RegisteredKey(go, name));
    if (it == registeredAudioSource.end() || !it->second) return;
    engine::AudioSource* source = it->second.get();
    // A one-shot restarts from the beginning even while it is still sounding, whereas a loop
    // request leaves the position alone. A source already playing is therefore rewound or left
    // running, not started a second time.
    if (!loop) source->setTime(0);
    source->setPitch(1);
    source->setLoop(loop);
    if (!source->isPlaying()) source->Play();
}

// Clearing only the loop flag lets the current pass play to its end; StopLoopRegisterdAudioSource
// cuts it off at once and rewinds.
void AudioManager::StopLoopRegisterdAudioSourceAfterEnd(const engine::GameObject* go, const std::string& name) {
    const auto it = registeredAudioSource.find(RegisteredKey(go, name));
    if (it != registeredAudioSource.end() && it->second) it->second->setLoop(false);
}

void AudioManager::StopLoopRegisterdAudioSource(const engine::GameObject* go, const std::string& name) {
    const auto it = registeredAudioSource.find(RegisteredKey(go, name));
    if (it == registeredAudioSource.end() || !it->second) return;
    it->second->setTime(0);
    it->second->setLoop(false);
    it->second->Stop();
}

void AudioManager::StopPlayAfterDelay(engine::AudioSource* source, float delay) {
    StartCoroutine(LoopOffAfter(source, delay));
}

// Holds a Ref instead of a raw pointer, so a source destroyed during the wait is noticed and
// skipped.
engine::Routine AudioManager::LoopOffAfter(engine::Ref<engine::AudioSource> source, float delay) {
    co_await engine::Seconds(delay);
    if (source) source->setLoop(false);
}

// --- background source ------------------------------------------------------------------------

void AudioManager::PlayBackgroundsMusicsInLoop(int musicIndex, float volume) {
    if (!MusicOn() || !background) return;
    if (background->isPlaying() && Named(background.get(), TournamentTrackName)) background->Stop();
    if (background->isPlaying()) return;
    if (musicIndex == -1) musicIndex = engine::Random::Range(0, backgroundMusicsAvailableInRandom);
    PlayBackgroundTrack(musicIndex, InGameVolume() * volume);
}

// Starts one track at zero volume and fades it up to fadeTo. An index outside the list counts as a
// missing clip, and in that case the current track and its wait are left untouched.
void AudioManager::PlayBackgroundTrack(int musicIndex, float fadeTo) {
    const bool known = musicIndex >= 0 && musicIndex < static_cast<int>(BackgroundAudioClips.size());
    const engine::AudioClipPtr clip = known ? BackgroundAudioClips[static_cast<size_t>(musicIndex)] : nullptr;
    if (!clip || !background) return;  // a missing clip plays nothing
    // At most one end-of-track wait may be pending. Without this, the wait of a replaced track
    // would run out in the middle of the new one.
    if (waitForEndOfMusicCoroutine) StopCoroutine(waitForEndOfMusicCoroutine);
    waitForEndOfMusicCoroutine = StartCoroutine(WaitForEndOfMusic(clip->length(), musicIndex));
    background->setClip(clip);
    background->setLoop(false);
    background->Play();
    // A time of 0 sets the volume at once and also kills a fade still running from the previous
    // track, which would otherwise keep writing to the same source.
    SetBackgroundVolume(0, 0);
    if (MusicOn()) SetBackgroundVolume(fadeTo, kBackgroundFadeSeconds);
}

engine::Routine AudioManager::WaitForEndOfMusic(float seconds, int musicIndex) {
    // Waits in real seconds, not game time as the other delays do, so the wait matches the clip's
    // length whatever the game's time scale is.
    co_await engine::RealSeconds(seconds);
    // Tracks below the random count N follow each other in a ring, and an index of N or more leads
    // to N. With N = 3, 0 goes to 1, 1 to 2 and 2 back to 0, while 3 becomes 4 and is set back to
    // 3, so the tournament slot repeats itself.
    int next = musicIndex + 1;
    if (next == backgroundMusicsAvailableInRandom) next = 0;
    else if (next > backgroundMusicsAvailableInRandom) next = backgroundMusicsAvailableInRandom;
    // This wait is over: the next track starts a wait of its own rather than stopping this one.
    waitForEndOfMusicCoroutine = engine::RoutineHandle();
    PlayBackgroundsMusicsInLoop(next, allAudio ? allAudio->msc_loop_vol : 1.0f);
}

void AudioManager::PlayBackgroundsMusicsInLoopDelay(int musicIndex, float volume, float delay) {
    StartCoroutine(BackgroundDelay(musicIndex, volume, delay));
}

// The music switch and the state of the background source are judged when the delay ends, not when
// it is requested.
engine::Routine AudioManager::BackgroundDelay(int musicIndex, float volume, float delay) {
    co_await engine::Seconds(delay);
    PlayBackgroundsMusicsInLoop(musicIndex, volume);
}

// The tournament track sits directly after the random ones, at index
// backgroundMusicsAvailableInRandom. Its fade goes to full volume, without the in-game level.
void AudioManager::PlayLocalTournamentBackgroundMusicInLoop() {
    if (!MusicOn() || !background) return;
    background->Stop();
    PlayBackgroundTrack(backgroundMusicsAvailableInRandom, 1.0f);
}

bool AudioManager::IsBackgroundPlaying() const { return background && background->isPlaying(); }

std::string AudioManager::GetBackground() const {
    if (!background || !background->isPlaying() || background->mute()) return "";
    const engine::AudioClipPtr clip = background->clip();
    return clip ? clip->name() : "";
}

void AudioManager::PauseBackGroundSound(bool value) {
    if (!background) return;
    if (value) background->Pause();
    else background->UnPause();
}

void AudioManager::StopBacgroundSound() {
    if (background) background->setClip(nullptr);
}

// With music off, a request to raise the volume is refused but a fade to 0 still goes through,
// which is how EnableDisableMusic silences the track.
void AudioManager::SetBackgroundVolume(float targetVolume, float time) {
    if (!background) return;
    if (!MusicOn() && targetVolume > 0) return;
    // Two live fades would both write the volume each frame, so the older one ends before a new
    // value or fade is applied.
    if (backgroundFade_) backgroundFade_.Kill();
    if (time <= 0) {
        background->setVolume(targetVolume);
        return;
    }
    // The callbacks capture their own Ref and test it on each use, since the source may be gone
    // before the fade is over.
    engine::Ref<engine::AudioSource> source = background;
    backgroundFade_ = engine::Tweens::To([source] { return source ? source->volume() : 0.0f; },
                                         [source](float v) {
                                             if (source) source->setVolume(v);
                                         },
                                         targetVolume, time)
                          .SetUpdate(true)
                          .SetLink(this);
}

void AudioManager::EnableDisableMusic() {
    const float loopVolume = allAudio ? allAudio->msc_loop_vol : 1.0f;
    SetBackgroundVolume(MusicOn() ? loopVolume * 0.7f : 0.0f, kMusicSwitchFadeSeconds);
}

void AudioManager::SetBackgroundLowPassFilter(float value) {
    if (!background) return;
    auto* filter = background->gameObject()->GetOrAddComponent<engine::AudioLowPassFilter>();
    filter->setEnabled(true);
    filter->setCutoffFrequency(value);
}

void AudioManager::ResetBackgroundLowPassFilter() {
    if (!background) return;
    if (auto* filter = background->gameObject()->GetComponent<engine::AudioLowPassFilter>()) filter->setEnabled(false);
}

// Acts on the first pooled sound source holding that clip, whether or not it is playing.
void AudioManager::SetClipLowPassFilter(const std::string& name, float value) {
    engine::AudioSource* source = FindSoundSources(name);
    if (!source) return;
    auto* filter = source->gameObject()->GetOrAddComponent<engine::AudioLowPassFilter>();
    filter->setEnabled(true);
    filter->setCutoffFrequency(value);
}

void AudioManager::SetPitch(float goalLevel, float time, engine::AudioSource* source) {
    if (!source) return;
    // Handled apart because the step below divides by time.
    if (time == 0) {
        source->setPitch(goalLevel);
        return;
    }
    // The step is a share of the goal, not of the distance left. With a goal of 0.5, a time of 0.5
    // and frames of 0.02 s it is 0.02, so going from 1 to 0.5 takes 25 calls, or 0.5 s. The min
    // and max below stop it from overshooting.
    const float step = std::fabs(goalLevel) * engine::Time::unscaledDeltaTime() / time;
    const float pitch = source->pitch();
    source->setPitch(pitch < goalLevel ? std::min(pitch + step, goalLevel) : std::max(pitch - step, goalLevel));
}

void AudioManager::SetClipVolume(float targetVolume, float time, const std::string& clipName) {
    (void)time;
    if (engine::AudioSource* source = FindSoundSources(clipName)) StartCoroutine(ClipVolume(source, targetVolume));
}

engine::Routine AudioManager::ClipVolume(engine::Ref<engine::AudioSource> source, float targetVolume) {
    if (!source) co_return;
    targetVolume = engine::Mathf::Clamp01(targetVolume);  // a source's volume never leaves [0, 1]
    // Fixed once at the start, so the speed stays even: from 0.2 to 0.8 the change is 0.6, and a
    // frame of 0.02 s adds 0.012.
    const float change = targetVolume - source->volume();
    // The exact comparison can end the loop because min and max below land on the target itself.
    // The source is tested again after each frame, as it may be destroyed in between.
    while (source && source->volume() != targetVolume) {
        const float next = source->volume() + change * engine::Time::unscaledDeltaTime();
        source->setVolume(change > 0 ? std::min(next, targetVolume) : std::max(next, targetVolume));
        co_await engine::NextFrame();
    }
}
