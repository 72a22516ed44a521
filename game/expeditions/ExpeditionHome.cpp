#include "game/expeditions/ExpeditionHome.h"

#include "game/expeditions/LocationController.h"
#include "game/frame/UserPreferences.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerManager.h"
#include "game/shop/Purchaser.h"

void ExpeditionHome::Respawn() {
    if (UserPreferences::instance().playerData.isDead) {
        PlayerManager::instance().InitPlayerRespawn(-1, false);
        return;
    }
    EquipmentManager::instance().CloseAll();
}

void ExpeditionHome::EndVisit(LocationController* location) {
    if (location) location->Retreat();
}

void ExpeditionHome::OpenGemShop() { Purchaser::instance().OpenIapPanelCurrency(true); }
