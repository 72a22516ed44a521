// The audio manager's pools and its music play, which the game manager uses for the shelter music.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/frame/AudioManager.h"
#include "game/frame/UserPreferences.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

class AudioManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        music.clips = {"shelter_sounds"};
        music.volume = 0.5f;
        table.inGameVolume = 0.8f;
        AudioManager::instance().InitAudioManager(&table);
    }
    AudioData music;
    AllAudio table;
};

TEST_F(AudioManagerTest, PoolsAreMadeOnceAtCreation) {
    AudioManager& audio = AudioManager::instance();
    EXPECT_EQ(audio.soundObjects.size(), 20u);
    EXPECT_EQ(audio.musicObjects.size(), 5u);
    ASSERT_TRUE(audio.background);
    EXPECT_EQ(audio.soundObjects[3]->gameObject()->name(), "SoundObject_3");
    EXPECT_EQ(audio.musicObjects[0]->gameObject()->name(), "SoundObject_0");
    EXPECT_EQ(audio.background->gameObject()->name(), "Background");
}

TEST_F(AudioManagerTest, MusicPlaysOnAnIdleSourceAtTheEntryVolume) {
    engine::AudioSource* source = AudioManager::instance().PlayMusic(&music, true);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EXPECT_EQ(source->gameObject()->name(), "shelter_sounds");
}

TEST_F(AudioManagerTest, MusicSwitchOffOrFullPoolPlaysNothing) {
    EXPECT_EQ(AudioManager::instance().PlayMusic(nullptr, true), nullptr);
    UserPreferences::instance().playerData.music = false;
    EXPECT_EQ(AudioManager::instance().PlayMusic(&music, true), nullptr);
    EXPECT_TRUE(GameHarness::Logged("Music is off 1"));
    UserPreferences::instance().playerData.music = true;
    for (int i = 0; i < 5; ++i) ASSERT_NE(AudioManager::instance().PlayMusic(&music, true), nullptr);
    EXPECT_EQ(AudioManager::instance().PlayMusic(&music, true), nullptr);
    EXPECT_TRUE(GameHarness::Logged("no frree audio source"));
}

TEST_F(AudioManagerTest, DelayedSoundPlaysLaterUnlessSoundWentOffMeanwhile) {
    AudioManager& audio = AudioManager::instance();
    engine::AudioSource* now = audio.PlaySound(&music);
    ASSERT_NE(now, nullptr);
    EXPECT_FALSE(now->loop());
    audio.PlayWithDelaySound(&music, false, 0.5f);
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
    EXPECT_EQ(std::count_if(audio.soundObjects.begin(), audio.soundObjects.end(), [](const auto& s) { return s->isPlaying(); }), 2);
}

}  // namespace
