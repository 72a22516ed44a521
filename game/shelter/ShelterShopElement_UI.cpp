/*
 * Runs one room's card in the building shop. InitElem stores the room's data and fills the texts
 * that stay fixed; RefreshAndSortOrder works out what depends on the player's money, level and
 * rooms built, and leaves a rank in sortOrder. OnBuyClick checks everything again before it builds
 * and charges. Until InitElem has been given data, refreshing and buying do nothing.
 */
#include "game/shelter/ShelterShopElement_UI.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/ShelterData.h"
#include "game/player/PlayerCurrency.h"
#include "game/player/PlayerManager.h"
#include "game/shelter/Shelter.h"
#include "game/shelter/ShelterPrices.h"
#include "game/shelter/SheltersManager.h"
#include "game/shelter/SheltersShopController.h"
#include "game/shelter/SheltersTowerController.h"

namespace {

// Takes a pointer to a member, not the clip itself, so the field is read only after allAudio is
// known to exist.
void PlaySound(const AudioData* AllAudio::*entry) {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->*entry);
}

}  // namespace

// Whole minutes only, with the rest dropped: 45 gives "45s", 150 gives "2m", and a negative time
// gives "0s".
std::string ShelterShopElement_UI::BuildTimeText(int seconds) {
    // A build shorter than a minute would read "0m".
    if (seconds < 60) return fmt::format("{0}s", seconds < 0 ? 0 : seconds);
    return fmt::format("{0}m", (seconds / 60) % 60);
}

void ShelterShopElement_UI::InitElem(const ShelterData* data, int selfIndex) {
    shelterData = data;
    initSelfIndexPos = selfIndex;
    if (!data) return;
    if (iconHolder) iconHolder->sprite = engine::Sprites::Get(data->icon);
    if (priceHolder) priceHolder->text = std::to_string(data->price);
    if (nameHolder) nameHolder->text = data->shelterName;
    if (descriptionHolder) descriptionHolder->text = data->description;
    if (buidlTimeHolder) buidlTimeHolder->text = BuildTimeText(data->buildTimeSec);
    if (requiredText) requiredText->text = fmt::format("LEVEL {0}\nREQUIRED", data->requireLvL);
}

bool ShelterShopElement_UI::LevelReached() const {
    return shelterData && PlayerManager::instance().playerLvL >= shelterData->requireLvL;
}

void ShelterShopElement_UI::ShowBuyButton(bool value) {
    if (buyButton) buyButton->gameObject()->SetActive(value);
}

// Later checks override earlier ones, so the order of the blocks sets the rank: 1 affordable, 2
// too expensive, 3 level too low, 4 limit reached. An affordable room that is both locked by level
// and at its limit goes from 1 to 3 to 4 and ends hidden.
void ShelterShopElement_UI::RefreshAndSortOrder() {
    if (!shelterData) return;
    const bool affordable = PlayerCurrency::HaveMoney(shelterData->price);
    sortOrder = affordable ? 1 : 2;
    if (buyButton) {
        if (auto* face = dynamic_cast<engine::Image*>(buyButton->targetGraphic.get()))
            face->sprite = affordable ? activButtonSprite : deactivButtonSprite;
    }
    if (buyButtonText) buyButtonText->color = affordable ? activColorButtonText : deactivColorButtonText;
    if (!LevelReached()) {
        ShowBuyButton(false);
        if (requiredLvLPanel) requiredLvLPanel->SetActive(true);
        sortOrder = 3;
    } else {
        ShowBuyButton(true);
        if (requiredLvLPanel) requiredLvLPanel->SetActive(false);
    }
    if (SheltersManager::instance().GetShelterCount(shelterData->Id) < shelterData->totalCount) {
        MaxNumberReached(false);
        gameObject()->SetActive(true);
    } else {
        MaxNumberReached(true);
        gameObject()->SetActive(false);
        sortOrder = 4;
    }
}

void ShelterShopElement_UI::MaxNumberReached(bool value) {
    if (value) {
        if (maxNubmerPanel) maxNubmerPanel->SetActive(true);
        ShowBuyButton(false);
        return;
    }
    // The level is asked again because being below the limit must not bring back the buy button of
    // a room still locked by level.
    if (LevelReached()) ShowBuyButton(true);
    if (maxNubmerPanel) maxNubmerPanel->SetActive(false);
}

void ShelterShopElement_UI::OnBuyClick() {
    if (!shelterData) return;
    SheltersManager& manager = SheltersManager::instance();
    // Bought from the open shop only: a second tap after the purchase closed it buys nothing.
    if (const SheltersShopController* shop = manager.sheltersShopController.get(); !shop || !shop->IsOpen()) return;
    if (!ShelterPrices::CanPayOrOpenShop(ShelterPrices::Currency::Money, shelterData->price)) return;
    // Counted afresh, since the card shows the state of its last refresh and the number of rooms
    // may have changed since.
    if (manager.GetShelterCount(shelterData->Id) >= shelterData->totalCount) return;
    // The build position must be free and within the room limit, however the shop was opened.
    const SheltersTowerController* tower = manager.sheltersTowerController.get();
    if (!tower) return;
    if (tower->IsObstacleOnTheRoad()) {
        manager.CloseShop();
        return;
    }
    if (!tower->HaveSpaceToBuild()) {
        manager.CloseShop();
        manager.TryOpenShopForBuilding();  // tells the player why
        return;
    }
    ShelterSaveDataStore& rows = UserPreferences::instance().playerData.savedShelters;
    // The row comes before the room because BuildShelter needs the id it yields; the same id
    // removes the row again if the build fails.
    const std::string id = rows.SaveShelter(*shelterData);
    // The price is taken only for a room that stands: a build that fails leaves no row and no charge.
    if (!manager.BuildShelter(shelterData, id, 1)) {
        rows.RemoveShelter(id);
        return;
    }
    manager.GenerateNextTerrainObstacles();
    ShelterPrices::Pay(ShelterPrices::Currency::Money, shelterData->price);
    // Saved after both the new row and the charge, so one save covers the whole purchase.
    UserPreferences::instance().Save();
    if (SheltersShopController* shop = manager.sheltersShopController.get()) {
        shop->ClosePanel();
        // Refreshed after the charge and the build, so the cards see the lower balance and the new
        // count: with a totalCount of 1, this card now gets rank 4 and is hidden.
        shop->RefreshAllItems();
    }
    PlaySound(&AllAudio::building_start);
    PlaySound(&AllAudio::button_click);
}
