#pragma once
// A later run with a storage room, so that bought items have cells, and the shop's paths and
// pieces at hand. Purchases go through the store stand-in, which answers as the test tells it.
#include <memory>
#include <string>

#include "engine/sdk/SimulatedStore.h"
#include "engine/sdk/Store.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/data/ShopOffers.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerCurrency.h"
#include "game/player/PlayerManager.h"
#include "game/shop/IAP_UI.h"
#include "game/shop/Purchaser.h"
#include "tests/game/shelter/ShelterFixture.h"

namespace testing_support {

class ShopTest : public ShelterTest {
protected:
    static constexpr const char* Currency = "ShopWindow/Window/Content/CurrencyPage/Viewport/Content/";
    static constexpr const char* Resources = "ShopWindow/Window/Content/ResourcesPage/List/Viewport/Content/";

    // A later run with a storage room and `edit` applied to its save.
    void StartShop(const std::function<void(PlayerData&)>& edit = {}) {
        StartWithRooms({Row("storage_room", "Storage#1")}, edit);
        game.Step(2);
    }
    // How the store answers the next purchases.
    static void StoreAnswers(engine::StoreAnswer answer) {
        engine::Store::SetProvider(
            std::make_unique<engine::SimulatedStoreProvider>(answer, engine::StorePresentation::Automatic));
    }
    // Long enough for the store's simulated sheet to answer and its outcome to arrive.
    void AwaitStore() { game.StepSeconds(1); }

    static IAP_UI& Shop() { return *Purchaser::instance().ui; }
    static const IAPSettings& Settings() { return *Purchaser::instance().iapSettings; }
    static const ItemData* Item(const char* id) { return GameDataManager::instance().GetItemDataById(id); }
    static EquipmentManager& Hub() { return EquipmentManager::instance(); }
    static int Held(const char* id) {
        Hub().UpdateInformationAboutStoredItems();
        return Hub().GetItemsCount(id);
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* object = GameHarness::Find(path);
        return object && object->activeInHierarchy();
    }
    static bool PopupOpen() {
        const Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get();
        return popup && popup->IsOpen();
    }
    static std::string PopupHeader() {
        const Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get();
        return popup && popup->headerBold_Notification3 ? popup->headerBold_Notification3->text : std::string();
    }
    static void ClosePopup() {
        if (Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get()) popup->ForceCloseNotification();
    }
    // Fills every free cell of the storage and the backpack, so that nothing more fits.
    static void FillEverything() {
        for (int i = 0; i < 400; ++i) {
            Hub().AddToStorage(Item("knife"), 1, false);
            Hub().AddToBackpack(Item("knife"), 1, 1.0f, false);
            Hub().AddToOnHand(Item("knife"), 1, 1.0f);
        }
    }
};

}  // namespace testing_support
