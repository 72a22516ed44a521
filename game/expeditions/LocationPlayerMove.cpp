/*
 * Walks the survivor's figure through a location and decides, frame by frame, whether something
 * ahead interrupts the walk. Update runs the loot, choice room, enemy and giver tests while isMove
 * is set; a test that reaches its target calls StopMove, and the later ones are then skipped. The
 * same flag ties StartMove to the death and revive callbacks, which park and restore it. Two
 * coroutines ease the camera between its travel and centred views and keep out of each other's way
 * through a pair of flags. Start makes the registrations that OnDestroy takes back.
 */
#include "game/expeditions/LocationPlayerMove.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LocationController.h"
#include "game/expeditions/LootBox.h"
#include "game/expeditions/buffs/BuffNpcController.h"
#include "game/expeditions/choice/ChoiceRoomController.h"
#include "game/expeditions/quests/QuestNpcController.h"
#include "game/expeditions/fight/EnemyController.h"
#include "game/expeditions/fight/FightController.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/items/EquipmentManager.h"
#include "game/items/ItemEffect.h"
#include "game/player/AnimationController.h"
#include "game/player/PlayerManager.h"
#include "game/quests/ExpeditionTutorial.h"

namespace {

// Fast at first, slow at the end: 0.5 gives 0.75 and 1 gives 1. Beyond 1 the curve bends back, so
// 1.1 gives 0.99, and the clamp keeps a large overshoot from turning negative.
float EaseOutQuad(float s) { return std::clamp(1 - (1 - s) * (1 - s), 0.0f, 1.0f); }

// Finds the component a collider belongs to, on the collider's own object first and then on its
// direct parent; anything higher up is not searched. A null collider gives null, so the result of
// an overlap test can be passed straight in.
template <class T>
T* OwnerOf(engine::Collider2D* collider) {
    if (!collider) return nullptr;
    if (T* found = collider->GetComponent<T>()) return found;
    engine::Transform* parent = collider->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void LocationPlayerMove::Start() {
    // The callback captures this component, so OnDestroy has to switch the effects back to the
    // default target.
    EquipmentManager::instance().SetNewItemEffectTarget(
        animationController ? animationController->skeletonAnimation.get() : nullptr, foodSpriteRenderer.get(),
        healingEffect.get(), eatingEffect.get(), energyEffect.get(), [this] {
            if (animationController) animationController->DisplayWeapon(false);
        });
    if (animationController) animationController->PlayIdleAnim();
    PlayerManager& player = PlayerManager::instance();
    player.ListenPlayerDeath(this);
    player.RegisterListener(this);
    // Tells OnDestroy that there are registrations to undo; a figure destroyed before Start has
    // none.
    listening_ = true;
    if (animationController && animationController->skeletonAnimation)
        PlayerManager::ApllayActualArmor(animationController->skeletonAnimation->Skeleton());
    GameManager& game = GameManager::instance();
    game.SetExpeditionCamera(myCamera.get());
    // A location opened on its own has no shelter camera: the one it finds is its own.
    if (game.GetGameCamera() != myCamera.get()) game.DeactivGameCamera();
    if (cameraTransform) {
        // Read before the camera is moved on the next line, because both camera coroutines use
        // this x as the travel view's position.
        cameraStartLocalPos = cameraTransform->localPosition();
        cameraTransform->setPosition({camerYoffset, cameraStartLocalPos.y, cameraStartLocalPos.z});
    }
    OpenTutorialView();
}

void LocationPlayerMove::OpenTutorialView() {
    // Nothing shows the overlay's picture once the first expedition is over, and a second pass over
    // the location every frame would then only cost.
    if (!tutorialCamera || ExpeditionTutorial::IsTutorialFinished()) return;
    tutorialCamera->setEnabled(true);
    // The size is taken once here, so a later change of screen size does not resize the texture.
    tutorialCameraTexture = engine::RenderTexture::Create(engine::Screen::width(), engine::Screen::height(), 16);
    tutorialCamera->targetTexture = tutorialCameraTexture;
}

// Only the camera is switched off; the texture stays, so whoever got it from
// GetTutorialCameraRenderTexture can go on holding it.
void LocationPlayerMove::CloseTutorialView() {
    if (tutorialCamera) tutorialCamera->setEnabled(false);
}

void LocationPlayerMove::OnDestroy() {
    // Without a PlayerManager there is nothing left to unregister from, and the whole clean-up is
    // skipped.
    if (!listening_ || !PlayerManager::HasInstance()) return;
    EquipmentManager::instance().SetDefaultItemEffectTarget();
    PlayerManager::instance().UnlistenPlayerDeath(this);
    PlayerManager::instance().UnregisterListener(this);
}

void LocationPlayerMove::Update() {
    if (!isMove || !movingObject) return;
    const engine::Vector3 p = movingObject->position();
    // The position is read once, so all the tests of a frame look from the same point, and the
    // step at the end starts from it too.
    const engine::Vector2 at{p.x, p.y};
    TestLoot(at);
    // isMove is checked again before each step because the test before it may have stopped the
    // figure. Without that, one frame could open two events at once, or push the figure on after
    // it had stopped.
    if (isMove) TestChoiceRoom(at);
    if (isMove) TestEnemy(at);
    if (isMove) TestNpc(at);
    // One world unit a second to the right, whatever the frame rate.
    if (isMove) movingObject->setPosition(p + engine::Vector3{engine::Time::deltaTime(), 0, 0});
}

void LocationPlayerMove::TestLoot(engine::Vector2 at) {
    engine::Collider2D* ahead = engine::Physics2D::OverlapBox(
        at + engine::Vector2{detectLootCubeOffset.x, detectLootCubeOffset.y},
        {detectLootCubeSize.x, detectLootCubeSize.y}, 0, pickItemLayerMask);
    // The camera stops following so the survivor walks up to the box in view.
    if (OwnerOf<LootBox>(ahead) && cameraTransform) cameraTransform->SetParent(transform(), true);
    // The box test above only looks ahead; the small circle around the figure itself decides that
    // the loot box is reached.
    LootBox* reached = OwnerOf<LootBox>(engine::Physics2D::OverlapCircle(at, 0.09f, pickItemLayerMask));
    if (!reached) return;
    actualColidLootBox = reached;
    if (cameraTransform) cameraTransform->SetParent(movingObject.get(), true);
    // StopMove plays the idle animation, so it has to come before the kneeling one, which it would
    // otherwise replace.
    StopMove();
    if (animationController) animationController->PlayKneelingIdleAnim();
}

// Works in two stages like TestLoot and uses the same layer mask and look-ahead box; the component
// found on the collider tells a choice room from a loot box.
void LocationPlayerMove::TestChoiceRoom(engine::Vector2 at) {
    engine::Collider2D* ahead = engine::Physics2D::OverlapBox(
        at + engine::Vector2{detectLootCubeOffset.x, detectLootCubeOffset.y},
        {detectLootCubeSize.x, detectLootCubeSize.y}, 0, pickItemLayerMask);
    if (OwnerOf<ChoiceRoomController>(ahead) && cameraTransform) cameraTransform->SetParent(transform(), true);
    ChoiceRoomController* reached =
        OwnerOf<ChoiceRoomController>(engine::Physics2D::OverlapCircle(at, 0.09f, pickItemLayerMask));
    if (!reached) return;
    if (cameraTransform) cameraTransform->SetParent(movingObject.get(), true);
    StopMove();
    if (LocationController* location = ExpeditionsManager::instance().actualLocationController.get())
        location->OnChoiceRoomEnter(reached);
}

// One overlap test serves both kinds of giver, and a quest giver is looked for first. The figure
// stops even when there is no current location to tell.
void LocationPlayerMove::TestNpc(engine::Vector2 at) {
    engine::Collider2D* found = engine::Physics2D::OverlapBox(
        at + engine::Vector2{detectQuestCubeOffset.x, detectQuestCubeOffset.y},
        {detectQuestCubeSize.x, detectQuestCubeSize.y}, 0, questNPClayerMask);
    LocationController* location = ExpeditionsManager::instance().actualLocationController.get();
    if (QuestNpcController* giver = OwnerOf<QuestNpcController>(found)) {
        StopMove();
        if (location) location->OnQuestEnter(giver);
        return;
    }
    if (BuffNpcController* giver = OwnerOf<BuffNpcController>(found)) {
        StopMove();
        if (location) location->OnBuffEnter(giver);
    }
}

// Works in two stages. With the default sizes a wide box, 1.2 across and centred 2.4 ahead, first
// notices the enemy and sets the flag; from the next frame on, a narrow one, 0.2 across and
// centred 1.55 ahead, decides when the fight starts. This method never clears the flag.
void LocationPlayerMove::TestEnemy(engine::Vector2 at) {
    if (!checkCloseDistanceColidEnemy) {
        engine::Collider2D* wide = engine::Physics2D::OverlapBox(
            at + engine::Vector2{detectEnemyCubeOffset.x, detectEnemyCubeOffset.y},
            {detectEnemyCubeSize.x, detectEnemyCubeSize.y}, 0, enemyLayerMask);
        if (OwnerOf<EnemyController>(wide)) checkCloseDistanceColidEnemy = true;
        return;
    }
    EnemyController* enemy = OwnerOf<EnemyController>(engine::Physics2D::OverlapBox(
        at + engine::Vector2{detectEnemyCubeOffsetClose.x, detectEnemyCubeOffsetClose.y},
        {detectEnemyCubeSizeClose.x, detectEnemyCubeSizeClose.y}, 0, enemyLayerMask));
    if (!enemy) return;
    // The walk ends before the fight begins, so Update neither moves the figure nor runs the giver
    // test in this frame.
    StopMove();
    enemy->DisplayEnemy();
    enemy->StartFight();
}

// A call while already walking does nothing, so the walk animation and the camera ride are not
// started twice. Item effects, the food sprite and the weapon are put away before the walk begins.
void LocationPlayerMove::StartMove() {
    if (isMove) return;
    EquipmentManager::instance().StopAllEffects(false);
    if (foodSpriteRenderer) foodSpriteRenderer->setEnabled(false);
    if (animationController) {
        animationController->DisplayWeapon(false);
        animationController->PlayWalkAnim();
    }
    StartCoroutine(BackToTravelCameraRoutine());
    isMove = true;
}

// Does nothing when the figure already stands, so another animation, such as kneeling at a loot
// box, is not replaced by idle.
void LocationPlayerMove::StopMove() {
    if (!isMove) return;
    if (animationController) {
        animationController->DisplayWeapon(false);
        animationController->PlayIdleAnim();
    }
    isMove = false;
}

// The x is relative to the camera's current parent, which the loot and choice room tests change.
void LocationPlayerMove::SetCameraLocalX(float x) {
    if (!cameraTransform) return;
    engine::Vector3 local = cameraTransform->localPosition();
    local.x = x;
    cameraTransform->setLocalPosition(local);
}

void LocationPlayerMove::CenterCamera() { StartCoroutine(CenterCameraRoutine()); }

// Waits for a ride back to the travel view to finish, since both routines write the camera's x. At
// the default speed of 1.6 the ride takes about 0.63 seconds.
engine::Routine LocationPlayerMove::CenterCameraRoutine() {
    while (backToTravelCamera) co_await engine::NextFrame();
    centerOnSpineCamera = true;
    float s = 0;
    while (s <= 1) {
        s += engine::Time::deltaTime() * animSpeed_CameraCenter;
        // Despite its name, camerYoffset is the x of the centred view.
        SetCameraLocalX(cameraStartLocalPos.x + (camerYoffset - cameraStartLocalPos.x) * EaseOutQuad(s));
        co_await engine::NextFrame();
    }
    centerOnSpineCamera = false;
    isCameraCenteredOnSpine = true;
}

// Counterpart of CenterCameraRoutine; it ends at once when the camera is not centred, as there is
// nothing to ride back from.
engine::Routine LocationPlayerMove::BackToTravelCameraRoutine() {
    if (!isCameraCenteredOnSpine) co_return;
    while (centerOnSpineCamera) co_await engine::NextFrame();
    backToTravelCamera = true;
    float s = 0;
    while (s <= 1) {
        s += engine::Time::deltaTime() * animSpeed_CameraCenter;
        // The literal matches the default camerYoffset, so change both together or the ride will
        // start with a jump. With a travel x of 1, s = 0.5 gives -0.147 + 1.147 * 0.75, about
        // 0.713.
        SetCameraLocalX(-0.147f + (cameraStartLocalPos.x + 0.147f) * EaseOutQuad(s));
        co_await engine::NextFrame();
    }
    backToTravelCamera = false;
    isCameraCenteredOnSpine = false;
}

// Exploring is allowed once the camera is centred; a running quest lifts that condition.
// Location_UI asks this before it starts the next walk.
bool LocationPlayerMove::CanExplore() const {
    const LocationController* location = ExpeditionsManager::instance().actualLocationController.get();
    return isCameraCenteredOnSpine || (location && location->isOnQuest);
}

void LocationPlayerMove::SetXPosition(float x) {
    if (!movingObject) return;
    engine::Vector3 p = movingObject->position();
    p.x = x;
    movingObject->setPosition(p);
}

engine::Routine LocationPlayerMove::GoToPoint(engine::Vector3 point) {
    if (!movingObject) co_return;
    const engine::Vector3 offset = point - movingObject->position();
    const float distance = offset.magnitude();
    const engine::Vector3 direction = distance > 1e-5f ? offset / distance : engine::Vector3{};
    // A point within 0.1 counts as reached: the figure neither turns nor starts walking.
    if (distance <= 0.1f) co_return;
    if (animationController) {
        animationController->SetFaceDir(direction.x > 0 ? FaceDir::Right : FaceDir::Left);
        animationController->PlayWalkAnim();
    }
    // movingObject is tested again on every pass because it may go away while the coroutine is
    // suspended.
    while (movingObject && (point - movingObject->position()).magnitude() > 0.01f) {
        movingObject->setPosition(movingObject->position() + direction * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    // Only the facing is reset; the walk animation stays on until something else is played.
    if (animationController) animationController->SetFaceDir(FaceDir::Right);
}

// Clears isMove directly instead of calling StopMove, which would play idle, and remembers the old
// value for OnPlayerRevive.
void LocationPlayerMove::OnPlayerDie() {
    lastMoveState = isMove;
    isMove = false;
    if (animationController) animationController->PlayDeathAnim();
}

void LocationPlayerMove::OnPlayerRevive() {
    isMove = lastMoveState;
    LocationController* location = ExpeditionsManager::instance().actualLocationController.get();
    if (location) location->WhenRevive();
    AudioManager& audio = AudioManager::instance();
    // A death during a fight goes back into the fight, so the location's music and the walk or
    // idle animation below are left out.
    if (isFight) {
        if (audio.allAudio) audio.PlayMusic(audio.allAudio->fight_shortLoop, false);
        if (location && location->fightController) location->fightController->StartFightAfterDie();
        return;
    }
    if (location && location->locationSett && location->locationSett->locationAudioData)
        audio.PlayMusic(location->locationSett->locationAudioData, false);
    if (!animationController) return;
    if (isMove) animationController->PlayWalkAnim();
    else animationController->PlayIdleAnim();
}

void LocationPlayerMove::OnChangeArmor(const PlayerSkinSettings* oldSkin, const PlayerSkinSettings* newSkin) {
    if (animationController && animationController->skeletonAnimation)
        PlayerManager::ChangeArmor(animationController->skeletonAnimation.get(), oldSkin, newSkin);
}
