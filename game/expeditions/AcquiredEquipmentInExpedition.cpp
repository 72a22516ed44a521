#include "game/expeditions/AcquiredEquipmentInExpedition.h"

#include <algorithm>

#include "game/expeditions/CurrentLocationItemsFound.h"
#include "game/frame/data/ItemData.h"
#include "game/player/PlayerCurrency.h"

void AcquiredEquipmentInExpedition::Init() {
    Clear();
    if (listening_) return;
    CurrentLocationItemsFound::OnSlotItemChanged.Register(this, &AcquiredEquipmentInExpedition::OnSlotsChanged);
    PlayerCurrency::OnMoneyValueChanged.Register(this, &AcquiredEquipmentInExpedition::OnMoneyChanged);
    PlayerCurrency::OnGemsValueChanged.Register(this, &AcquiredEquipmentInExpedition::OnGemsChanged);
    listening_ = true;
}

void AcquiredEquipmentInExpedition::ClearOnExitLocation() {
    Clear();
    if (!listening_) return;
    CurrentLocationItemsFound::OnSlotItemChanged.Unregister(this, &AcquiredEquipmentInExpedition::OnSlotsChanged);
    PlayerCurrency::OnMoneyValueChanged.Unregister(this, &AcquiredEquipmentInExpedition::OnMoneyChanged);
    PlayerCurrency::OnGemsValueChanged.Unregister(this, &AcquiredEquipmentInExpedition::OnGemsChanged);
    listening_ = false;
}

void AcquiredEquipmentInExpedition::Clear() {
    FoundItems.clear();
    MoneyEarnedInCurrentLocation = 0;
    GemsEarnedInCurrentLocation = 0;
}

int AcquiredEquipmentInExpedition::CountOf(const ItemData* item) const {
    for (const auto& [found, count] : FoundItems)
        if (found == item) return count;
    return 0;
}

void AcquiredEquipmentInExpedition::OnSlotsChanged(const ItemData* item, int delta) {
    if (!item || ChangeItemsOnFinish) return;
    if (item->type == ItemType::Weapon || item->type == ItemType::Armor) return;
    if (item->storageType == StorageType::Weapon || item->storageType == StorageType::Skill) return;
    for (auto& [found, count] : FoundItems) {
        if (found != item) continue;
        count = std::max(0, count + delta);
        return;
    }
    FoundItems.emplace_back(item, std::max(0, delta));
}

void AcquiredEquipmentInExpedition::OnMoneyChanged(int, int amount) {
    MoneyEarnedInCurrentLocation = std::max(0, MoneyEarnedInCurrentLocation + amount);
}

void AcquiredEquipmentInExpedition::OnGemsChanged(int, int amount) {
    GemsEarnedInCurrentLocation = std::max(0, GemsEarnedInCurrentLocation + amount);
}
