/*
 * Fills one location entry from its settings and keeps its locked, completed or open state
 * current. Refresh is the driver: the first call with settings present builds the fixed parts
 * through Init, and each call redoes the quest badge and the state. That state is left in
 * activButton and isCompleted, which OnClick reads to decide whether the equipment screen opens.
 * The helpers use locationSettings unchecked and rely on Refresh or Init having tested it.
 */
#include "game/expeditions/LocationElement_UI.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/ILocationElement_UI_Listener.h"
#include "game/frame/AudioManager.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/frame/data/QuestData.h"
#include "game/items/EquipmentManager.h"

namespace {

// Decimal text in the general format with at most 7 significant digits (15, 12.5).
std::string CostText(float value) { return fmt::format("{:.7g}", value * 100.0f); }

// Filters on both the item type and the storage type, since either one can mark a weapon. Currency
// and skills are hidden as well, and a row without an item counts as hidden.
bool Shown(const ItemData* item) {
    if (!item) return false;
    if (item->type == ItemType::Weapon || item->type == ItemType::Armor) return false;
    return item->storageType != StorageType::Weapon && item->storageType != StorageType::Currency &&
           item->storageType != StorageType::Skill;
}

}  // namespace

void LocationElement_UI::Init() {
    // The flag is set only once settings exist, so a call made too early does no harm and a later
    // one still builds the entry. Without the flag each refresh would repeat the setup.
    if (initialised_ || !locationSettings) return;
    initialised_ = true;
    if (locvationNameHeader) locvationNameHeader->text = locationSettings->name;
    if (lockHeader) lockHeader->text = locationSettings->name;
    if (locationImage) locationImage->sprite = engine::Sprites::Get(locationSettings->normalIcon);
    // Costs are stored as fractions and shown times 100: 0.125 reads 12.5.
    if (energyLostAmout) energyLostAmout->text = CostText(locationSettings->totalLostEnergy);
    if (hungerLostAmout) hungerLostAmout->text = CostText(locationSettings->totalLostHunger);
    AddResourceIcons();
    MissionSetup();
}

// Looks at the location's first quest only. The badge stays hidden until that quest has started,
// and a completed quest keeps its badge with a mark and a grey portrait.
void LocationElement_UI::MissionSetup() {
    if (!questContainer) return;
    const QuestData* quest = locationSettings->locationQuests.empty() ? nullptr : locationSettings->locationQuests.front();
    const ExpeditionsManager& manager = ExpeditionsManager::instance();
    if (!quest || !manager.IsQuestStarted(quest->Id)) {
        questContainer->SetActive(false);
        return;
    }
    questContainer->SetActive(true);
    if (npcPortrait) {
        npcPortrait->sprite = engine::Sprites::Get(quest->npc_icon);
        // Clears any grey from an earlier pass; it is put back below when the quest is completed.
        npcPortrait->material = nullptr;
    }
    const bool completed = manager.IsQuestCompleted(quest->Id);
    if (markCompletedQuest) markCompletedQuest->SetActive(completed);
    if (completed && npcPortrait) npcPortrait->material = grayscaleMaterial;
}

// Draws icons for at most four different items, in loot order. If the first box drops A and B and
// the second B, C, D and E, the entry shows A, B, C and D: the repeated B is skipped, and the
// fourth icon ends the inner loop before E. The check at the top of the outer loop then stops
// further boxes from being built.
void LocationElement_UI::AddResourceIcons() {
    if (!itemsContainer) return;
    for (const LootResourceExtendedData& entry : locationSettings->lootResources) {
        if (listOfItems.size() > 3) return;
        const std::unique_ptr<LootBoxData> box = entry.GetLootBoxData();
        if (!box) continue;
        for (const LocationItemData& row : box->dropItems) {
            if (!Shown(row.item)) continue;
            if (std::find(listOfItems.begin(), listOfItems.end(), row.item->Id) != listOfItems.end()) continue;
            listOfItems.push_back(row.item->Id);
            engine::GameObject* icon = engine::GameObject::CreateWith<engine::RectTransform>("Resource", itemsContainer.get());
            auto* rect = static_cast<engine::RectTransform*>(icon->transform());
            rect->setSizeDelta({64, 64});
            auto* image = icon->AddComponent<engine::Image>();
            image->sprite = engine::Sprites::Get(row.item->icon);
            image->preserveAspect = true;
            // Keeps the icon out of pointer hits, so it does not take the click from the entry
            // beneath it.
            image->raycastTarget = false;
            if (listOfItems.size() > 3) break;
        }
    }
}

// One unfinished prerequisite is enough to lock. If a needed location has a maximum of 10 trips, 9
// keeps this one locked and 10 satisfies it. Null entries are ignored, and an empty list means
// unlocked.
bool LocationElement_UI::CheckIsLocked() const {
    for (const LocationSettingsData* needed : locationSettings->locationsNeedToUnlock)
        if (needed && ExpeditionsManager::instance().GetClampTripCount(needed->Id) < needed->GetMaxTripCount()) return true;
    return false;
}

bool LocationElement_UI::CheckIsCompleted() const {
    return ExpeditionsManager::instance().GetClampTripCount(locationSettings->Id) >= locationSettings->GetMaxTripCount();
}

void LocationElement_UI::LockedSetup() {
    if (lockPanel) lockPanel->SetActive(true);
    if (openedLocationPanel) openedLocationPanel->SetActive(false);
}

void LocationElement_UI::CompletedSetup() {
    if (openedLocationPanel) openedLocationPanel->SetActive(true);
    if (lockPanel) lockPanel->SetActive(false);
    if (completedText) completedText->gameObject()->SetActive(true);
}

void LocationElement_UI::UnCompleteSetup() {
    if (openedLocationPanel) openedLocationPanel->SetActive(true);
    if (lockPanel) lockPanel->SetActive(false);
    if (completedText) completedText->gameObject()->SetActive(false);
}

// Returns true for an unlocked location, completed or not, and false for a locked one or one
// without settings. The lock is tested first, so an unmet prerequisite wins even when this
// location's own trips are full. The listener hears OnComplete on every refresh of a completed
// location, not just the first.
bool LocationElement_UI::Refresh() {
    if (!locationSettings) return false;
    Init();
    MissionSetup();
    if (CheckIsLocked()) {
        LockedSetup();
        activButton = false;
        return false;
    }
    if (CheckIsCompleted()) {
        CompletedSetup();
        activButton = false;
        isCompleted = true;
        if (actualListener) actualListener->OnComplete();
        return true;
    }
    UnCompleteSetup();
    activButton = true;
    return true;
}

void LocationElement_UI::OnClick() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
    // A completed location has activButton off but still opens; only an entry that is neither
    // active nor completed stops here, after the click sound.
    if (!activButton && !isCompleted) return;
    EquipmentManager::instance().OpenLocationEquipment(true, locationSettings, isCompleted);
    // The cast is unchecked, so this component has to sit on an object with a RectTransform.
    ExpeditionsManager::instance().SetLastLocation(static_cast<engine::RectTransform*>(transform()));
}
