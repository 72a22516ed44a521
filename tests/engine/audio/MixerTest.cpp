// The mixer rendered offline: what two sources sum to, what silences a source, that pitch really
// resamples, and that the low-pass filter separates a low tone from a high one.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioMixer;
using engine::AudioSource;

// A mono tone that starts at phase zero, with seconds * rate samples: one second at the default
// rate is 22050. The default amplitude leaves room to add a second source without passing 1.
AudioClipPtr Sine(double hz, double seconds, float amplitude = 0.4f, int rate = 22050) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return AudioClip::Create("sine", 1, rate, std::move(s));
}

// The output is interleaved stereo, hence two floats a frame. Rendering also moves the playing
// sources on, so two calls in a row give consecutive stretches of sound, not the same one twice.
std::vector<float> Render(int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    AudioMixer::Render(out.data(), frames);
    return out;
}

// Root mean square of the left channel, about 0.28 for a sine of amplitude 0.4. skipFrames leaves
// out the start of the buffer; if nothing remains the result is 0 instead of a division by zero.
double Rms(const std::vector<float>& buffer, size_t skipFrames = 0) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = skipFrames * 2; i < buffer.size(); i += 2, ++n) sum += buffer[i] * buffer[i];
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0;
}

// Sign changes of the left channel per second: twice the frequency of a pure tone.
double ZeroCrossingsPerSecond(const std::vector<float>& buffer) {
    // Starts at the second left sample because each is compared with the one before it. A 441 Hz
    // tone gives about 882 a second, so callers halve the result.
    int crossings = 0;
    for (size_t i = 2; i < buffer.size(); i += 2)
        if ((buffer[i - 2] < 0) != (buffer[i] < 0)) ++crossings;
    return crossings / (static_cast<double>(buffer.size() / 2) / AudioMixer::SampleRate);
}

class MixerTest : public testing_support::EngineTest {
protected:
    AudioSource* MakeSource(AudioClipPtr clip) {
        auto* source = engine::GameObject::Create("Source")->AddComponent<AudioSource>();
        // Keeps the source quiet until a test calls Play, so each test decides where the sound
        // starts.
        source->playOnAwake = false;
        source->setClip(std::move(clip));
        return source;
    }
};

TEST_F(MixerTest, TwoSourcesSumAndEachSilencingStateIsSilent) {
    AudioSource* a = MakeSource(Sine(440, 1));
    AudioSource* b = MakeSource(Sine(660, 1, 0.3f));
    b->setVolume(0.5f);

    a->Play();
    const auto aloneA = Render(2048);
    // Stop rewinds, so every later Play begins at the clip's first sample. That is what lets the
    // three recordings be compared sample by sample.
    a->Stop();
    b->Play();
    const auto aloneB = Render(2048);
    b->Stop();
    a->Play();
    b->Play();
    const auto both = Render(2048);
    // Pure silence would pass the sum check as well (0 = 0 + 0), so both sources are first shown
    // to be audible.
    ASSERT_GT(Rms(aloneA), 0.1);
    ASSERT_GT(Rms(aloneB), 0.05);
    for (size_t i = 0; i < both.size(); ++i) ASSERT_NEAR(both[i], aloneA[i] + aloneB[i], 1e-5f) << "sample " << i;

    struct Case {
        const char* name;
        void (*silence)(AudioSource&);
    };
    const Case cases[] = {
        {"stopped", [](AudioSource& s) { s.Stop(); }},
        {"paused", [](AudioSource& s) { s.Pause(); }},
        {"muted", [](AudioSource& s) { s.setMute(true); }},
        {"volume 0", [](AudioSource& s) { s.setVolume(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes whatever the previous case did to b, so each case starts with both sources
        // audible and at their beginning.
        a->Stop();
        b->Stop();
        b->setMute(false);
        b->setVolume(0.5f);
        a->Play();
        b->Play();
        // Applied after Play, so it is a sounding source that is silenced, not one that never
        // started.
        c.silence(*b);
        const auto onlyA = Render(1024);
        // b contributes nothing: what is left is a from its start.
        a->Stop();
        a->Play();
        b->Stop();
        const auto reference = Render(1024);
        for (size_t i = 0; i < onlyA.size(); ++i) ASSERT_NEAR(onlyA[i], reference[i], 1e-5f) << "sample " << i;
    }
}

TEST_F(MixerTest, MutedSourceKeepsMovingOn) {
    AudioSource* a = MakeSource(Sine(440, 1));
    a->setMute(true);
    a->Play();
    Render(AudioMixer::SampleRate / 2);
    EXPECT_NEAR(a->time(), 0.5f, 0.001f);
    EXPECT_TRUE(a->isPlaying());
}

TEST_F(MixerTest, PitchResamplesAndChangesWhenTheClipEnds) {
    struct Case {
        float pitch;
        double endsAfter;     // seconds of output
        double expectedHz;    // of a 441 Hz clip
    };
    // The 0.5 s clip lasts 0.5 / pitch seconds: 0.25 at pitch 2 and 1.0 at pitch 0.5, while the
    // tone is multiplied by the pitch.
    for (const Case c : {Case{1, 0.5, 441}, Case{2, 0.25, 882}, Case{0.5, 1.0, 220.5}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource* s = MakeSource(Sine(441, 0.5));
        s->setPitch(c.pitch);
        s->Play();
        const auto first = Render(AudioMixer::SampleRate / 5);  // 0.2 s, inside the clip at every pitch
        // Crossings are whole numbers, so one more or less within 0.2 s moves the result by 2.5
        // Hz. The 2% margin covers that even at 220.5 Hz, where it is 4.4 Hz.
        EXPECT_NEAR(ZeroCrossingsPerSecond(first) / 2, c.expectedHz, c.expectedHz * 0.02);

        const int chunk = AudioMixer::SampleRate / 100;  // 10 ms
        double rendered = 0.2;
        // The limit of 3 seconds ends the loop if the source never stops; the check below then
        // fails instead of the test hanging.
        while (s->isPlaying() && rendered < 3) {
            Render(chunk);
            rendered += 0.01;
        }
        // The end is noticed only after a whole 10 ms chunk, so the count may be late by that
        // much.
        EXPECT_NEAR(rendered, c.endsAfter, 0.011);
        EXPECT_FLOAT_EQ(s->time(), 0);  // rewound at the end
        s->gameObject()->SetActive(false);
    }
}

TEST_F(MixerTest, LoopingClipWrapsInsteadOfEnding) {
    AudioSource* s = MakeSource(Sine(441, 0.2));
    s->setLoop(true);
    s->Play();
    Render(AudioMixer::SampleRate / 2);  // 0.5 s: two and a half rounds
    EXPECT_TRUE(s->isPlaying());
    // 0.5 s less two full rounds of 0.2 s leaves 0.1 s into the third.
    EXPECT_NEAR(s->time(), 0.1f, 0.002f);
    EXPECT_GT(Rms(Render(1024)), 0.1);
}

TEST_F(MixerTest, LowPassAttenuatesHighToneAndPassesLowOne) {
    struct Case {
        double hz;
        double minRatio;
        double maxRatio;
    };
    // With the cutoff at 1000 Hz, 150 Hz lies well below it and 8000 Hz three octaves above.
    for (const Case c : {Case{150, 0.9, 1.1}, Case{8000, 0.0, 0.05}}) {
        SCOPED_TRACE(c.hz);
        auto* go = engine::GameObject::Create("Filtered");
        auto* s = go->AddComponent<AudioSource>();
        s->playOnAwake = false;
        // The higher rate gives the 8000 Hz tone about 5.5 samples a period; the default would
        // leave fewer than 3.
        s->setClip(Sine(c.hz, 1, 0.4f, 44100));
        s->setLoop(true);

        s->Play();
        // The first 1024 frames are left out so that the filter's start-up does not count. The dry
        // level skips them too, to keep the ratios like for like.
        const double dry = Rms(Render(8192), 1024);

        auto* filter = go->AddComponent<engine::AudioLowPassFilter>();
        filter->setCutoffFrequency(1000);
        // Restarting makes the filtered run cover the same stretch of the tone as the dry one.
        s->Stop();
        s->Play();
        const double wet = Rms(Render(8192), 1024);
        EXPECT_GE(wet / dry, c.minRatio);
        EXPECT_LE(wet / dry, c.maxRatio);

        // Switched off, the tone is back at full strength.
        filter->setEnabled(false);
        s->Stop();
        s->Play();
        EXPECT_NEAR(Rms(Render(8192), 1024) / dry, 1.0, 0.02);
        go->SetActive(false);
    }
}

TEST_F(MixerTest, PlayOneShotAddsOverTheClipAndStopEndsIt) {
    AudioSource* s = MakeSource(Sine(440, 1));
    s->PlayOneShot(Sine(660, 0.1), 0.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(s->clip() == nullptr);
    EXPECT_FLOAT_EQ(s->time(), 0);  // the source's own clip did not start
    EXPECT_GT(Rms(Render(1024)), 0.05);
    // A further 0.1 s on top of the 1024 frames already rendered takes the 0.1 s shot past its
    // end.
    Render(AudioMixer::SampleRate / 10);
    EXPECT_FALSE(s->isPlaying());

    s->PlayOneShot(Sine(660, 1));
    // Stop ends the one-shot too, although the source's own clip was never started.
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Rms(Render(1024)), 0);
}

TEST_F(MixerTest, ListenerVolumeScalesAndPauseHoldsEverything) {
    AudioSource* s = MakeSource(Sine(440, 1));
    s->Play();
    const double full = Rms(Render(2048));
    // Starts over so that both levels are measured on the same stretch of the clip.
    s->Stop();
    s->Play();
    engine::AudioListener::setVolume(0.25f);
    EXPECT_NEAR(Rms(Render(2048)) / full, 0.25, 0.01);

    engine::AudioListener::setPause(true);
    const float before = s->time();
    EXPECT_EQ(Rms(Render(2048)), 0);
    EXPECT_FLOAT_EQ(s->time(), before);
    // Unlike pausing the source itself, a paused listener leaves it playing with its position
    // held.
    EXPECT_TRUE(s->isPlaying());
}

}  // namespace
