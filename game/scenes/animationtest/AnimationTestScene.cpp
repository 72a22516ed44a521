/*
 * Builds the animation test scene in code and registers its builder with the scene manager. The
 * world holds two floors joined by a ladder, with one survivor for each animation tool, plus a
 * walker made from a template. Over it lies a canvas whose buttons call methods of a single
 * AnimationTestController, which moves the walker and writes the state label. The world is built
 * before the canvas because the controller needs the walker. Sizes measured on the unscaled
 * skeleton are multiplied by the figures' scale, so steps and hand reach still match the art.
 */
#include "game/scenes/animationtest/AnimationTestScene.h"

#include <functional>
#include <string>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/AudioManager.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/frame/animationtools/JumpTestAnim.h"
#include "game/frame/animationtools/SkeletonAttachmenstsTest.h"
#include "game/frame/animationtools/TestAnimationController.h"
#include "game/frame/animationtools/TurnOffSkeletonParts.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationsLadderPoints.h"
#include "game/player/HandRootMotion.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/animationtest/AnimationTestController.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using ui::Label;
using ui::Rect;

const Color kPaper = Color::FromRgba8(244, 232, 210);
const Color kMuted = Color::FromRgba8(188, 174, 150);
const Color kSteel = Color::FromRgba8(86, 104, 122);
const Color kOlive = Color::FromRgba8(104, 118, 62);

// The skeleton's walk covers 72 units a 0.8 s loop; at the skeleton's 0.01 that is this speed.
constexpr float kWalkSpeed = 0.9f;
// How far the climbing-off animation lifts the body (its right hand drops 86 units).
constexpr float kClimbOffRise = 0.86f;
constexpr float kToolScale = 0.62f;
// Heights and the ladder's x are world units. The figures, markers and floors are all placed from
// these, so changing one moves everything that stands on it; the ladder picture's own scale does
// not follow.
constexpr float kLowerFloor = -0.7f, kUpperFloor = 1.7f, kLadderX = -1.25f;

// The position is set after parenting and in world space, so `at` means the same place whatever
// the parent is.
GameObject* Marker(const std::string& name, Transform* parent, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setPosition(at);
    return go;
}

// Unlike the position, the scale is local and multiplies with the parent's. A higher order is
// drawn in front: the wall is at -100, the floors at -50, the ladder at -40.
GameObject* Picture(const std::string& name, Transform* parent, const std::string& sprite, Vector3 at, int order,
                    Vector3 scale = Vector3::one()) {
    GameObject* go = Marker(name, parent, at);
    go->transform()->setLocalScale(scale);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprites::Get(sprite);
    r->setSortingOrder(order);
    return go;
}

engine::SkeletonAnimation* Survivor(const std::string& name, Transform* parent, Vector3 at, float scale) {
    GameObject* go = Marker(name, parent, at);
    go->transform()->setLocalScale(Vector3::one() * scale);
    auto* sa = go->AddComponent<engine::SkeletonAnimation>();
    sa->skeletonDataAsset = "survivor";
    sa->startingAnimation = "idle/idle";
    sa->loop = true;
    // Sets the skeleton up at once instead of on a later frame, since HandFollower needs its bones
    // while the scene is still being built.
    sa->Initialize(false);
    // Passing the figure's own world position puts the shadow at its feet, and as a child it moves
    // and shrinks with the figure. Order -1 keeps it behind the figure and before the ladder and
    // floors.
    Picture("Shadow", go->transform(), "effects/shadow", at, -1);
    return sa;
}

engine::Transform* HandFollower(const std::string& name, engine::SkeletonAnimation* sa, const std::string& bone) {
    GameObject* go = GameObject::Create(name, sa->transform());
    auto* f = go->AddComponent<engine::BoneFollower>();
    f->skeletonAnimation = sa;
    f->boneName = bone;
    // Places the object on its bone right away, so that it has a correct position before the first
    // frame.
    f->Follow();
    return go->transform();
}

void BuildLadder(Transform* world) {
    Picture("LowerFloor", world, "animationtest/floor", {0, kLowerFloor, 0}, -50);
    // The upper floor leaves a hole for the ladder.
    Picture("UpperFloor", world, "animationtest/floor", {kLadderX + 0.2f + 1.6f, kUpperFloor, 0}, -50, {0.8f, 1, 1});
    // Centred at (-0.7 + 1.7) / 2 + 0.3 = 0.8, so the ladder rises above the upper floor.
    Picture("Ladder", world, "animationtest/ladder", {kLadderX, (kLowerFloor + kUpperFloor) / 2 + 0.3f, 0}, -40,
            {0.7f, 0.78f, 1});

    engine::SkeletonAnimation* climber = Survivor("Climber", world, {-0.5f, kLowerFloor, 0}, kToolScale);
    auto* motion = climber->gameObject()->AddComponent<HandRootMotion>();
    motion->skeletonAnimation = climber;
    motion->rightHandBone = HandFollower("RightHand", climber, "hand_right");
    motion->leftHandBone = HandFollower("LeftHand", climber, "hand_left");

    // The markers: the climb's reach and the body's distance from the rungs are the animation's.
    const float reach = 0.22f * kToolScale, step = 0.10f * kToolScale;
    auto* points = Marker("LadderPoints", world, {kLadderX, kLowerFloor, 0})->AddComponent<AnimationsLadderPoints>();
    points->startJumpOnLadderPoint = Marker("StartJump", world, {kLadderX + reach, kLowerFloor, 0})->transform();
    points->moveAwayFromLadderDownPoint = Marker("AwayDown", world, {kLadderX + 0.5f, kLowerFloor, 0})->transform();
    points->startEnterOnLadderPoint = Marker("StartEnter", world, {kLadderX + step, kUpperFloor, 0})->transform();
    points->moveAwayFromLadderPoint = Marker("AwayUp", world, {kLadderX + 0.45f, kUpperFloor, 0})->transform();

    auto* tool = climber->gameObject()->AddComponent<TestAnimationController>();
    tool->skeletonAnimation = climber;
    tool->movingObject = climber->transform();
    tool->handRootMotion = motion;
    tool->ladderPoints = points;
    tool->startPos = Marker("StartPos", world, {-0.45f, kLowerFloor, 0})->transform();
    tool->endPos = Marker("EndPos", world, {-0.45f, kUpperFloor, 0})->transform();
    // Comes to 0.9 x 0.62 = 0.558 units a second. Without the scale the smaller figure would cover
    // more ground than its steps and its feet would slide.
    tool->speed = kWalkSpeed * kToolScale;
    // The climb-off rise shrinks with the figure too: 0.86 x 0.62 is about 0.53.
    tool->startAnimationOffset = kClimbOffRise * kToolScale;
}

void BuildTools(Transform* world, const GameDataBundle& data) {
    engine::SkeletonAnimation* jumper = Survivor("JumpTest", world, {0.55f, kUpperFloor, 0}, kToolScale);
    jumper->gameObject()->AddComponent<JumpTestAnim>()->skeletonAnimation = jumper;

    engine::SkeletonAnimation* dressed = Survivor("AttachmentsTest", world, {1.3f, kUpperFloor, 0}, kToolScale);
    dressed->startingAnimation = "fight/machete/hold";
    // Survivor has already set the skeleton up with the idle animation, so a forced second
    // Initialize is needed for the new starting animation to take effect. The parts figure below
    // does the same.
    dressed->Initialize(true);
    auto* outfit = dressed->gameObject()->AddComponent<SkeletonAttachmenstsTest>();
    outfit->skeletonAnimation = dressed;
    outfit->skinSettings = data.FindAs<PlayerSkinSettings>("skins", "outfit_riot");

    engine::SkeletonAnimation* parts = Survivor("TurnOffPartsTest", world, {1.3f, kLowerFloor, 0}, kToolScale);
    parts->startingAnimation = "walking/walk";
    parts->Initialize(true);
    parts->gameObject()->AddComponent<TurnOffSkeletonParts>()->skeletonAnimation = parts;
}

// `at` is measured from the top centre of the canvas, so a negative y goes down.
void Caption(Transform* root, const std::string& name, const std::string& text, Vector2 at) {
    engine::Text* t = Label(Rect(name, root, {0.5f, 1}, {540, 44}, at), text, 28, TextAnchor::MiddleCenter, kPaper);
    t->fontStyle = engine::FontStyle::Bold;
}

// The offset runs from the parent's top left corner to the button's centre. The face is a sliced
// sprite tinted with `color`, and the caption sits 4 units above the middle.
engine::Button* ToolButton(const std::string& name, Transform* parent, Vector2 offset, const std::string& caption,
                           Color color, std::function<void()> onClick) {
    RectTransform* rect = Rect(name, parent, {0, 1}, {238, 84}, offset);
    engine::Image* face = ui::Panel(rect, color);
    face->sprite = engine::Sprites::Get("fighttest/button");
    face->type = engine::Image::Type::Sliced;
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    button->onClick.AddListener(std::move(onClick));
    engine::Text* label = Label(Rect("Text", rect, {0.5f, 0.5f}, {226, 84}, {0, 4}), caption, 30, TextAnchor::MiddleCenter, kPaper);
    label->fontStyle = engine::FontStyle::Bold;
    return button;
}

}  // namespace

void BuildAnimationTestScene(engine::Scene&) {
    const GameDataBundle& data = GameDataLoader::Get();
    AudioManager::instance().InitAudioManager(data.audio);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->setTag("MainCamera");
    // An orthographic size of 3.2 is half the view's height, so around y 0.35 the camera shows
    // -2.85 to 3.55, which takes in both floors. It stands at z -10, in front of the figures at 0
    // and the wall at 6.
    cameraObject->transform()->setPosition({0, 0.35f, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 3.2f;
    camera->backgroundColor = Color::FromRgba8(66, 56, 48);
    cameraObject->AddComponent<engine::AudioListener>();

    GameObject* world = GameObject::Create("World");
    Picture("Wall", world->transform(), "animationtest/wall", {0, 0.55f, 6}, -100);
    BuildLadder(world->transform());
    BuildTools(world->transform(), data);

    // The survivor whose moves the buttons play, on the lower floor.
    engine::GameObject* walkerObject = engine::Templates::Instantiate("characters/survivor", world->transform(),
                                                                       Vector3{0.6f, kLowerFloor, 0});
    // The template brings its own components, and only its size is matched to the other figures,
    // so that they look alike and the walk speed below fits.
    walkerObject->transform()->setLocalScale(Vector3::one() * kToolScale);
    auto* walker = walkerObject->GetComponent<AnimationController>();

    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    ui::ScreenCanvas(canvasObject, 0);
    Transform* root = canvasObject->transform();
    // Half the height, 75, below the top edge makes the band touch the top of the screen.
    RectTransform* ribbon = Rect("Header", root, {0.5f, 1}, {1080, 150}, {0, -75});
    engine::Image* band = ui::Panel(ribbon, Color::white());
    band->sprite = engine::Sprites::Get("fighttest/ribbon");
    band->type = engine::Image::Type::Sliced;
    Label(Rect("Title", ribbon, {0.5f, 1}, {1000, 80}, {0, -50}), "ANIMATION TEST", 60, TextAnchor::MiddleCenter, kPaper)
        ->fontStyle = engine::FontStyle::Bold;
    Label(Rect("Hint", ribbon, {0.5f, 1}, {1040, 46}, {0, -106}), "Space: jump onto the ladder   P / O: hide a part", 30,
          TextAnchor::MiddleCenter, kMuted);
    // The captions are placed by hand over the figures. On a 1080 x 1920 screen one world unit is
    // 1920 / 6.4 = 300 layout units, so the outfit figure at x 1.3 stands at 390 and its caption
    // at 400. Moving a figure or changing the camera size means moving its caption as well.
    Caption(root, "LadderCaption", "Ladder and hand motion", {-270, -180});
    Caption(root, "JumpCaption", "Jump (Space)", {130, -180});
    Caption(root, "OutfitCaption", "Outfit", {400, -180});
    Caption(root, "PartsCaption", "Parts (P / O)", {400, -880});

    auto* controller = GameObject::Create("AnimationTest")->AddComponent<AnimationTestController>();
    controller->survivor = walker;
    // The walk stays between the climber's start at -0.5 and the parts figure at 1.3 on the same
    // floor.
    controller->leftX = 0.1f;
    controller->rightX = 0.95f;
    controller->walkSpeed = kWalkSpeed * kToolScale;
    // Searching backward from position 0 can only match at the start, so this keeps animations
    // whose name begins with "rooms/". The controller stores pointers to the loaded data, not
    // copies, so the data has to outlive it.
    for (const PlayerAnimationData* spot : data.playerAnimations)
        if (spot->animName.rfind("rooms/", 0) == 0) controller->workSpots.push_back(spot);
    // The first shelter that has footstep sounds supplies them; sounds the walker already has are
    // kept.
    for (const ShelterData* room : data.sheltersGameData.shelters)
        if (room->footStepsAudioData && !walker->footStepsAudioData) walker->footStepsAudioData = room->footStepsAudioData;

    // Centred 175 above the bottom edge with a height of 330, the panel covers 10 to 340.
    RectTransform* panel = Rect("Panel", root, {0.5f, 0}, {1060, 330}, {0, 175});
    engine::Image* frame = ui::Panel(panel, Color::white());
    frame->sprite = engine::Sprites::Get("fighttest/panel");
    frame->type = engine::Image::Type::Sliced;
    // Left empty here, because the controller's Update writes the text every frame.
    controller->stateLabel = Label(Rect("StateText", panel, {0.5f, 1}, {1020, 60}, {0, -50}), "", 30,
                                   TextAnchor::MiddleCenter, kPaper);
    struct Move {
        const char* name;
        const char* caption;
        Color color;
        void (AnimationTestController::*op)();
    };
    // Order in the table is order on the panel, four to a row. A ninth move would begin a third
    // row whose buttons end 382 below the panel's top, past its height of 330, so the panel would
    // have to grow.
    const Move moves[] = {
        {"WalkButton", "Walk", kOlive, &AnimationTestController::Walk},
        {"IdleButton", "Idle", kSteel, &AnimationTestController::Idle},
        {"LookButton", "Look around", kSteel, &AnimationTestController::LookAround},
        {"KneelButton", "Kneel", kSteel, &AnimationTestController::Kneel},
        {"SleepButton", "Sleep", kOlive, &AnimationTestController::Sleep},
        {"WakeButton", "Wake up", kOlive, &AnimationTestController::WakeUp},
        {"WorkButton", "Work spot", kOlive, &AnimationTestController::Work},
        {"DieButton", "Die", kSteel, &AnimationTestController::Die},
    };
    for (size_t i = 0; i < std::size(moves); ++i) {
        // Entry 5, "Wake up", gets column 1 and row 1, so its centre is at x 32 + 119 + 250 = 401
        // and y -240. Here 32 is the left margin and 119 half a button's width; steps of 250 and
        // 100 leave gaps of 12 and 16 between buttons of 238 x 84.
        const int col = static_cast<int>(i % 4), row = static_cast<int>(i / 4);
        // The table is gone once this function returns, so the click handler captures its own copy
        // of the method pointer rather than a reference to the entry.
        auto op = moves[i].op;
        ToolButton(moves[i].name, panel, {32 + 119 + col * 250.0f, -140 - row * 100.0f}, moves[i].caption,
                   moves[i].color, [controller, op] { (controller->*op)(); });
    }
    // Buttons get their clicks through the event system, so the scene needs one; an existing one
    // is used again.
    engine::EventSystem::GetOrCreate();
}

// Only ties the builder to the scene's name. Nothing is built until the scene manager runs it.
void RegisterAnimationTestScene() { engine::SceneManager::RegisterBuilder("AnimationTest", BuildAnimationTestScene); }

}  // namespace game
