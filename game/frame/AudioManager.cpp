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

engine::AudioSource* AudioManager::PlayMusic(const AudioData* audioData, bool loop) {
    if (!audioData || audioData->clips.empty()) return nullptr;
    const std::string& clipName = audioData->clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(audioData->clips.size())))];
    if (clipName.empty()) return nullptr;
    if (!UserPreferences::instance().playerData.music) {
        engine::Debug::Log("Music is off 1");
        return nullptr;
    }
    engine::AudioSource* source = nullptr;
    for (const auto& candidate : musicObjects) {
        if (candidate && !candidate->isPlaying()) {
            source = candidate.get();
            break;
        }
    }
    if (!source) {
        engine::Debug::Log("no frree audio source");
        return nullptr;
    }
    engine::AudioClipPtr clip = engine::AudioClip::Load(clipName);
    if (!clip) return nullptr;
    const float tableVolume = allAudio ? allAudio->inGameVolume : 1.0f;
    source->setVolume(audioData->volume * tableVolume);
    source->gameObject()->setName(clipName);
    source->setLoop(loop);
    source->setClip(clip);
    source->setPitch(1);
    source->setTime(0);
    source->Play();
    return source;
}
