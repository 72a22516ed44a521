#pragma once
// A sound decoded once into 32-bit float samples (interleaved when stereo) at the file's own
// rate; the mixer resamples while it plays, which is also what makes pitch real.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // The clip assets/audio/<name>.wav, decoded on first use and kept for the run; nullptr (with
    // an error in the log naming the file) when it is missing or cannot be decoded.
    static AudioClipPtr Load(const std::string& name);
    // Decodes a WAV file; nullptr and `error` filled on failure.
    static AudioClipPtr LoadFile(const std::string& path, const std::string& name, std::string* error = nullptr);
    // A clip made from samples in memory: `frames` × `channels` interleaved values in [-1, 1].
    static AudioClipPtr Create(std::string name, int channels, int frequency, std::vector<float> samples);

    const std::string& name() const { return name_; }
    float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / frequency_ : 0.f; }
    int samples() const { return samples_; }  // frames: one value per channel each
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    const std::vector<float>& data() const { return data_; }

    static void ClearCache();

private:
    std::string name_;
    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = 0;
    std::vector<float> data_;
};

}  // namespace engine
