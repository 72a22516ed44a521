#include "game/frame/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/runtime/GameObject.h"
#include "game/frame/UserPreferences.h"

engine::AudioSource* AudioManager::MakeSource(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, transform());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return source;
}

void AudioManager::Awake() {
    Singleton<AudioManager>::Awake();
    for (int i = 0; i < maxSoundsClipsAtOnce; ++i) soundObjects.emplace_back(MakeSource(SOUND_OBJECT_NAME + std::to_string(i)));
    for (int i = 0; i < maxMusicClipsAtOnce; ++i) musicObjects.emplace_back(MakeSource(SOUND_OBJECT_NAME + std::to_string(i)));
    background = MakeSource("Background");
    auto* filter = background->gameObject()->AddComponent<engine::AudioLowPassFilter>();
    filter->setEnabled(false);
}

std::string AudioManager::PickClip(const AudioData* audioData) {
    if (!audioData || audioData->clips.empty()) return {};
    return audioData->clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(audioData->clips.size())))];
}

engine::AudioSource* AudioManager::PlayOnPool(const std::vector<engine::Ref<engine::AudioSource>>& pool,
                                              const std::string& clipName, float volume, bool loop,
                                              const char* busyLog) {
    engine::AudioSource* source = nullptr;
    for (const auto& candidate : pool) {
        if (candidate && !candidate->isPlaying()) {
            source = candidate.get();
            break;
        }
    }
    if (!source) {
        engine::Debug::Log(busyLog);
        return nullptr;
    }
    engine::AudioClipPtr clip = engine::AudioClip::Load(clipName);
    if (!clip) return nullptr;
    const float tableVolume = allAudio ? allAudio->inGameVolume : 1.0f;
    source->setVolume(volume * tableVolume);
    source->gameObject()->setName(clipName);
    source->setLoop(loop);
    source->setClip(clip);
    source->setPitch(1);
    source->setTime(0);
    source->Play();
    return source;
}

engine::AudioSource* AudioManager::PlayMusic(const AudioData* audioData, bool loop) {
    const std::string clipName = PickClip(audioData);
    if (clipName.empty()) return nullptr;
    if (!UserPreferences::instance().playerData.music) {
        engine::Debug::Log("Music is off 1");
        return nullptr;
    }
    return PlayOnPool(musicObjects, clipName, audioData->volume, loop, "no frree audio source");
}

engine::AudioSource* AudioManager::PlaySound(const AudioData* audioData, bool loop) {
    const std::string clipName = PickClip(audioData);
    if (clipName.empty()) return nullptr;
    if (!UserPreferences::instance().playerData.sound) {
        engine::Debug::Log("Sound is off");
        return nullptr;
    }
    return PlayOnPool(soundObjects, clipName, audioData->volume, loop, "no frree audio source");
}

void AudioManager::PlayWithDelaySound(const AudioData* audioData, bool loop, float delay) {
    const std::string clipName = PickClip(audioData);
    if (clipName.empty() || !UserPreferences::instance().playerData.sound) return;
    StartCoroutine(PlayAfter(clipName, audioData->volume, loop, delay));
}

engine::Routine AudioManager::PlayAfter(std::string clipName, float volume, bool loop, float delay) {
    co_await engine::Seconds(delay);
    if (!UserPreferences::instance().playerData.sound) {
        engine::Debug::Log("Sound is off 2");
        co_return;
    }
    PlayOnPool(soundObjects, clipName, volume, loop, "no frree audio source 2");
}
