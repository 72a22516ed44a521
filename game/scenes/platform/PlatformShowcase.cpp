/*
 * Builds a small test scene in code: a camera, an animated survivor, two audio sources and a
 * canvas with labels and six buttons. The builder is registered under the scene's name and runs
 * when that scene is loaded. It makes the widgets first, then the controller, and fills the
 * controller's fields with them. The buttons do nothing themselves but call the controller, which
 * writes its results back into the labels.
 */
#include "game/scenes/platform/PlatformShowcase.h"

#include <functional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/platform/PlatformShowcaseController.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector2;
using ui::Label;
using ui::Rect;
constexpr engine::TextAnchor Center = engine::TextAnchor::MiddleCenter;

// Offsets count from the bottom centre of the parent, so the buttons keep their distance from the
// lower edge on screens of other heights.
void AddButton(engine::Transform* parent, const std::string& name, Vector2 offset, const std::string& caption,
               Color color, std::function<void()> onClick) {
    ui::TextButton(name, parent, {0.5f, 0}, {300, 110}, offset, caption, color, std::move(onClick), 40);
}

// The scene argument is unused, as the objects are created through static factories.
void BuildPlatformShowcase(engine::Scene&) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform()->setPosition({0, 0.3f, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 3.2f;
    camera->backgroundColor = Color::FromRgba8(46, 52, 58);
    cameraObject->AddComponent<engine::AudioListener>();

    // The floor the survivor walks on.
    engine::GameObject* survivorObject = engine::GameObject::Create("Survivor");
    survivorObject->transform()->setPosition({0, 0, 0});
    auto* survivor = survivorObject->AddComponent<engine::SkeletonAnimation>();
    survivor->skeletonDataAsset = "survivor";
    survivor->startingAnimation = "idle/idle";
    survivor->loop = true;

    engine::GameObject* audio = engine::GameObject::Create("Audio");
    auto* effects = audio->AddComponent<engine::AudioSource>();
    // Neither source starts by itself: effects are played as one-shots, and the controller's Start
    // begins the music after giving it a clip.
    effects->playOnAwake = false;
    // The music has its own object and source, so that it can be stopped, looped and set to a
    // volume apart from the effects.
    auto* music = engine::GameObject::Create("Music", audio->transform())->AddComponent<engine::AudioSource>();
    music->playOnAwake = false;

    engine::GameObject* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // Half way between matching the width and matching the height, so a screen of another shape
    // than 1080 by 1920 scales by a blend of both.
    scaler->matchWidthOrHeight = 0.5f;
    engine::Transform* root = canvasObject->transform();

    // Title and hint hang from the top centre, where a negative y leads downwards; the labels
    // after them are anchored to the bottom.
    Label(Rect("Title", root, {0.5f, 1}, {1000, 120}, {0, -90}), "Platform showcase", 64, Center, Color::FromRgba8(214, 160, 70));
    Label(Rect("Hint", root, {0.5f, 1}, {1000, 60}, {0, -170}), "F1: debug options", 32, Center, Color::FromRgba8(170, 170, 170));
    // These three labels start without text; the controller fills them through RefreshLabels and
    // SetStatus.
    engine::Text* rewards = Label(Rect("RewardsText", root, {0.5f, 0}, {1000, 70}, {0, 700}), "", 44, Center, Color::white());
    engine::Text* events = Label(Rect("EventsText", root, {0.5f, 0}, {1000, 70}, {0, 640}), "", 36, Center,
                                 Color::FromRgba8(200, 200, 200));
    engine::Text* status = Label(Rect("StatusText", root, {0.5f, 0}, {1040, 70}, {0, 580}), "", 32, Center,
                                 Color::FromRgba8(150, 200, 150));

    auto* controller = engine::GameObject::Create("PlatformShowcase")->AddComponent<PlatformShowcaseController>();
    // The controller's Start already reads the survivor, the music and the labels, so the fields
    // have to be set before it runs.
    controller->survivor = survivor;
    controller->effects = effects;
    controller->music = music;
    controller->rewardsLabel = rewards;
    controller->eventsLabel = events;
    controller->statusLabel = status;

    const Color action = Color::FromRgba8(70, 96, 120);
    const Color platform = Color::FromRgba8(120, 86, 50);
    // Three columns 340 apart with buttons 300 wide leave gaps of 40; the rows at 420 and 270
    // leave the same between heights of 110. The callbacks hold a plain pointer to the controller,
    // so it has to live as long as the buttons.
    AddButton(root, "IdleButton", {-340, 420}, "Idle", action, [controller] { controller->Idle(); });
    AddButton(root, "WalkButton", {0, 420}, "Walk", action, [controller] { controller->Walk(); });
    AddButton(root, "AttackButton", {340, 420}, "Attack", action, [controller] { controller->Attack(); });
    AddButton(root, "WatchAdButton", {-340, 270}, "Watch ad", platform, [controller] { controller->WatchAd(); });
    AddButton(root, "SendEventButton", {0, 270}, "Send event", platform, [controller] { controller->SendAnalyticsEvent(); });
    AddButton(root, "NotifyButton", {340, 270}, "Notify", platform, [controller] { controller->Notify(); });

    // The buttons need an event system to receive clicks; one that exists already is reused.
    engine::EventSystem::GetOrCreate();
}

}  // namespace

void RegisterPlatformShowcase() { engine::SceneManager::RegisterBuilder("PlatformShowcase", BuildPlatformShowcase); }

}  // namespace game
