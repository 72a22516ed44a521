/*
 * Assembles the fight-test scene in code: the camera and backdrop, a canvas with labels, and a
 * panel of buttons wired to one FightTestController. The builder creates the controller early,
 * because the button callbacks capture it, and fills its lists from the game data while laying out
 * the widgets. From then on control runs from a click to a controller method, which writes its
 * results back to the labels and weapon chips handed over here. The panel's positions are fixed
 * numbers, so more rows or larger buttons mean moving what lies below.
 */
#include "game/scenes/fighttest/FightTestScene.h"

#include <algorithm>
#include <functional>
#include <string>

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
#include "game/frame/data/GameDataLoader.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/characters/FighterTemplates.h"
#include "game/scenes/fighttest/FightTestController.h"

namespace game {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using ui::Label;
using ui::Rect;

// The colours group the buttons: amber for the survivor's own blows, olive for items, rust for the
// enemy and steel for running the test. Amber also marks the chosen weapon among the steel chips.
const Color kAmber = Color::FromRgba8(232, 150, 52);
const Color kRust = Color::FromRgba8(170, 72, 44);
const Color kSteel = Color::FromRgba8(86, 104, 122);
const Color kOlive = Color::FromRgba8(104, 118, 62);
const Color kPaper = Color::FromRgba8(244, 232, 210);
const Color kMuted = Color::FromRgba8(188, 174, 150);

// Slicing stretches the middle of the picture and keeps its borders, so one button sprite serves
// sizes from 110 by 90 to 238 by 80.
engine::Image* Sliced(RectTransform* rect, const std::string& sprite, Color color) {
    engine::Image* image = ui::Panel(rect, color);
    image->sprite = engine::Sprites::Get(sprite);
    image->type = engine::Image::Type::Sliced;
    return image;
}

// Returns its argument so that it can wrap a Label call in place.
engine::Text* Bold(engine::Text* text) {
    text->fontStyle = engine::FontStyle::Bold;
    return text;
}

// A raised button: its face tinted with `color`, an optional icon above a short caption.
engine::Button* FaceButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 size,
                           Vector2 offset, const std::string& caption, Color color, std::function<void()> onClick,
                           const std::string& icon = "", int fontSize = 34) {
    RectTransform* rect = Rect(name, parent, anchor, size, offset);
    engine::Image* face = Sliced(rect, "fighttest/button", color);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    if (onClick) button->onClick.AddListener(std::move(onClick));
    const bool withIcon = !icon.empty();
    if (withIcon) {
        // Icon and caption share the height without touching. On a 192 by 136 chip the icon ends
        // about 56 above the bottom edge, and the caption reaches up to 52.
        RectTransform* iconRect = Rect("Icon", rect, {0.5f, 1}, {size.x - 36, size.y * 0.5f}, {0, -size.y * 0.34f});
        auto* picture = iconRect->gameObject()->AddComponent<engine::Image>();
        picture->sprite = engine::Sprites::Get(icon);
        picture->preserveAspect = true;
        // The icon takes no pointer events, leaving clicks to the face below it.
        picture->raycastTarget = false;
    }
    RectTransform* textRect = Rect("Text", rect, {0.5f, withIcon ? 0.0f : 0.5f}, {size.x - 12, withIcon ? 44.0f : size.y},
                                   {0, withIcon ? 30.0f : 4.0f});
    engine::Text* label = Bold(Label(textRect, caption, fontSize, TextAnchor::MiddleCenter, kPaper));
    // A caption wider than its box runs on in one line instead of wrapping onto a second.
    label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    return button;
}

// The offset is to the title's centre: at x = 380 and 700 wide, the text starts 30 from the
// panel's left edge, close to the buttons' margin of 32.
void SectionTitle(engine::Transform* parent, const std::string& name, const std::string& text, Vector2 offset) {
    Bold(Label(Rect(name, parent, {0, 1}, {700, 50}, offset), text, 34, TextAnchor::MiddleLeft, kMuted));
}

void BuildWorld(engine::Transform* arena) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform()->setPosition({0, -0.18f, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // This is half the visible height: six units in all, from -3.18 to 2.82 around the camera's
    // centre.
    camera->orthographicSize = 3.0f;
    camera->backgroundColor = Color::FromRgba8(58, 52, 46);
    cameraObject->AddComponent<engine::AudioListener>();

    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", arena);
    backdrop->transform()->setPosition({0, -0.105f, 5});  // its ground line at 0
    auto* picture = backdrop->AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::Sprites::Get("fighttest/backdrop");
    // Far below the fighters' sorting orders, so that the backdrop is drawn behind them.
    picture->setSortingOrder(-100);
}

// Returns the match-up label, left empty until the controller's RefreshLabels writes to it.
engine::Text* BuildHeader(engine::Transform* root) {
    RectTransform* ribbon = Rect("Header", root, {0.5f, 1}, {1080, 150}, {0, -75});
    Sliced(ribbon, "fighttest/ribbon", Color::white());
    Bold(Label(Rect("Title", ribbon, {0.5f, 1}, {1000, 80}, {0, -50}), "FIGHT TEST", 60, TextAnchor::MiddleCenter, kPaper));
    return Label(Rect("MatchupText", ribbon, {0.5f, 1}, {1040, 46}, {0, -106}), "", 32, TextAnchor::MiddleCenter, kMuted);
}

}  // namespace

void BuildFightTestScene(engine::Scene&) {
    const GameDataBundle& data = GameDataLoader::Get();
    engine::GameObject* arena = engine::GameObject::Create("Arena");
    BuildWorld(arena->transform());

    engine::GameObject* canvasObject = engine::GameObject::CreateWith<RectTransform>("Canvas");
    ui::ScreenCanvas(canvasObject, 0);
    engine::Transform* root = canvasObject->transform();

    // Its fields are filled over the rest of this function and have to be complete when Start
    // runs, as Start spawns into the arena and selects the first weapon.
    auto* controller = engine::GameObject::Create("FightTest")->AddComponent<FightTestController>();
    controller->arena = arena->transform();
    controller->matchupLabel = BuildHeader(root);
    controller->chipColor = kSteel;
    controller->chosenChipColor = kAmber;

    // The strip over the fighters' feet: how the last attack was timed and what happened.
    RectTransform* strip = Rect("TimingStrip", root, {0.5f, 0}, {1080, 100}, {0, 940});
    ui::Panel(strip, Color(0.08f, 0.07f, 0.06f, 0.55f))->raycastTarget = false;
    controller->timingLabel =
        Label(Rect("TimingText", strip, {0.5f, 1}, {1040, 44}, {0, -27}), "Press Attack", 30, TextAnchor::MiddleCenter, kPaper);
    controller->statusLabel =
        Label(Rect("StatusText", strip, {0.5f, 0}, {1040, 44}, {0, 27}), "", 28, TextAnchor::MiddleCenter, kAmber);

    // The panel reaches up to 890, exactly where the timing strip begins, so a taller panel would
    // cover the strip.
    RectTransform* panel = Rect("Panel", root, {0.5f, 0}, {1060, 880}, {0, 450});
    Sliced(panel, "fighttest/panel", Color::white());

    // The survivor's weapons, bare hands first.
    SectionTitle(panel, "WeaponsTitle", "Survivor's weapon", {380, -44});
    // The cast yields null for items that are not weapons, which leaves them out. The pointers
    // refer to the game data and are not owned.
    for (const ItemData* item : data.itemsGameData.items)
        if (auto* w = dynamic_cast<const WeaponItemData*>(item)) controller->weapons.push_back(w);
    const Vector2 chip{192, 136};
    for (size_t i = 0; i < controller->weapons.size(); ++i) {
        const WeaponItemData* w = controller->weapons[i];
        // Five chips to a row: the chip with i = 6 gets column 1, row 1, with its centre at 330,
        // -302. Two rows end 370 below the panel's top and the enemy title's box starts at 371, so
        // an eleventh weapon needs a new layout.
        const int col = static_cast<int>(i % 5), row = static_cast<int>(i / 5);
        const std::string icon = w->weaponImage.empty() ? "characters/items/fist" : w->weaponImage;
        const int index = static_cast<int>(i);
        engine::Button* b = FaceButton("Weapon_" + w->Id, panel, {0, 1}, chip,
                                       {32 + chip.x * 0.5f + col * (chip.x + 10), -88 - chip.y * 0.5f - row * (chip.y + 10)},
                                       w->name, kSteel, [controller, index] { controller->SelectWeapon(index); }, icon, 26);
        // FaceButton sets an Image as the target graphic, which makes the cast valid. Chips are
        // added in the order of the weapons, because SelectWeapon matches the two lists by index.
        controller->weaponChips.push_back(static_cast<engine::Image*>(b->targetGraphic.get()));
    }

    // The enemy, chosen from the locations' enemies.
    SectionTitle(panel, "EnemyTitle", "Enemy", {380, -396});
    // The same enemy can stand in several locations, so repeats and nulls are dropped. The list
    // keeps the order of first appearance, which is the order the arrows step through.
    auto addEnemy = [controller](const EnemyData* enemy) {
        auto& list = controller->enemies;
        if (enemy && std::find(list.begin(), list.end(), enemy) == list.end()) list.push_back(enemy);
    };
    for (const LocationSettingsData* location : data.locationGameData.locations) {
        for (const LocationEnemyData& e : location->locationEnemys) addEnemy(e.enemy);
        for (const EnemysExpeditionPosition& boss : location->bosess) addEnemy(boss.enemy);
    }
    // Half the button's width is added to the margin of 32, as offsets go to the centre. Stepping
    // back from the first enemy wraps to the last.
    FaceButton("PrevEnemyButton", panel, {0, 1}, {110, 90}, {32 + 55, -466}, "<", kRust,
               [controller] { controller->NextEnemy(-1); }, "", 48);
    FaceButton("NextEnemyButton", panel, {1, 1}, {110, 90}, {-32 - 55, -466}, ">", kRust,
               [controller] { controller->NextEnemy(1); }, "", 48);
    RectTransform* enemyName = Rect("EnemyName", panel, {0.5f, 1}, {760, 90}, {0, -466});
    Sliced(enemyName, "fighttest/well", Color::white());
    controller->enemyLabel = Bold(Label(Rect("EnemyText", enemyName, {0.5f, 0.5f}, {740, 80}), "", 36,
                                        TextAnchor::MiddleCenter, kPaper));

    // Every fight operation.
    SectionTitle(panel, "ActionsTitle", "Moves", {380, -540});
    // One row of the button table. The member pointer fixes the signature, so an operation listed
    // here takes no arguments and returns nothing.
    struct Action {
        const char* name;
        const char* caption;
        Color color;
        void (FightTestController::*op)();
    };
    // The order is the layout: four to a row, left to right, so inserting an entry shifts all
    // those after it.
    const Action actions[] = {
        {"AttackButton", "Attack", kAmber, &FightTestController::SurvivorAttack},
        {"BashButton", "Bash", kAmber, &FightTestController::SurvivorBash},
        {"GrenadeButton", "Grenade", kOlive, &FightTestController::ThrowGrenade},
        {"MolotovButton", "Molotov", kOlive, &FightTestController::ThrowMolotov},
        {"FlashbangButton", "Flashbang", kOlive, &FightTestController::ThrowFlashbang},
        {"MedkitButton", "Med-kit", kOlive, &FightTestController::UseMedkit},
        {"EnemyAttackButton", "Enemy attack", kRust, &FightTestController::EnemyAttack},
        {"EnemyBashButton", "Enemy bash", kRust, &FightTestController::EnemyBash},
        {"WinButton", "Win", kSteel, &FightTestController::Win},
        {"LoseButton", "Lose", kSteel, &FightTestController::Lose},
        {"NewFightButton", "New fight", kSteel, &FightTestController::NewFight},
        {"DemoButton", "Demo", kSteel, &FightTestController::ToggleDemo},
    };
    const Vector2 size{238, 80};
    for (size_t i = 0; i < std::size(actions); ++i) {
        const Action& a = actions[i];
        // Entry 5, the med-kit, gets column 1, row 1, with its centre at 401, -716. Three rows end
        // at 848 of the panel's 880, so a fourth does not fit.
        const int col = static_cast<int>(i % 4), row = static_cast<int>(i / 4);
        // Copied so that the callback holds the member pointer itself; the table is a local and is
        // gone by the time a button is clicked.
        auto op = a.op;
        FaceButton(a.name, panel, {0, 1}, size,
                   {32 + size.x * 0.5f + col * (size.x + 12), -584 - size.y * 0.5f - row * (size.y + 12)}, a.caption,
                   a.color, [controller, op] { (controller->*op)(); }, "", 30);
    }

    // The buttons get no input without an event system; one that already exists is reused.
    engine::EventSystem::GetOrCreate();
}

// Ties the builder to the scene's name, so it has to run before "FightTest" is loaded by that
// name.
void RegisterFightTestScene() { engine::SceneManager::RegisterBuilder("FightTest", BuildFightTestScene); }

}  // namespace game
