/*
 * Turns WAV files or raw samples into immutable float clips of one or two channels. Load looks in
 * a cache by name, then goes through LoadFile, which has SDL decode and convert the data, and ends
 * in Create, where the samples are checked and clamped. Clips are shared pointers, so clearing the
 * cache leaves a clip alive while something still holds it.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

std::map<std::string, AudioClipPtr>& Cache() {
    static std::map<std::string, AudioClipPtr> cache;
    return cache;
}

}  // namespace

AudioClipPtr AudioClip::Create(std::string name, int channels, int frequency, std::vector<float> samples) {
    if (channels < 1 || channels > 2 || frequency <= 0) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    // Only whole frames count: 7 stereo values give 3 frames, and the resize below drops the
    // seventh, so data() holds exactly samples × channels values.
    clip->samples_ = static_cast<int>(samples.size() / static_cast<size_t>(channels));
    samples.resize(static_cast<size_t>(clip->samples_) * static_cast<size_t>(channels));
    for (float& v : samples) v = std::clamp(v, -1.f, 1.f);
    clip->data_ = std::move(samples);
    return clip;
}

AudioClipPtr AudioClip::LoadFile(const std::string& path, const std::string& name, std::string* error) {
    auto fail = [&](const std::string& why) -> AudioClipPtr {
        if (error) *error = "Could not load the sound " + path + ": " + why;
        return nullptr;
    };
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return fail(SDL_GetError());
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The argument 1 makes SDL close rw, on failure too, so no path here closes it again.
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &length)) return fail(SDL_GetError());

    // More than two channels are folded to stereo; the rate stays the file's own.
    const int channels = wav.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS,
                                        static_cast<Uint8>(channels), wav.freq);
    if (built < 0) {
        SDL_FreeWAV(buffer);
        return fail(SDL_GetError());
    }
    // SDL converts in place, so the buffer must have room for the largest intermediate size.
    // 16-bit to float doubles the data: 1000 bytes need 2000.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    size_t bytes = length;
    if (built > 0) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) return fail(SDL_GetError());
        // The converted size, not the buffer's capacity, tells how many bytes are real samples.
        // When no conversion was needed, the original length stands.
        bytes = static_cast<size_t>(cvt.len_cvt);
    }
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    auto clip = Create(name, channels, wav.freq, std::move(samples));
    if (!clip) return fail("unsupported format");
    return clip;
}

AudioClipPtr AudioClip::Load(const std::string& name) {
    auto& cache = Cache();
    // A hit may hold nullptr from an earlier failure; the file is not tried again until
    // ClearCache.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string path = Resources::PathOf("audio/" + name + ".wav");
    std::string error;
    AudioClipPtr clip = LoadFile(path, name, &error);
    if (!clip) Debug::LogError(error);
    // A failure is remembered too, so a missing sound is reported once rather than on every play.
    cache[name] = clip;
    return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace engine
