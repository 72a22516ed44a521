/*
 * Builds the enemy objects and registers one template per look, so that a fight can create an
 * enemy from the name in its definition. EnemyLooks() is the single list: RegisterEnemyTemplates
 * walks it, and each template's builder puts together collider, controller, body and health bar
 * for that look. The sizes depend on the skeleton alone, so looks that share a skeleton share them
 * too.
 */
#include "game/scenes/fight/EnemyTemplates.h"

#include "engine/assets/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/expeditions/fight/EnemyController.h"
#include "game/player/AnimationController.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/characters/FighterTemplates.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The bar's canvas units per world unit, and where it floats over each skeleton's feet.
constexpr float kBarScale = 0.005f;
// At kBarScale this is 0.75 by 0.13 world units.
constexpr Vector2 kBarSize{150, 26};

// A skeleton not named here gets the last value, as in BodySize, so a new one needs a line in
// both. Each height clears the collider's top: 1.32 over 0.9 for the dog.
float BarHeight(const std::string& skeleton) {
    if (skeleton == "mutant_dog") return 1.32f;
    if (skeleton == "brute") return 2.2f;
    return 2.02f;
}

// The collider the walker touches: the body's width, from the feet up.
Vector2 BodySize(const std::string& skeleton) {
    if (skeleton == "mutant_dog") return {1.1f, 0.9f};
    if (skeleton == "brute") return {0.7f, 1.9f};
    return {0.6f, 1.75f};
}

void BuildHpBar(EnemyController* enemy, engine::Transform* parent, float height) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>("HpBar", parent);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->setSizeDelta(kBarSize);
    rect->setLocalPosition({0, height, 0});
    rect->setLocalScale(Vector3::one() * kBarScale);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    // Twelve above the offset the body is built with, to draw over it.
    canvas->sortingOrder = kEnemySortingOffset + 12;
    ui::Picture(ui::Fill("Frame", rect), "fight/hp_frame")->raycastTarget = false;
    engine::Image* fill = ui::Picture(ui::Fill("Fill", rect, 7, 6, 7, 6), "fight/hp_fill");
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
    fill->raycastTarget = false;
    enemy->hpBar = go;
    enemy->fillImage = fill;
    go->SetActive(false);
}

GameObject* BuildEnemy(const EnemyLook& look, engine::Transform* parent) {
    GameObject* root = GameObject::Create(look.look, parent);
    auto* collider = root->AddComponent<engine::BoxCollider2D>();
    collider->size = BodySize(look.skeleton);
    // Raised by half its height so the box stands on the root's origin: 1.75 tall, offset 0.875,
    // spanning 0 to 1.75.
    collider->offset = {0, collider->size.y * 0.5f};
    auto* enemy = root->AddComponent<EnemyController>();
    AnimationController* body = BuildFighter("Art", look.skeleton, root->transform(), kEnemySortingOffset, look.look);
    enemy->art = body->gameObject();
    enemy->animationController = body;
    // The root is what moves, so collider, body and bar travel together.
    enemy->movingObject = root->transform();
    enemy->boxCollider2D = collider;
    BuildHpBar(enemy, root->transform(), BarHeight(look.skeleton));
    return root;
}

}  // namespace

const std::vector<EnemyLook>& EnemyLooks() {
    static const std::vector<EnemyLook> looks = {
        {"raider", "tutorial_raider"}, {"raider", "looter"},       {"raider", "poacher"},
        {"raider", "scavenger"},       {"raider", "mad_miner"},    {"raider", "deserter"},
        {"raider", "wasteland_stalker"},
        {"brute", "brute"},            {"brute", "heavy_brute"},   {"brute", "gang_leader"},
        {"brute", "junk_king"},        {"brute", "mine_overseer"}, {"brute", "commander"},
        {"brute", "wasteland_warlord"},
        {"mutant_dog", "stray_dog"},   {"mutant_dog", "mutant_wolf"}, {"mutant_dog", "cave_hound"},
        {"mutant_dog", "alpha_wolf"},
    };
    return looks;
}

// Gives for example "enemies/mutant_dog/cave_hound". The enemy definitions refer to this string,
// so changing the pattern or a look's name breaks them.
std::string EnemyTemplateName(const EnemyLook& look) {
    return std::string("enemies/") + look.skeleton + "/" + look.look;
}

void RegisterEnemyTemplates() {
    // The look is captured by value; its pointers refer to string literals, which last for the
    // whole program.
    for (const EnemyLook& look : EnemyLooks())
        engine::Templates::Register(EnemyTemplateName(look), [look](engine::Transform* parent) { return BuildEnemy(look, parent); });
}

}  // namespace game
