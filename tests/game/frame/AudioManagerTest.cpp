// The audio manager: its pools, the sound and music plays with the player's two switches, delayed
// sounds, the sources of single objects, the background source and its fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/core/Debug.h"
#include "engine/runtime/GameObject.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserPreferences.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// Every test starts with a manager that has been handed this table. The fixture owns the table and
// both entries and passes only their addresses, so they must stay members: a local in SetUp would
// be gone by the time a test plays something.
class AudioManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        music.clips = {"shelter_sounds"};
        music.volume = 0.5f;
        click.clips = {"fight_shortLoop"};
        click.volume = 0.5f;
        // The entry's own volume is multiplied by this one, so both entries are heard at 0.5 * 0.8
        // = 0.4, the figure the volume checks below expect.
        table.inGameVolume = 0.8f;
        AudioManager::instance().InitAudioManager(&table);
    }
    // Returns a reference, so that a test flipping a switch through it changes the preferences the
    // manager reads, not a copy.
    static PlayerData& Data() { return UserPreferences::instance().playerData; }
    AudioData music;
    AudioData click;
    AllAudio table;
};

TEST_F(AudioManagerTest, PoolsAreMadeOnceAtCreation) {
    AudioManager& audio = AudioManager::instance();
    EXPECT_EQ(audio.soundObjects.size(), 20u);
    EXPECT_EQ(audio.musicObjects.size(), 5u);
    ASSERT_TRUE(audio.background);
    EXPECT_EQ(audio.soundObjects[3]->gameObject()->name(), "SoundObject_3");
    // The music pool counts from 0 again under the same prefix, so an object's name alone does not
    // tell which pool it belongs to.
    EXPECT_EQ(audio.musicObjects[0]->gameObject()->name(), "SoundObject_0");
    EXPECT_EQ(audio.background->gameObject()->name(), "Background");
}

TEST_F(AudioManagerTest, MusicPlaysOnAnIdleSourceAtTheEntryVolume) {
    engine::AudioSource* source = AudioManager::instance().PlayMusic(&music, true);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    // Playing renames the source's object after the clip. The numbered names therefore hold only
    // for sources that have not been used yet.
    EXPECT_EQ(source->gameObject()->name(), "shelter_sounds");
}

TEST_F(AudioManagerTest, MusicSwitchOffOrFullPoolPlaysNothing) {
    EXPECT_EQ(AudioManager::instance().PlayMusic(nullptr, true), nullptr);
    UserPreferences::instance().playerData.music = false;
    EXPECT_EQ(AudioManager::instance().PlayMusic(&music, true), nullptr);
    EXPECT_TRUE(GameHarness::Logged("Music is off 1"));
    UserPreferences::instance().playerData.music = true;
    // All five plays loop, so no source falls idle and the sixth request finds the pool exhausted.
    for (int i = 0; i < 5; ++i) ASSERT_NE(AudioManager::instance().PlayMusic(&music, true), nullptr);
    EXPECT_EQ(AudioManager::instance().PlayMusic(&music, true), nullptr);
    EXPECT_TRUE(GameHarness::Logged("no frree audio source"));
}

TEST_F(AudioManagerTest, SoundsTakeTheFirstIdleSourceUntilThePoolIsFull) {
    AudioManager& audio = AudioManager::instance();
    // PlaySound has several forms, and the cast picks the one taking a single entry. A null entry
    // is turned away without the log line that a switched-off sound leaves, which the next check
    // confirms.
    EXPECT_EQ(audio.PlaySound(static_cast<const AudioData*>(nullptr)), nullptr);
    EXPECT_FALSE(GameHarness::Logged("Sound is off"));
    // Looping keeps all 20 sources busy for the rest of the test. With one-shot plays a source
    // could finish and let the 21st request through.
    for (int i = 0; i < 20; ++i) ASSERT_NE(audio.PlaySound(&click, true), nullptr) << i;
    EXPECT_EQ(audio.soundObjects[0]->gameObject()->name(), "fight_shortLoop");
    EXPECT_FLOAT_EQ(audio.soundObjects[0]->volume(), 0.4f);
    EXPECT_EQ(audio.PlaySound(&click), nullptr);
    EXPECT_TRUE(GameHarness::Logged("no frree audio source"));
    EXPECT_TRUE(audio.IsPlaying("fight_shortLoop"));
    EXPECT_EQ(audio.Exist("fight_shortLoop"), nullptr);  // none of them idle
    audio.StopSounds("fight_shortLoop");
    // Stopping a source leaves the clip's name on its object, so the search for an idle source of
    // that name now succeeds and gives the first in pool order.
    EXPECT_EQ(audio.Exist("fight_shortLoop"), audio.soundObjects[0].get());
    audio.StopAllSounds();
    EXPECT_FALSE(audio.IsPlaying("fight_shortLoop"));
}

TEST_F(AudioManagerTest, TheSoundSwitchSilencesEveryFormButOnlyTheFirstSaysSo) {
    AudioManager& audio = AudioManager::instance();
    Data().sound = false;
    EXPECT_EQ(audio.PlaySound(&click), nullptr);
    EXPECT_TRUE(GameHarness::Logged("Sound is off"));
    // Clears the line logged by the first form, so that the empty log below speaks only for the
    // list form and the clip form.
    engine::Debug::ClearEntries();
    EXPECT_EQ(audio.PlaySound(std::vector<const AudioData*>{&click}), nullptr);
    EXPECT_EQ(audio.PlaySound(engine::AudioClip::Load("fight_shortLoop"), 1.0f, false, 0.2f), nullptr);
    EXPECT_TRUE(GameHarness::LogLines().empty());
    // Changing the switch does not by itself touch the pooled sources. This call carries its
    // current value over to their mute flags, and is repeated after the switch goes back on.
    audio.EnableDisableAllSounds();
    EXPECT_TRUE(audio.soundObjects[5]->mute());
    Data().sound = true;
    audio.EnableDisableAllSounds();
    EXPECT_FALSE(audio.soundObjects[5]->mute());
    EXPECT_EQ(audio.GetClip("fight_shortLoop"), nullptr);  // nothing fills the clip table
}

TEST_F(AudioManagerTest, ADelayedSoundIsDroppedWhenTheSwitchGoesOffMeanwhile) {
    AudioManager& audio = AudioManager::instance();
    audio.PlayWithDelaySound(&click, false, 1.4f);
    // One step is 1/60 s here. 60 steps make 1.0 s, short of the 1.4 s delay, and the 30 further
    // steps bring it to 1.5 s, just past it.
    Step(60);
    EXPECT_FALSE(audio.IsPlaying("fight_shortLoop"));
    Step(30);
    EXPECT_TRUE(audio.IsPlaying("fight_shortLoop"));
    audio.StopAllSounds();
    audio.PlayWithDelaySound(&click, false, 0.5f);
    // The switch goes off after the request was accepted but before its half second is over. The
    // sound must still be refused, so the switch has to be read again when the delay ends.
    Data().sound = false;
    Step(60);
    EXPECT_FALSE(audio.IsPlaying("fight_shortLoop"));
    EXPECT_TRUE(GameHarness::Logged("Sound is off 2"));
}

TEST_F(AudioManagerTest, AnObjectsOwnSourceIsMadeOnceAndReused) {
    AudioManager& audio = AudioManager::instance();
    engine::GameObject* door = engine::GameObject::Create("Door");
    const auto clip = engine::AudioClip::Load("fight_shortLoop");
    audio.RegisterAudioSource(door, "creak", 0.5f, clip);
    // The same object and key a second time must find the existing source. A second entry would
    // leave two sources for one sound.
    audio.RegisterAudioSource(door, "creak", 0.5f, clip);
    ASSERT_EQ(audio.registeredAudioSource.size(), 1u);
    engine::AudioSource* source = audio.registeredAudioSource.begin()->second.get();
    // The name joins the prefix, the object's text form "Door (GameObject)" and the key, with
    // nothing between the last two.
    EXPECT_EQ(source->gameObject()->name(), "SoundObject_Door (GameObject)creak");
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);  // the known key takes the table's volume
    EXPECT_FALSE(source->isPlaying());
    audio.PlayeRegisterdAudioSource(door, "creak", true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    // This form takes away only the loop flag, so that the clip can run out. The call after it
    // stops the source outright.
    audio.StopLoopRegisterdAudioSourceAfterEnd(door, "creak");
    EXPECT_FALSE(source->loop());
    audio.StopLoopRegisterdAudioSource(door, "creak");
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioManagerTest, TheBackgroundFadesOnlyUpWhileMusicIsOnAndFiltersOnRequest) {
    AudioManager& audio = AudioManager::instance();
    // A duration of 0 applies the volume within the call, which is why no step is needed before
    // the check.
    audio.SetBackgroundVolume(0.6f, 0);
    EXPECT_FLOAT_EQ(audio.background->volume(), 0.6f);
    Data().music = false;
    audio.SetBackgroundVolume(0.9f, 1);  // music off: no fade up
    // 120 steps are two seconds, twice the requested fade, so an unchanged 0.6 means the fade was
    // refused and not merely unfinished.
    Step(120);
    EXPECT_FLOAT_EQ(audio.background->volume(), 0.6f);
    audio.SetBackgroundVolume(0, 1);  // but a fade to silence goes on
    Step(30);
    EXPECT_GT(audio.background->volume(), 0.0f);
    EXPECT_LT(audio.background->volume(), 0.6f);
    // Together with the 30 steps before, this makes 70, or about 1.17 s. The one-second fade is
    // over and must have landed on exactly 0.
    Step(40);
    EXPECT_FLOAT_EQ(audio.background->volume(), 0.0f);
    audio.SetBackgroundLowPassFilter(800);
    auto* filter = audio.background->gameObject()->GetComponent<engine::AudioLowPassFilter>();
    EXPECT_TRUE(filter->enabled());
    EXPECT_FLOAT_EQ(filter->cutoffFrequency(), 800);
    audio.ResetBackgroundLowPassFilter();
    // Resetting disables the filter but leaves the component on the object, so the pointer fetched
    // above can still be used here.
    EXPECT_FALSE(filter->enabled());
    EXPECT_EQ(audio.GetBackground(), "");
}

TEST_F(AudioManagerTest, PitchMovesOneStepPerCallAndTheVolumeOverOneSecond) {
    AudioManager& audio = AudioManager::instance();
    engine::AudioSource* source = audio.PlaySound(&click, true);
    ASSERT_NE(source, nullptr);
    // The pitch change is scaled by the frame time, so one frame has to pass first to give it a
    // length of 1/60 s.
    Step();
    audio.SetPitch(2, 1, source);
    // The step is the target times the frame time, 2 / 60, and not the distance from 1 to 2, which
    // would give 1 / 60.
    EXPECT_NEAR(source->pitch(), 1 + 2.0f / 60, 1e-4);
    audio.SetPitch(0.5f, 0, source);
    EXPECT_FLOAT_EQ(source->pitch(), 0.5f);
    audio.SetClipVolume(0, 5, "fight_shortLoop");
    Step(30);
    // Half a second into the fade, 0.4 has dropped to 0.2. Each step takes off about 0.0067, so
    // the tolerance allows for roughly three steps.
    EXPECT_NEAR(source->volume(), 0.2f, 0.02f);
    Step(40);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

TEST_F(AudioManagerTest, DelayedSoundPlaysLaterUnlessSoundWentOffMeanwhile) {
    AudioManager& audio = AudioManager::instance();
    engine::AudioSource* now = audio.PlaySound(&music);
    ASSERT_NE(now, nullptr);
    EXPECT_FALSE(now->loop());
    audio.PlayWithDelaySound(&music, false, 0.5f);
    // The delay lasts 30 steps. After 20 only the immediate sound is heard, after 40 the delayed
    // one has joined it on a second source.
    Step(20);
    EXPECT_EQ(std::count_if(audio.soundObjects.begin(), audio.soundObjects.end(), [](const auto& s) { return s->isPlaying(); }), 1);
    Step(20);
    EXPECT_EQ(std::count_if(audio.soundObjects.begin(), audio.soundObjects.end(), [](const auto& s) { return s->isPlaying(); }), 2);

    audio.PlayWithDelaySound(&music, false, 0.5f);
    UserPreferences::instance().playerData.sound = false;
    EXPECT_EQ(audio.PlaySound(&music), nullptr);
    EXPECT_TRUE(GameHarness::Logged("Sound is off"));
    Step(40);
    EXPECT_TRUE(GameHarness::Logged("Sound is off 2"));
    // The count stays at 2: the late sound was dropped, while the two already playing are not cut
    // off by the switch.
    EXPECT_EQ(std::count_if(audio.soundObjects.begin(), audio.soundObjects.end(), [](const auto& s) { return s->isPlaying(); }), 2);
}

}  // namespace
