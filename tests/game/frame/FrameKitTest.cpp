// The shared interface blocks: easing and paging helpers, tab bars, windows and their hooks, the
// dimmed background, screen fitting for tall phones, and the clock, button pop and icon burst.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/BaseTabsButtonController.h"
#include "game/frame/BurstIconsAnim.h"
#include "game/frame/ButtonAnim.h"
#include "game/frame/CanvasAdjuster.h"
#include "game/frame/ClockScript.h"
#include "game/frame/HelpFunc.h"
#include "game/frame/MatchCameraWidth.h"
#include "game/frame/SafeAreaHelper.h"
#include "game/frame/TabButtonController.h"
#include "game/frame/UI_background.h"
#include "game/frame/Window.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class FrameKitTest : public testing_support::EngineTest {};

// Creating the object with a RectTransform makes that its transform, which is what the cast below
// relies on. An object from plain Create would not do.
RectTransform* NewRect(const std::string& name, engine::Transform* parent = nullptr, Vector2 size = {100, 100}) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->setSizeDelta(size);
    return rect;
}

TEST_F(FrameKitTest, EasingFunctionsAndTheRoundingUpDivision) {
    struct Case {
        EaseFunctions function;
        float x, y;
    };
    // By hand: the circular curve at 0.25 gives (1 - sqrt(1 - 0.5 * 0.5)) / 2 = 0.067, the
    // quadratic at 0.5 gives 1 - 0.25 and the cubic 1 - 0.125. An unknown function number hands x
    // back unchanged.
    const Case cases[] = {
        {EaseFunctions::Normal, 0.3f, 0.3f},        {EaseFunctions::EaseInOutCirc, 0.5f, 0.5f},
        {EaseFunctions::EaseInOutCirc, 0.25f, 0.0669873f}, {EaseFunctions::EaseOutQuad, 0.5f, 0.75f},
        {EaseFunctions::EaseOutCubic, 0.5f, 0.875f},  {EaseFunctions::EaseInQuart, 0.5f, 0.0625f},
        {static_cast<EaseFunctions>(9), 0.7f, 0.7f},
    };
    for (const Case& c : cases) EXPECT_NEAR(HelpFunc::GetValueFor(c.function, c.x), c.y, 1e-6) << static_cast<int>(c.function);
    // Each row holds items, page size and pages. 11 items at 5 a page need 3 pages, an exact 10
    // needs 2, and no items need none.
    const std::vector<std::vector<int>> pages = {{10, 5, 2}, {11, 5, 3}, {0, 5, 0}, {23, 15, 2}, {1, 10, 1}};
    for (const auto& p : pages) EXPECT_EQ(HelpFunc::DivisionUp(p[0], p[1]), p[2]) << p[0] << "/" << p[1];
}

class TabBarTest : public FrameKitTest {
protected:
    void SetUp() override {
        FrameKitTest::SetUp();
        // The builder fills the bar's buttons before the bar wakes.
        RectTransform* bar = NewRect("Bar", nullptr, {600, 100});
        // While the bar is inactive, components added to it do not wake. The controller thus finds
        // its button list complete when the bar is switched on at the end.
        bar->gameObject()->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            // The first tab is wider than the others so that the tests can see whose size is taken
            // as the normal one.
            RectTransform* tab = NewRect("Tab" + std::to_string(i), bar, {i == 0 ? 180.f : 150.f, 80});
            auto* image = tab->gameObject()->AddComponent<engine::Image>();
            buttons.push_back(tab->gameObject()->AddComponent<engine::Button>());
            auto* look = tab->gameObject()->AddComponent<TabButtonController>();
            look->_buttonImage = image;
            look->_activeSprite = active;
            look->_inactiveLeftSprite = left;
            look->_inactiveRightSprite = right;
            looks.push_back(look);
        }
        controller = bar->gameObject()->AddComponent<BaseTabsButtonController>();
        for (engine::Button* b : buttons) controller->_buttons.emplace_back(b);
        bar->gameObject()->SetActive(true);
    }
    std::vector<engine::SpritePtr> Looks() const {
        std::vector<engine::SpritePtr> out;
        for (auto* look : looks) out.push_back(look->_buttonImage->overrideSprite);
        return out;
    }
    // Goes by the order of creation. Sibling indexes would not do, because a click moves the tab
    // among its siblings.
    Vector2 Size(int i) const { return static_cast<RectTransform*>(buttons[static_cast<size_t>(i)]->transform())->sizeDelta(); }

    // Three separate sprites, compared by pointer. Their content plays no part.
    engine::SpritePtr active = engine::Sprites::White(), left = std::make_shared<engine::Sprite>(),
                      right = std::make_shared<engine::Sprite>();
    std::vector<engine::Button*> buttons;
    std::vector<TabButtonController*> looks;
    BaseTabsButtonController* controller = nullptr;
};

TEST_F(TabBarTest, TheClickedTabIsActiveTallerAndOnTopTheOthersLookAwayFromIt) {
    buttons[0]->onClick.Invoke();
    EXPECT_EQ(Looks(), (std::vector<engine::SpritePtr>{active, right, right}));
    // Only the height grows, 80 * 1.4 = 112, while the width stays at 180.
    EXPECT_EQ(Size(0), Vector2(180, 80 * 1.4f));
    // The last of three siblings is drawn on top of the others, so the active tab moves to index
    // 2.
    EXPECT_EQ(buttons[0]->transform()->GetSiblingIndex(), 2);
    buttons[2]->onClick.Invoke();
    EXPECT_EQ(Looks(), (std::vector<engine::SpritePtr>{left, left, active}));
    // The normal size is the first button's, whatever the others' were.
    EXPECT_EQ(Size(0), Vector2(180, 80));
    EXPECT_EQ(Size(1), Vector2(180, 80));
    EXPECT_EQ(Size(2), Vector2(180, 112));
    // A second click on the active tab must start from the normal height again. Growing from the
    // current 112 would give 156.8.
    buttons[2]->onClick.Invoke();
    EXPECT_EQ(Looks(), (std::vector<engine::SpritePtr>{left, left, active}));
    EXPECT_EQ(Size(2), Vector2(180, 112));
    buttons[1]->onClick.Invoke();
    EXPECT_EQ(Looks(), (std::vector<engine::SpritePtr>{left, active, right}));
}

// Notes each hook together with whether the object was active at that moment, so a test can check
// the order of hooks and activation and not just that they ran.
class RecordingWindow : public Window {
public:
    std::vector<std::string>* calls = nullptr;
    // The first hooks already run inside AddComponent, before the caller has a pointer through
    // which to set the list. A test therefore leaves it here beforehand, and the first record
    // picks it up.
    static inline std::vector<std::string>* next = nullptr;

protected:
    void Initialize() override { Record("Initialize"); }
    void OnWillHide() override { Record("OnWillHide"); }
    void OnWillShow() override { Record("OnWillShow"); }
    void OnShow() override { Record("OnShow"); }

private:
    void Record(const std::string& call) {
        if (!calls) calls = next;
        calls->push_back(call + (gameObject()->activeSelf() ? " shown" : " hidden"));
    }
};

TEST_F(FrameKitTest, AWindowInitializesAndHidesItselfUnlessVisibleOnActivation) {
    std::vector<std::string> calls;
    RecordingWindow::next = &calls;
    GameObject* go = GameObject::Create("Window");
    auto* window = go->AddComponent<RecordingWindow>();
    // Both entries exist as soon as AddComponent returns. The hide hook still sees the object
    // active, so it runs before the deactivation.
    EXPECT_EQ(calls, (std::vector<std::string>{"Initialize shown", "OnWillHide shown"}));
    EXPECT_FALSE(window->IsVisible());
    EXPECT_FALSE(go->activeSelf());
    window->Show();
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(calls.back(), "OnShow shown");
    // The will-show hook comes before activation and the show hook after it. Code in the first
    // must not count on an active object.
    EXPECT_EQ(calls[calls.size() - 2], "OnWillShow hidden");
    window->Hide();
    EXPECT_EQ(calls.back(), "OnWillHide shown");
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(FrameKitTest, TheBackgroundFadesBetweenItsColourAndTransparent) {
    RectTransform* rect = NewRect("Background");
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->color = {0.1f, 0.2f, 0.3f, 0.8f};
    auto* background = rect->gameObject()->AddComponent<UI_background>();
    // Progress is held between 0 and 1: 2 acts as 1 and gives the full colour, -1 acts as 0 and
    // takes away only the alpha.
    background->FadeInVisibleAnim(2);
    EXPECT_EQ(image->color, (engine::Color{0.1f, 0.2f, 0.3f, 0.8f}));
    background->FadeInVisibleAnim(-1);
    EXPECT_EQ(image->color, (engine::Color{0.1f, 0.2f, 0.3f, 0}));
    background->FadeInUnvisibleAnim(0.5f);
    // Half of the original alpha 0.8, although the image's own alpha was 0 just before. The fade
    // works from the remembered colour, not from the current one.
    EXPECT_NEAR(image->color.a, 0.4f, 1e-6);
}

TEST_F(FrameKitTest, OnlyScreensTallerThanSixteenByNineMakeRoom) {
    struct Case {
        int width, height;
        bool adjusts;
    };
    // The first two are both 16:9, a ratio of about 1.778, in different sizes. The third has 2340
    // / 1080 = 2.167 and counts as tall.
    const Case cases[] = {{1080, 1920, false}, {900, 1600, false}, {1080, 2340, true}};
    for (const Case& c : cases) {
        // The size must be set before the components are added, since they fit themselves to the
        // screen they find.
        engine::Screen::SetSize(c.width, c.height);
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution = {1080, 1920};
        canvas->AddComponent<CanvasAdjuster>();
        RectTransform* panel = NewRect("Panel", canvas->transform());
        // Stretching brings the upper offset to zero, so the -100 seen on the tall screen comes
        // from the helper alone.
        panel->Stretch();
        panel->gameObject()->AddComponent<SafeAreaHelper>();
        const float ratio = static_cast<float>(c.height) / static_cast<float>(c.width);
        // For the tall screen the reference height becomes 2.167 * 1920 / 1.78, about 2337, while
        // the width stays at 1080.
        EXPECT_EQ(scaler->referenceResolution, c.adjusts ? Vector2(1080, ratio * 1920 / 1.78f) : Vector2(1080, 1920)) << c.height;
        EXPECT_EQ(panel->offsetMax(), c.adjusts ? Vector2(0, -100) : Vector2(0, 0)) << c.height;
    }
}

TEST_F(FrameKitTest, TheCameraKeepsItsHorizontalView) {
    // The vertical angle is twice the arctangent of tan(30) / 0.5625, about 91.49 degrees. With a
    // square picture both angles are equal, as the next line shows.
    EXPECT_NEAR(MatchCameraWidth::calcVertivalFOV(60, 9.0f / 16.0f), 91.492844f, 1e-3);
    EXPECT_NEAR(MatchCameraWidth::calcVertivalFOV(90, 1), 90.0f, 1e-4);
    // An orthographic camera keeps 18 units across on taller screens, and its 16 of half-height on
    // the reference and wider ones.
    EXPECT_FLOAT_EQ(MatchCameraWidth::OrthographicSizeFor(18, 1080.0f / 1920, 16), 16);
    // Half of 18 / 0.4615 is 19.5. On the wider 1536 by 2048 screen the same sum gives 12, and the
    // minimum of 16 applies instead.
    EXPECT_FLOAT_EQ(MatchCameraWidth::OrthographicSizeFor(18, 1080.0f / 2340, 16), 19.5f);
    EXPECT_FLOAT_EQ(MatchCameraWidth::OrthographicSizeFor(18, 1536.0f / 2048, 16), 16);
}

TEST_F(FrameKitTest, AButtonPopsFromItsRestingScaleAndOnlyWhenShown) {
    ButtonAnimSettingData settings;
    settings.increaseScale = 0.2f;
    settings.animSpeed = 6;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* go = GameObject::Create("Button", parent->transform());
    auto* button = go->AddComponent<engine::Button>();
    auto* pop = go->AddComponent<ButtonAnim>();
    pop->set = &settings;
    // The first step lets the component work out its target from the resting scale: 1 * (1 + 0.2)
    // = 1.2.
    Step();
    EXPECT_EQ(pop->targetScale, Vector3(1.2f, 1.2f, 1.2f));
    button->onClick.Invoke();
    Step(7);
    EXPECT_GT(go->transform()->localScale().x, 1.12f);
    // If the enlarged scale were taken as the new rest, quick repeated clicks would make the
    // button grow more and more.
    button->onClick.Invoke();  // again during the pop: from the resting scale
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
    Step(30);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 0.03f);
    // The button's own active flag stays set and only its parent is off, so the pop has to look at
    // the whole hierarchy. Nothing may be left over to play once the parent returns.
    parent->SetActive(false);
    pop->ButtonPop();
    parent->SetActive(true);
    Step(5);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 0.03f);
}

TEST_F(FrameKitTest, TheClockTurnsItsHandsAndItsMarkersDriftOutOfStep) {
    GameObject* clockObject = GameObject::Create("Clock");
    auto* clock = clockObject->AddComponent<ClockScript>();
    clock->rotateSpeed = 10;
    clock->secondHand = GameObject::Create("Second", clockObject->transform())->transform();
    clock->startPos = GameObject::Create("Start", clockObject->transform())->transform();
    clock->endPos = GameObject::Create("End", clockObject->transform())->transform();
    clock->endPos->setPosition({10, 0, 0});
    for (int i = 0; i < 3; ++i) clock->zToAnim.emplace_back(GameObject::Create("Marker", clockObject->transform())->transform());
    clock->animSpeed = 0.5f;
    // A single frame of one whole second, which makes the expected positions simple sums.
    Step(1, 1.0);
    // Marker 0 started at infinity and showed its end, marker 1 started at 1, marker 2 half way.
    EXPECT_FLOAT_EQ(clock->zToAnim[0]->position().x, 10);
    EXPECT_FLOAT_EQ(clock->zToAnim[1]->position().x, 10);
    // Marker i starts with a timer of 1 / i, so marker 2 stands at 0.5 of the way to x = 10. The
    // position is taken before the timer moves on.
    EXPECT_FLOAT_EQ(clock->zToAnim[2]->position().x, 5);
    EXPECT_FLOAT_EQ(clock->animTimerLerp[0], 0);
    // The timer then gained 0.5 * 1 s, reached 1 and wrapped to 0, so the marker sets out from the
    // start again.
    EXPECT_FLOAT_EQ(clock->animTimerLerp[2], 0);
    // The second hand turns 0.1047 degrees per second times the speed, clockwise.
    EXPECT_NEAR(clock->secondHand->localEulerAngles().z, 360 - 1.0471976f, 1e-3);
}

TEST_F(FrameKitTest, ABurstFliesIconsOneAfterAnotherAndHidesEachOnArrival) {
    GameObject* root = GameObject::Create("Burst");
    auto* burst = root->AddComponent<BurstIconsAnim>();
    burst->startPos = GameObject::Create("Start", root->transform())->transform();
    burst->endPos = GameObject::Create("End", root->transform())->transform();
    burst->endPos->setPosition({0, 10, 0});
    burst->animSpeed = 2;
    burst->burstDelay = 0.25f;
    for (int i = 0; i < 2; ++i) burst->burstObjects.emplace_back(GameObject::Create("Icon", root->transform())->transform());
    // The icons are created active and are put out of sight by the first frame, before any burst
    // is asked for.
    Step();
    EXPECT_FALSE(burst->burstObjects[0]->gameObject()->activeSelf());
    burst->PlayAnim();
    // The first icon appears within the call itself, with no frame in between. Only the later ones
    // wait for the burst delay.
    EXPECT_TRUE(burst->burstObjects[0]->gameObject()->activeSelf());
    EXPECT_FALSE(burst->burstObjects[1]->gameObject()->activeSelf());
    // Six frames of 0.05 s are 0.3 s, just past the delay of 0.25 s. The second icon has set out
    // but is still behind the first.
    Step(6, 0.05);
    EXPECT_TRUE(burst->burstObjects[1]->gameObject()->activeSelf());
    EXPECT_GT(burst->burstObjects[0]->position().y, burst->burstObjects[1]->position().y);
    // One more second brings the total to 1.3 s, enough for the later icon to arrive as well. An
    // icon that is hidden again has finished its flight.
    Step(20, 0.05);
    EXPECT_FALSE(burst->burstObjects[0]->gameObject()->activeSelf());
    EXPECT_FALSE(burst->burstObjects[1]->gameObject()->activeSelf());
}

}  // namespace
