// The intro comic: its pages in order, the end and the skip with the music and sound switches, the
// tween timing its script relies on, and the typewriter over text outside the Basic Multilingual
// Plane. The whole comic is the shipped one, built from its template.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/quests/ComicAnimator.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/scenes/quests/ComicTemplate.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

class ComicAnimatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioManager::instance().allAudio = GameDataLoader::Get().audio;
        ExpeditionTutorial::OnComicEnd.Add([this] { ++comicEnds; });
    }

    ComicAnimator* MakeComic() {
        comicObject = game::BuildComic(nullptr);
        return comicObject->GetComponent<ComicAnimator>();
    }

    // The index of the page shown now, or -1.
    static int ShownPage(const ComicAnimator& comic) {
        for (int i = 0; i < ComicAnimator::PageCount; ++i)
            if (comic.pages[i] && comic.pages[i]->activeSelf()) return i;
        return -1;
    }

    static bool ShelterMusicPlays() {
        const engine::AudioSource* source = AudioManager::instance().FindMusicSources("shelter_sounds");
        return source && source->isPlaying();
    }

    // A bare comic to run the primitives on: its object is shown again after the preparation.
    ComicAnimator* MakeBareComic() {
        GameObject* root = GameObject::CreateWith<engine::RectTransform>("Bare");
        auto* comic = root->AddComponent<ComicAnimator>();
        root->SetActive(true);
        return comic;
    }

    static engine::Image* MakeImage(const std::string& name) {
        return GameObject::CreateWith<engine::RectTransform>(name)->AddComponent<engine::Image>();
    }

    GameObject* comicObject = nullptr;
    int comicEnds = 0;
};

TEST_F(ComicAnimatorTest, PreparationHidesTheComicWithEveryFadingPictureTransparent) {
    ComicAnimator* comic = MakeComic();
    EXPECT_FALSE(comicObject->activeSelf());
    EXPECT_FALSE(comic->skipButton->activeSelf());
    EXPECT_EQ(comic->background->color.a, 0.0f);
    for (const auto* list : {&comic->Page1frame1_fadein, &comic->Page3frame8_fadein, &comic->Page7frame2_fadein})
        for (const auto& image : list->images) EXPECT_EQ(image->color, comic->blindColor);
    // Page 3's first light keeps its own colour until its blink begins.
    EXPECT_EQ(comic->Page3frame1_lightsAnim.image->color.a, 1.0f);
    // Movers stand at their markers, their authored pose kept as the end.
    const ComicMover& rocket = comic->Page2frame4_Rocket;
    EXPECT_EQ(rocket.target->position(), rocket.startPos->position());
    EXPECT_NE(rocket.endPos, rocket.startPos->position());
    EXPECT_FALSE(comic->Page7frame2_mainText.text.empty());
    EXPECT_TRUE(comic->Page7frame2_mainText.label->text.empty());
}

TEST_F(ComicAnimatorTest, AWatchedComicShowsItsSevenPagesInOrderThenGivesBackMusicAndSound) {
    ComicAnimator* comic = MakeComic();
    comic->StartComic();
    EXPECT_FALSE(UserPreferences::instance().playerData.sound);
    EXPECT_TRUE(engine::Debug::Contains("Turn OFF Sound - Comic"));
    std::vector<int> order;
    for (int frame = 0; frame < 60 * 120 && comicObject->activeSelf(); ++frame) {
        const int page = ShownPage(*comic);
        if (page >= 0 && (order.empty() || order.back() != page)) order.push_back(page);
        Step();
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(comicObject->activeSelf());
    EXPECT_EQ(comicEnds, 1);
    EXPECT_EQ(comic->Page7frame2_mainText.label->text, comic->Page7frame2_mainText.text);
    EXPECT_EQ(comic->Page7frame2_dotsText.label->text, comic->Page7frame2_dotsText.text);
    EXPECT_TRUE(UserPreferences::instance().playerData.sound);
    EXPECT_TRUE(UserPreferences::instance().playerData.music);
    EXPECT_TRUE(ShelterMusicPlays());
}

TEST_F(ComicAnimatorTest, ASkipGivesBackTheSwitchesAtOnceAndEndsTheComicOnce) {
    ComicAnimator* comic = MakeComic();
    UserPreferences::instance().playerData.music = false;  // the comic's end switches it on all the same
    comic->StartComic();
    Step(60 * 3);
    ASSERT_TRUE(comic->skipButton->activeSelf());
    comic->skipButton->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(UserPreferences::instance().playerData.sound);
    EXPECT_TRUE(UserPreferences::instance().playerData.music);
    EXPECT_TRUE(ShelterMusicPlays());
    EXPECT_FALSE(comic->skipButton->activeSelf());
    comic->OnSkipButtonClick();  // a second click does nothing
    Step(60 * 3);
    EXPECT_EQ(comicEnds, 1);
    EXPECT_EQ(ShownPage(*comic), -1);
    EXPECT_FALSE(comicObject->activeSelf());
    EXPECT_NEAR(comic->mainBackground->color.a, 0.0f, 0.01f);  // faded out over the game
}

TEST_F(ComicAnimatorTest, ASkipAfterTheLastPageEndedRaisesTheEndASecondTime) {
    ComicAnimator* comic = MakeComic();
    comic->StartComic();
    for (int frame = 0; frame < 60 * 120 && comicEnds == 0; ++frame) Step();
    ASSERT_EQ(comicEnds, 1);
    ASSERT_TRUE(comicObject->activeSelf());  // the closing fade still runs
    comic->OnSkipButtonClick();
    Step(60 * 3);
    EXPECT_EQ(comicEnds, 2);
    EXPECT_FALSE(comicObject->activeSelf());
}

TEST_F(ComicAnimatorTest, AListFadeAdvancesItsTimeOncePerPictureSoItLastsAThirdAsLong) {
    ComicAnimator* comic = MakeBareComic();
    std::vector<engine::Ref<engine::Graphic>> images = {MakeImage("A"), MakeImage("B"), MakeImage("C")};
    const engine::Color clear{1, 1, 1, 0}, full{1, 1, 1, 1};
    Step();  // a frame of 1/60 s has passed
    const engine::RoutineHandle fade = comic->StartCoroutine(comic->FadeIn(images, clear, full, 1, EaseFunctions::Normal));
    // The first step is taken at once: the pictures stand a sixtieth of t apart.
    EXPECT_FLOAT_EQ(images[0]->color.a, 0.0f);
    EXPECT_FLOAT_EQ(images[1]->color.a, 1.0f / 60);
    EXPECT_FLOAT_EQ(images[2]->color.a, 2.0f / 60);
    int frames = 0;
    while (fade.IsRunning() && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 20, 1);
    // The end is tested only when a step begins, so the first picture never reaches it.
    EXPECT_LT(images[0]->color.a, 1.0f);
}

TEST_F(ComicAnimatorTest, TheOverlayFadeAppliesTOfOneAndAnElementFadeDoesNot) {
    ComicAnimator* comic = MakeBareComic();
    comic->background = MakeImage("Overlay");
    comic->blindBackgroundColor = {0, 0, 0, 0};
    comic->visibleBackgroundColor = {0, 0, 0, 1};
    comic->background_Speed = 1;
    engine::Image* element = MakeImage("Element");
    comic->StartCoroutine(comic->FadeinBackground());
    comic->StartCoroutine(comic->FadeIn(engine::Ref<engine::Graphic>(element), {1, 1, 1, 0}, {1, 1, 1, 1}, 1,
                                        EaseFunctions::Normal));
    Step(8, 0.25);  // t = 0, 0.25, 0.5, 0.75, 1 exactly
    EXPECT_EQ(comic->background->color.a, 1.0f);
    EXPECT_EQ(element->color.a, 0.75f);
}

TEST_F(ComicAnimatorTest, BlinksAndSwingsNeverEndByThemselves) {
    ComicAnimator* comic = MakeBareComic();
    engine::Image* light = MakeImage("Light");
    GameObject* from = GameObject::Create("From");
    GameObject* to = GameObject::Create("To");
    to->transform()->setLocalEulerAngles({0, 0, 30});
    GameObject* turned = GameObject::Create("Turned");
    const auto blink = comic->StartCoroutine(comic->BlinkColor(engine::Ref<engine::Graphic>(light), {1, 1, 1, 0},
                                                               {1, 1, 1, 1}, 2, EaseFunctions::Normal));
    const auto swing = comic->StartCoroutine(
        comic->RotateTransform(turned->transform(), from->transform(), to->transform(), 2, EaseFunctions::Normal, true));
    float lowest = 1, highest = 0;
    for (int i = 0; i < 60 * 10; ++i) {
        Step();
        lowest = std::min(lowest, light->color.a);
        highest = std::max(highest, light->color.a);
    }
    EXPECT_TRUE(blink.IsRunning());
    EXPECT_TRUE(swing.IsRunning());
    EXPECT_LT(lowest, 0.05f);
    EXPECT_GT(highest, 0.95f);
    comic->StopAllCoroutines();
    EXPECT_FALSE(blink.IsRunning());
    EXPECT_FALSE(swing.IsRunning());
}

TEST_F(ComicAnimatorTest, TheTypewriterStepsByUtf16UnitsAndNeverShowsHalfACharacter) {
    ComicAnimator* comic = MakeBareComic();
    auto* label = GameObject::CreateWith<engine::RectTransform>("Label")->AddComponent<engine::Text>();
    // a, then a character outside the Basic Multilingual Plane (two units), then b: four units.
    const std::string full = "a\xF0\x9F\x98\x80" "b";
    const auto typing = comic->StartCoroutine(comic->TypeText(label, full, 60));  // one unit a frame
    std::vector<std::string> shown{label->text};
    while (typing.IsRunning() && shown.size() < 20) {
        Step();
        shown.push_back(label->text);
    }
    // Empty until a frame's time has run up t, then a unit a step; the step that adds the first
    // half shows no more than "a".
    EXPECT_EQ(shown, (std::vector<std::string>{"", "", "a", "a", "a\xF0\x9F\x98\x80", full}));
    EXPECT_FALSE(typing.IsRunning());
}

TEST_F(ComicAnimatorTest, AComicWhoseDataLacksAPageOrAMarkerReportsItAndDoesNotCrash) {
    ComicAnimator* comic = MakeComic();
    engine::Object::Destroy(comic->pages[1].get());
    engine::Object::Destroy(comic->Page1frame1_moveHands.startPos->gameObject());
    comic->StartComic();
    Step(60 * 60);
    EXPECT_TRUE(engine::Debug::Contains("The comic is missing page 2"));
    EXPECT_TRUE(engine::Debug::Contains("The comic is missing a moved element or its start marker"));
}

// The road a player takes: the standalone comic scene, skipped with a tap on its button.
TEST(ComicSceneRun, TheComicSceneIsSkippedWithItsButtonAndEnds) {
    testing_support::TempDir dir;
    const std::string script = dir.File("skip.txt");
    std::ofstream(script) << "wait 2.5\nscreenshot " << dir.File("page.png") << "\ntap Comic/SkipButton\nwait 2\n"
                          << "expect-log Comic ended\nexpect-log Turn ON Sound - Comic\nquit\n";
    std::string output;
    const int code = testing_support::RunHoldout(
        "--headless --scene Comic --data-dir '" + dir.path() + "' --script '" + script + "'", &output);
    EXPECT_EQ(code, 0) << output;
    EXPECT_TRUE(std::ifstream(dir.File("page.png")).good());
}

}  // namespace
