// The location run's side of the fights: placing enemies, handing one to the duel when the walker
// meets it, and what a win, a death and a revive do to the visit.
#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LocationController.h"
#include "game/expeditions/LocationPlayerMove.h"
#include "game/expeditions/Location_UI.h"
#include "game/expeditions/fight/EnemyController.h"
#include "game/expeditions/fight/FightController.h"
#include "game/expeditions/fight/FightSlotsController_UI.h"
#include "game/frame/AudioManager.h"
#include "game/frame/data/GameSettings.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/frame/data/SingletonScriptableObject.h"
#include "game/items/EquipmentManager.h"
#include "game/player/AnimationController.h"
#include "game/player/PlayerManager.h"
#include "game/quests/QuestActions.h"

namespace {

ExpeditionsManager& Manager() { return ExpeditionsManager::instance(); }

// The survivor's weapon gets 0 for the same SetWeapon argument in WhenFindEnemy, so the two
// fighters' weapons stay 20 apart.
constexpr int kEnemyWeaponSortingOffset = 20;

// Walks the whole subtree, because an enemy is built from nested objects and setting the root
// alone would leave the children on their template's layer.
void SetLayerDeep(engine::GameObject* object, int layer) {
    object->setLayer(layer);
    for (int i = 0; i < object->transform()->childCount(); ++i)
        SetLayerDeep(object->transform()->GetChild(i)->gameObject(), layer);
}

}  // namespace

// Returns null when there is no enemy data or the template can't be instantiated. The shared
// worldEventPosX moves first and the enemy is placed at the new value: from 10, with the fallback
// distance of 1, it stands at x = 11. Null data returns before the position moves.
EnemyController* LocationController::SpawnEnemy(const EnemyData* enemy) {
    if (!enemy) return nullptr;
    const GameSettings* settings = SingletonScriptableObject<GameSettings>::Instance();
    worldEventPosX += settings ? settings->spawnEnemyDistance : 1.0f;
    engine::GameObject* object = engine::Templates::Instantiate(enemy->enemyPrefab, enemyHolder.get());
    if (!object) return nullptr;
    // Height comes from the instantiated object itself; x is replaced by the event position and z
    // is forced to 0.
    const engine::Vector3 own = object->transform()->position();
    object->transform()->setPosition({worldEventPosX, own.y, 0});
    EnemyController* controller = object->GetComponent<EnemyController>();
    if (!controller) {
        // The enemy templates are the fighters' own: the location gives them what a location
        // enemy needs, its controller and a collider the walker meets.
        controller = object->AddComponent<EnemyController>();
        controller->animationController = object->GetComponent<AnimationController>();
        controller->art = object;
    }
    // A template that brings its own collider keeps it. The added box is 1.4 high and shifted up
    // by half of that, so it spans 0 to 1.4 above the object's origin and stands on the ground
    // line instead of being centred on it.
    if (!controller->boxCollider2D) {
        auto* collider = object->AddComponent<engine::BoxCollider2D>();
        collider->size = {0.6f, 1.4f};
        collider->offset = {0, 0.7f};
        controller->boxCollider2D = collider;
    }
    SetLayerDeep(object, LocationPlayerMove::EnemyLayer);
    // Location and data are set before InitEnemy, so that call can already rely on both.
    controller->location = this;
    controller->SetEnemyData(enemy);
    controller->InitEnemy();
    // An enemy without a weapon, or without an animation controller, skips this block and keeps
    // whatever pose InitEnemy left it in.
    if (AnimationController* animation = controller->animationController.get(); animation && enemy->weapon) {
        animation->SetWeapon(enemy->weapon, enemy->weapon->audioData, kEnemyWeaponSortingOffset);
        animation->DisplayWeapon(true);
        animation->PlayIdleWeaponAnim();
    }
    return controller;
}

// Hands both fighters to the fight controller and then passes control to the UI through
// OnFightClick; it does not call StartFight itself. The UI call stays last so that the enemy, its
// animation and the survivor's animation are all in place by then. A null enemy changes nothing.
void LocationController::WhenFindEnemy(EnemyController* enemy) {
    if (!enemy) return;
    if (location_UI) location_UI->ActivFightButtons();
    if (fightController) {
        fightController->location = this;
        fightController->SetActualEnemy(enemy);
        fightController->SetEnemyAnimationController(enemy->animationController.get());
    }
    AnimationController* survivor = locationPlayerMove ? locationPlayerMove->animationController.get() : nullptr;
    if (survivor) {
        const WeaponItemData* weapon = EquipmentManager::instance().GetEquipedWeapon();
        AudioManager& audio = AudioManager::instance();
        // With no weapon equipped the survivor fights with the hand, using the walka sounds, or no
        // sound set when the audio list is absent. The weapon is set again at each meeting, so a
        // change of equipment between fights is picked up here.
        if (weapon) survivor->SetWeapon(weapon, weapon->audioData, 0);
        else survivor->SetWeapon(survivor->hand, audio.allAudio ? audio.allAudio->walka : nullptr, 0);
    }
    if (fightController) fightController->SetPlayerAnimationController(survivor);
    if (location_UI) location_UI->OnFightClick();
}

// Swaps the location's music for the looping fight track, then prepares the UI and starts the
// duel. The consumable slots are refreshed before the fight controller starts, and the special
// item from an ad is allowed again at every start.
void LocationController::StartFight() {
    AudioManager& audio = AudioManager::instance();
    // PauseMusic is given a single clip here, and front() needs a non-empty list, hence the check
    // on clips.
    if (locationSett && locationSett->locationAudioData && !locationSett->locationAudioData->clips.empty())
        audio.PauseMusic(locationSett->locationAudioData->clips.front());
    if (audio.allAudio) audio.PlayMusic(audio.allAudio->fight_shortLoop, true);
    if (location_UI) location_UI->DeactivButtons();
    PlayerManager::instance().ActivPlayerFightUI(true);
    if (FightSlotsController_UI* slots = location_UI ? location_UI->fightSlotsController_UI.get() : nullptr) {
        slots->RefreshInfoAboutFightSlots();
        slots->HideAdButtons(true);
    }
    if (fightController) {
        fightController->StartFight();
        fightController->SetCanUseSpecialItemFromAd(true);
    }
}

// Order matters here. The risk is raised before it is shown and saved, so the display and the
// stored value agree. WhenFightEnd pauses the fight loop before the location music returns and the
// win sound plays. SpawnNextEvent comes last, after the trip has been added and the kill listeners
// have run. With a null enemy the win still counts, but the panel gets null data and no kill is
// announced.
void LocationController::WhenWin(EnemyController* enemy) {
    if (location_UI) location_UI->AddToTrip();
    IncreaseRiskWhenWin();
    if (location_UI) location_UI->DisplayRisk(risk);
    if (locationSett) Manager().SetExpeditionRisk(risk, locationSett->Id);
    if (location_UI) location_UI->SetupWindPanel(enemy ? enemy->enemyData : nullptr);
    if (locationPlayerMove) locationPlayerMove->CenterCamera();
    WhenFightEnd();
    AudioManager& audio = AudioManager::instance();
    if (locationSett && locationSett->locationAudioData) audio.PlayMusic(locationSett->locationAudioData, true);
    if (audio.allAudio) audio.PlayMusic(audio.allAudio->fight_win, false);
    if (QuestActions::OnEnemyKill.HasListeners() && enemy) QuestActions::OnEnemyKill.Invoke(enemy->enemyData);
    SpawnNextEvent();
}

// Unlike a win, a death adds no trip, leaves the risk as it is and places no further event. The
// fight loop is paused, but the location music is not restarted here.
void LocationController::WhenDeath() {
    if (location_UI) location_UI->SetupDeathPanel();
    WhenFightEnd();
}

// Shared ending of WhenWin and WhenDeath. It pauses the same track that StartFight set looping;
// starting other music is left to the caller.
void LocationController::WhenFightEnd() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio && audio.allAudio->fight_shortLoop && !audio.allAudio->fight_shortLoop->clips.empty())
        audio.PauseMusic(audio.allAudio->fight_shortLoop->clips.front());
}

void LocationController::WhenRevive() {
    if (location_UI) location_UI->LastSetup();
}

// Lets the fight set the walker's flag through the IFightLocation interface, without knowing the
// walker's class.
void LocationController::SetWalkerFight(bool value) {
    if (locationPlayerMove) locationPlayerMove->isFight = value;
}

// Hands out a reference to the manager's table rather than a copy, so the fight reads the
// manager's current values.
const RandomBuffTable& LocationController::RandomBuffModel() const { return Manager().RandomBuffModel; }
