/*
 * Builds fighters, two weapon views and a damage number in code, and registers their builders
 * under template keys. BuildFighter makes the skeleton first, because the bone followers look
 * their bones up in its data, then the AnimationController, then the child objects, whose
 * references it stores in the controller's fields. Effects start with their renderers disabled,
 * and weapon elements and icons start inactive, so none of them shows until something turns it on.
 * A point whose bone the skeleton lacks is skipped and its controller field stays as it was.
 */
#include "game/scenes/characters/FighterTemplates.h"

#include <functional>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAttacher.h"
#include "engine/assets/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/fight/ThrownTemplates.h"
#include "engine/ui/Text.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/player/AnimationController.h"
#include "game/player/WeaponPrefabGun.h"
#include "game/player/WeaponPrefabWhite.h"
#include "game/scenes/UiParts.h"
#include "game/towerdefense/DamageCanvas.h"
#include "game/towerdefense/DamageText.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Designer values of the fighters.
constexpr float kGunHitFramesPerSecond = 22;
// Used both by the fighter's own muzzle points and by the gun view, so a change here retimes both.
constexpr float kMuzzleFlashFramesPerSecond = 30;
constexpr float kMeleeHitFramesPerSecond = 18;
constexpr float kTrailFadePerSecond = 3.5f;
constexpr float kTrailDelay = 0;
constexpr float kMacheteHitDelay = 0.15f;
constexpr float kAk47AttackSeconds = 0.7f;

// Definitions are not copied, so each is made in place once.
const AnimationSettings& Settings(AnimationSettings& s, const char* id, const char* animation, float actionTime) {
    // The caller's object is filled in place and handed back, which lets a static reference run
    // this fill as its initialiser.
    s.Id = id;
    s.AnimationName = animation;
    s.ActionTimeFromStart = actionTime;
    return s;
}

// Both statics are set up on the first call only, so all fighters share one object that lives
// until the program ends. `idle` has to stand before `made`, whose initialiser fills it.
const AnimationSettings& IdleSettings() {
    static AnimationSettings idle;
    static const AnimationSettings& made = Settings(idle, "idle", "idle/idle", 0);
    return made;
}

// Every skeleton's bash lands when its kick or lunge connects.
const AnimationSettings& BashSettings() {
    static AnimationSettings bash;
    static const AnimationSettings& made = Settings(bash, "bash", "fight/bash", 0.35f);
    return made;
}

// How high above its feet a character's damage numbers appear.
float NumbersHeight(const std::string& skeleton) {
    // The result becomes the local y of the damage canvas under the fighter's root. Skeletons not
    // named here, such as the survivor and the raider, fall through to 1.8, so a new one of
    // another size needs its own line.
    if (skeleton == "mutant_dog") return 1.1f;
    if (skeleton == "brute") return 1.95f;
    return 1.8f;
}

// An object kept on a bone of the skeleton; nullptr when the skeleton has no such bone.
GameObject* Follower(const std::string& name, Transform* parent, engine::SkeletonAnimation* skeleton,
                     const std::string& bone, bool followRotation) {
    // The check comes before Create, so a missing bone leaves no stray object behind. Missing
    // skeleton data ends the same way, and callers have to test the result.
    const engine::SkeletonData* data = skeleton->SkeletonData();
    if (!data || !data->FindBone(bone)) return nullptr;
    GameObject* go = GameObject::Create(name, parent);
    auto* follower = go->AddComponent<engine::BoneFollower>();
    follower->skeletonAnimation = skeleton;
    follower->boneName = bone;
    follower->followBoneRotation = followRotation;
    // One flag drives both settings: a point that turns with its bone also mirrors with the
    // skeleton, while the hit point and the overhead point do neither.
    follower->followSkeletonFlip = followRotation;
    // Puts the object on its bone right away. It uses the fields set above, so it has to come
    // last.
    follower->Follow();
    return go;
}

// Only the renderer is switched off. The object stays active, so a bone follower on it or on its
// parent keeps it in place for the moment the effect is shown.
engine::SpriteRenderer* Effect(GameObject* go, const std::string& sprite, int sortingOrder) {
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprites::Get(sprite);
    r->setSortingOrder(sortingOrder);
    r->setEnabled(false);
    return r;
}

// The two halves of a weapon element travel together because the controller keeps the object and
// its attacher in separate fields.
struct Element {
    engine::Ref<GameObject> object;
    engine::Ref<engine::SpriteAttacher> sprite;
};

// Every weapon kind aims at the same slot, so a fighter's eight elements all share one place on
// the skeleton. No picture is chosen here.
Element WeaponElement(const std::string& name, Transform* parent, engine::SkeletonAnimation* skeleton) {
    GameObject* go = GameObject::Create(name, parent);
    auto* attacher = go->AddComponent<engine::SpriteAttacher>();
    attacher->skeletonAnimation = skeleton;
    attacher->slot = "weapon_right";
    go->SetActive(false);
    return {go, attacher};
}

// The icon starts inactive and also at zero scale, so activating it is not enough: whatever shows
// it has to grow its scale as well.
GameObject* Icon(const std::string& name, Transform* parent, const std::string& sprite, int sortingOrder) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setLocalScale(Vector3::zero());
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprites::Get(sprite);
    r->setSortingOrder(sortingOrder);
    go->SetActive(false);
    return go;
}

// Numbers get a canvas of their own in the world, so they travel with the fighter and sort among
// its sprites.
void AddDamageCanvas(AnimationController* controller, Transform* parent, float height, int sortingOrder) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>("DamageCanvas", parent);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->setSizeDelta({300, 100});
    rect->setLocalPosition({0, height, 0});
    // Layout is done in UI units and shrunk for the world: 300 by 100 becomes 3 by 1 under a
    // parent of scale one.
    rect->setLocalScale(Vector3::one() * 0.01f);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->sortingOrder = sortingOrder;
    auto* damage = go->AddComponent<DamageCanvas>();
    // This is a template key, registered in RegisterFighterTemplates, so the two strings have to
    // change together.
    damage->damageText = "ui/damage_text";
    controller->damageCanvas = damage;
}

// The ids have to match rows of the game data. The revolver and machete rows are also read by the
// weapon views below, so editing one of them affects both the fighter's own weapon and the view.
void FillFightData(AnimationController* c) {
    const GameDataBundle& data = GameDataLoader::Get();
    c->hand = data.FindAs<WeaponItemData>("items", "fist");
    c->shotgun = data.FindAs<FightAnimationData>("fightAnimations", "anim_shotgun");
    c->ak47 = data.FindAs<FightAnimationData>("fightAnimations", "anim_ak47");
    c->revolver = data.FindAs<FightAnimationData>("fightAnimations", "anim_revolver");
    c->machete = data.FindAs<FightAnimationData>("fightAnimations", "anim_machete");
}

// One number is two labels of the same size and font size. The shadow is made first, so as the
// earlier sibling it draws behind the value, 4 units to the right and 4 down. Both start with
// empty text.
GameObject* BuildDamageText(Transform* parent) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>("DamageText", parent);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->setSizeDelta({300, 100});
    auto* group = go->AddComponent<engine::CanvasGroup>();
    // The numbers are only for show, so the group lets clicks through to whatever lies under them.
    group->blocksRaycasts = false;
    group->interactable = false;
    auto* number = go->AddComponent<DamageText>();
    number->group = group;
    engine::Text* shadow = ui::Label(ui::Rect("Shadow", rect, {0.5f, 0.5f}, {300, 100}, {4, -4}), "", 48,
                                     engine::TextAnchor::MiddleCenter, engine::Color(0.12f, 0.05f, 0.03f, 0.85f));
    shadow->fontStyle = engine::FontStyle::Bold;
    engine::Text* value = ui::Label(ui::Rect("Value", rect, {0.5f, 0.5f}, {300, 100}), "", 48);
    value->fontStyle = engine::FontStyle::Bold;
    number->shadow = shadow;
    number->text = value;
    return go;
}

// The weapon views: the picture's pivot is its grip, so the view's own placement on the gun point
// is only its turn (melee weapons cross the fist).
GameObject* BuildGunView(Transform* parent) {
    const GameDataBundle& data = GameDataLoader::Get();
    GameObject* go = GameObject::Create("DesertEagleView", parent);
    auto* picture = go->AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::Sprites::Get("characters/views/desert_eagle");
    // The orders in the weapon views are fixed numbers, not offsets from a fighter's order, since
    // a view's builder is given only a parent.
    picture->setSortingOrder(3);
    auto* view = go->AddComponent<WeaponPrefabGun>();
    // The gun shares the revolver's animation row, the same one that FillFightData puts in the
    // controller's `revolver`.
    view->fightAnimationData = data.FindAs<FightAnimationData>("fightAnimations", "anim_revolver");
    view->weaponAudioData = data.FindAs<AudioData>("audio", "coltDesertEagle");
    view->animSpeed_GunMuzzleFlash = kMuzzleFlashFramesPerSecond;
    view->hand = FaceDir::Right;
    GameObject* muzzle = GameObject::Create("MuzzleFlash", go->transform());
    muzzle->transform()->setLocalPosition({0.28f, 0.09f, 0});  // the end of the barrel, from the grip
    // Order 6 draws the flash over the gun's picture, which has order 3.
    view->muzzleFlash_Point = Effect(muzzle, "effects/muzzle_0", 6);
    return go;
}

// Follows the same plan as the gun view, with a trail in place of the muzzle flash and the
// machete's animation row.
GameObject* BuildMeleeView(Transform* parent) {
    const GameDataBundle& data = GameDataLoader::Get();
    GameObject* go = GameObject::Create("FireAxeView", parent);
    go->transform()->setLocalRotation(engine::Quaternion::Euler(0, 0, 90));
    auto* picture = go->AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::Sprites::Get("characters/views/fire_axe");
    picture->setSortingOrder(3);
    auto* view = go->AddComponent<WeaponPrefabWhite>();
    view->fightAnimationData = data.FindAs<FightAnimationData>("fightAnimations", "anim_machete");
    view->weaponAudioData = data.FindAs<AudioData>("audio", "siekiera");
    view->animSpeed_MacheteTrail = kTrailFadePerSecond;
    view->delay_MacheteTrail = kTrailDelay;
    view->hand = FaceDir::Right;
    GameObject* trail = GameObject::Create("Trail", go->transform());
    // The trail is a child of the turned view, so this offset turns too: with the 90 degree
    // rotation, 0.48 along x ends up 0.48 along y in the parent's space.
    trail->transform()->setLocalPosition({0.48f, 0, 0});  // the axe's head, from the grip
    // Order 2 keeps the trail behind the axe's picture, which has order 3.
    view->trailSpriteRenderer = Effect(trail, "effects/trail", 2);
    return go;
}

}  // namespace

// Returns the controller rather than the object, so a caller can go on adding to the fighter, as
// the survivor's template does; the root is one gameObject() call away.
AnimationController* BuildFighter(const std::string& name, const std::string& skeleton, Transform* parent,
                                  int sortingOrder, const std::string& skin) {
    GameObject* root = GameObject::Create(name, parent);
    Transform* t = root->transform();
    auto* sa = root->AddComponent<engine::SkeletonAnimation>();
    sa->skeletonDataAsset = skeleton;
    sa->initialSkinName = skin;
    sa->startingAnimation = "idle/idle";
    sa->loop = true;
    sa->setSortingOrder(sortingOrder);
    // The asset, skin and starting animation have to be set before this call, and the followers
    // further down need the skeleton data to be there after it.
    sa->Initialize(false);

    auto* c = root->AddComponent<AnimationController>();
    c->skeletonAnimation = sa;
    FillFightData(c);
    // Every controller points at the same shared settings and owns none of them.
    c->_idleAnimationSettings = &IdleSettings();
    c->_bashAnimationSettings = &BashSettings();
    c->granadeAnim = "fight/grenade";
    c->molotovAnim = "fight/molotov";
    c->medkitAnim = "fight/medkit";
    c->animSpeed_GunHit = kGunHitFramesPerSecond;
    c->animSpeed_GunMuzzleFlash = kMuzzleFlashFramesPerSecond;
    c->animSpeed_MachetHit = kMeleeHitFramesPerSecond;
    c->animSpeed_MacheteTrail = kTrailFadePerSecond;
    c->delay_MacheteTrail = kTrailDelay;
    c->delay_MachetHit = kMacheteHitDelay;
    c->atackAnimTime_Ak47 = kAk47AttackSeconds;

    GameObject* shadow = GameObject::Create("Shadow", t);
    auto* shadowPicture = shadow->AddComponent<engine::SpriteRenderer>();
    shadowPicture->sprite = engine::Sprites::Get("effects/shadow");
    // One step under the body. An enemy built at 20 has its shadow at 19, still above 10, the
    // highest order this function gives a survivor built at 0.
    shadowPicture->setSortingOrder(sortingOrder - 1);
    // The dog's body is longer than it is tall, so its shadow is stretched along x only.
    if (skeleton == "mutant_dog") shadow->transform()->setLocalScale({1.6f, 1, 1});
    c->playerShadow = shadow;

    if (GameObject* gun = Follower("GunPoint", t, sa, "gun_point", true)) c->gunPoint = gun->transform();
    if (GameObject* left = Follower("LeftHand", t, sa, "hand_left", true)) c->leftHand = left->transform();
    // The hit point does not turn with its bone, so the effects keep upright. Two children share
    // the one follower, which gives each effect a renderer of its own to switch on.
    if (GameObject* hit = Follower("HitPoint", t, sa, "hit_point", false)) {
        c->hitPointSpriteRendere_Gun = Effect(GameObject::Create("GunHit", hit->transform()), "effects/hit_0", sortingOrder + 6);
        c->hitPointSpriteRendere_Machete =
            Effect(GameObject::Create("MeleeHit", hit->transform()), "effects/slash_0", sortingOrder + 6);
    }
    // Pairs a bone with the address of the controller field that receives its flash, so one loop
    // serves three weapons. The bone's name also names the object.
    struct Muzzle {
        const char* bone;
        engine::Ref<engine::SpriteRenderer>* field;
    };
    for (const Muzzle& m : {Muzzle{"muzzle_shotgun", &c->muzzleFlashPoint_Shotgun},
                            Muzzle{"muzzle_revolver", &c->muzzleFlashPoint_Revolver},
                            Muzzle{"muzzle_ak47", &c->muzzleFlashPoint_Ak47}})
        if (GameObject* point = Follower(m.bone, t, sa, m.bone, true))
            *m.field = Effect(point, "effects/muzzle_0", sortingOrder + 5);
    if (GameObject* trail = Follower("Trail", t, sa, "trail", true))
        c->trailSpriteRenderer_Machete = Effect(trail, "effects/trail", sortingOrder + 4);

    GameObject* elements = GameObject::Create("FightElements", t);
    // Switching off the parent hides all fight elements at once: one shows only when both it and
    // this parent are active. The win pose parent stays active, so there each element's own state
    // decides.
    elements->SetActive(false);
    c->fightElements = elements;
    GameObject* winElements = GameObject::Create("WinPoseElements", t);
    // Holds the four controller fields that one weapon kind fills: an object and its attacher, for
    // the fight and for the win pose.
    struct Kind {
        const char* name;
        engine::Ref<GameObject>* fight;
        engine::Ref<engine::SpriteAttacher>* fightSprite;
        engine::Ref<GameObject>* win;
        engine::Ref<engine::SpriteAttacher>* winSprite;
    };
    for (const Kind& k :
         {Kind{"Shotgun", &c->fightElement_Shotgun, &c->fightElement_Shotgun_SR, &c->winPoseElement_Shotgun,
               &c->winPoseElement_Shotgun_SR},
          Kind{"AK47", &c->fightElement_AK47, &c->fightElement_AK47_SR, &c->winPoseElement_AK47, &c->winPoseElement_AK47_SR},
          Kind{"Revolver", &c->fightElement_Revolver, &c->fightElement_Revolver_SR, &c->winPoseElement_Revolver,
               &c->winPoseElement_Revolver_SR},
          Kind{"Machete", &c->fightElement_Machete, &c->fightElement_Machete_SR, &c->winPoseElement_Machete,
               &c->winPoseElement_Machete_SR}}) {
        // The fight and win elements are separate objects under the same name, so either can be
        // shown without the other.
        const Element fight = WeaponElement(k.name, elements->transform(), sa);
        *k.fight = fight.object;
        *k.fightSprite = fight.sprite;
        const Element win = WeaponElement(k.name, winElements->transform(), sa);
        *k.win = win.object;
        *k.winSprite = win.sprite;
    }

    GameObject* overhead = Follower("Overhead", t, sa, "overhead", false);
    // Unlike the other points, the icons are not skipped when the bone is missing: they go on the
    // root, so both alert fields are set for every skeleton.
    Transform* iconParent = overhead ? overhead->transform() : t;
    c->stunAlert = Icon("StunAlert", iconParent, "effects/stun", sortingOrder + 8);
    c->bashAlert = Icon("BashAlert", iconParent, "effects/bash", sortingOrder + 8);
    // The canvas hangs on the root, not on a bone, so the numbers do not sway with the animation.
    AddDamageCanvas(c, t, NumbersHeight(skeleton), sortingOrder + 10);
    return c;
}

// Has to run before anything asks for one of these keys. Each key gets a builder that takes a
// parent and returns the new root object.
void RegisterFighterTemplates() {
    // Makes a builder for a fighter in its default skin. The inner lambda copies its captures
    // because it outlives this call, but the names are bare pointers, so pass string literals,
    // which last as long as the program.
    auto fighter = [](const char* name, const char* skeleton, int sorting) {
        return [name, skeleton, sorting](Transform* parent) {
            return BuildFighter(name, skeleton, parent, sorting)->gameObject();
        };
    };
    // The survivor needs a builder of its own because the throw path is added to its finished
    // controller.
    engine::Templates::Register("characters/survivor", [](Transform* parent) {
        AnimationController* survivor = BuildFighter("Survivor", "survivor", parent, 0);
        AddThrowPath(survivor);
        return survivor->gameObject();
    });
    engine::Templates::Register("enemies/raider", fighter("Raider", "raider", kEnemySortingOffset));
    engine::Templates::Register("enemies/brute", fighter("Brute", "brute", kEnemySortingOffset));
    engine::Templates::Register("enemies/mutant_dog", fighter("MutantDog", "mutant_dog", kEnemySortingOffset));
    engine::Templates::Register("weapons/desert_eagle", BuildGunView);
    engine::Templates::Register("weapons/fire_axe", BuildMeleeView);
    engine::Templates::Register("ui/damage_text", BuildDamageText);
}

}  // namespace game
