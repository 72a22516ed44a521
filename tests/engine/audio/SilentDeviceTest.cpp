// Without a sound device (tests and headless runs) play positions still move on with the frames,
// so playing states and clip ends behave as they do with sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// A constant signal of the given length, 11025 samples for 0.5 s. Nobody listens to it: only its
// duration matters to these tests.
engine::AudioClipPtr Flat(double seconds) {
    return AudioClip::Create("flat", 1, 22050, std::vector<float>(static_cast<size_t>(seconds * 22050), 0.1f));
}

class SilentDeviceTest : public testing_support::EngineTest {
protected:
    AudioSource* Source(double seconds) {
        auto* s = engine::GameObject::Create("Source")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->setClip(Flat(seconds));
        return s;
    }
};

TEST_F(SilentDeviceTest, ClipsEndByFrameTimeTimesPitch) {
    // The frame counts below hold only when frames drive the positions, so the test stops here if
    // a real device is in use.
    ASSERT_FALSE(engine::AudioMixer::HasRealDevice());
    struct Case {
        float pitch;
        int framesStillPlaying;  // at 1/60 s a frame
        int framesEnded;
    };
    // A 0.5 s clip: 30 frames at pitch 1, 15 at pitch 2.
    for (const Case c : {Case{1, 29, 31}, Case{2, 14, 16}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource* s = Source(0.5);
        s->setPitch(c.pitch);
        s->Play();
        // Checked one frame before and one after the expected end, so rounding on the exact frame
        // cannot decide the result.
        Step(c.framesStillPlaying);
        EXPECT_TRUE(s->isPlaying());
        // The position is in clip time, so pitch counts: 14 frames at pitch 2 are 14 / 60 * 2 =
        // 0.467 s.
        EXPECT_NEAR(s->time(), c.framesStillPlaying / 60.0 * c.pitch, 0.002);
        Step(c.framesEnded - c.framesStillPlaying);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->time(), 0);
    }
}

TEST_F(SilentDeviceTest, UnscaledTimeDrivesIt) {
    // Sound is not slowed by the game's time scale.
    engine::Time::setTimeScale(0);
    AudioSource* s = Source(0.5);
    s->Play();
    // Twelve frames of 1/60 s are 0.2 s of unscaled time, though scaled time stands still.
    Step(12);
    EXPECT_NEAR(s->time(), 0.2, 0.002);
}

TEST_F(SilentDeviceTest, LoopPauseAndListenerPause) {
    AudioSource* s = Source(0.5);
    s->setLoop(true);
    s->Play();
    Step(45);  // 0.75 s
    EXPECT_TRUE(s->isPlaying());
    // 0.75 s less one full round of the 0.5 s clip.
    EXPECT_NEAR(s->time(), 0.25, 0.002);

    s->Pause();
    // A paused source reports that it is not playing, whereas under a paused listener, at the end
    // of this test, it still does.
    EXPECT_FALSE(s->isPlaying());
    Step(30);
    EXPECT_NEAR(s->time(), 0.25, 0.002);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());

    engine::AudioListener::setPause(true);
    Step(30);
    EXPECT_NEAR(s->time(), 0.25, 0.002);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(SilentDeviceTest, PlayRestartsAPlayingSourceAndHonoursASetTime) {
    AudioSource* s = Source(1);
    s->setTime(0.6f);  // set while stopped: Play starts there
    s->Play();
    EXPECT_NEAR(s->time(), 0.6, 1e-4);
    // Six frames are 0.1 s, here and in the steps below.
    Step(6);
    EXPECT_NEAR(s->time(), 0.7, 0.002);
    s->Play();  // already playing: from the start
    EXPECT_FLOAT_EQ(s->time(), 0);
    Step(6);

    s->Pause();
    Step(6);
    // The same call that restarted the playing source a moment ago resumes a paused one: the 0.1 s
    // reached before the pause is kept.
    s->Play();  // paused: goes on where it was
    EXPECT_NEAR(s->time(), 0.1, 0.002);
    Step(6);
    EXPECT_NEAR(s->time(), 0.2, 0.002);
}

TEST_F(SilentDeviceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    auto* go = engine::GameObject::Create("Auto");
    // Deactivated before the source is added, so the clip is in place when the object is first
    // enabled. playOnAwake is left at its default, which is what starts the sound.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->setClip(Flat(1));
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
}

TEST(AudioClipFiles, EveryShippedClipDecodesAsSmallMono) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::PathOf("audio"))) {
        if (entry.path().extension() != ".wav") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        std::string error;
        auto clip = AudioClip::LoadFile(entry.path().string(), name, &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_GT(clip->length(), 0.01f);
        // Effects and loops are short; the intro comic's music alone plays through once.
        EXPECT_LE(clip->length(), name == "comic_music" ? 50.0f : 8.0f);
        ++count;
    }
    // An empty folder would pass the loop without checking anything.
    EXPECT_GT(count, 0);
}

TEST_F(SilentDeviceTest, LoadByNameCachesAndReportsAMissingClipOnce) {
    auto a = AudioClip::Load("button_click");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name(), "button_click");
    // The same pointer, not merely an equal clip: the second load is served from the cache.
    EXPECT_EQ(AudioClip::Load("button_click"), a);

    EXPECT_EQ(AudioClip::Load("no_such_clip"), nullptr);
    // The failure is remembered as well, so asking again returns null without a second log entry.
    EXPECT_EQ(AudioClip::Load("no_such_clip"), nullptr);
    int errors = 0;
    for (const auto& e : engine::Debug::Entries())
        if (e.type == engine::LogType::Error && e.text.find("no_such_clip") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
}

TEST_F(SilentDeviceTest, DamagedFileIsAClearError) {
    const std::string path = dataDir.File("broken.wav");
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        // The RIFF and WAVE tags are where a WAV file has them, but no valid chunk follows, so the
        // loader has to look past the tags to refuse it. The file is closed before loading so that
        // the bytes are on disk.
        std::fputs("RIFF....WAVEnot really", f);
        std::fclose(f);
    }
    std::string error;
    EXPECT_EQ(AudioClip::LoadFile(path, "broken", &error), nullptr);
    // The message must hold the full path, so that a reader of the log can find the damaged file.
    EXPECT_NE(error.find(path), std::string::npos);
}

}  // namespace
