/*
 * Switches an overlay between a build face and an obstacle-removal face, closing both before it
 * shows either, and carries out the removal against payment. The amount charged is read back at
 * the tap from the label that InitPrice wrote, so InitPrice has to run before a removal is
 * offered.
 */
#include "game/shelter/ShelterCreator_UI.h"

#include <string>

#include "game/frame/AudioManager.h"
#include "game/shelter/ShelterPrices.h"
#include "game/shelter/SheltersManager.h"

namespace {

void PlayClick() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
}

void Show(const engine::Ref<engine::GameObject>& part, bool value) {
    if (part) part->SetActive(value);
}

}  // namespace

void ShelterCreator_UI::OnBuyClick() {
    PlayClick();
    SheltersManager::instance().TryOpenShopForBuilding();
}

void ShelterCreator_UI::InitPrice(int normal, int premium) {
    if (premiumPriceHolder) premiumPriceHolder->text = std::to_string(premium);
    if (normalPriceHolder) normalPriceHolder->text = std::to_string(normal);
}

void ShelterCreator_UI::DestroyObstacle(bool premium) {
    using ShelterPrices::Currency;
    PlayClick();
    const Currency currency = premium ? Currency::Gems : Currency::Money;
    const int price = ShelterPrices::PriceShownBy(premium ? premiumPriceHolder.get() : normalPriceHolder.get());
    // Tested before the obstacle is touched, so a player who can't pay keeps both the obstacle and
    // the removal panel.
    if (!ShelterPrices::CanPayOrOpenShop(currency, price)) return;
    // Paid only for an obstacle really removed: a second tap in the same frame finds none.
    if (!SheltersManager::instance().RemoveTerrainObstacleOnCreatorPos()) return;
    ShelterPrices::Pay(currency, price);
    OpenBuildPanel();
}

void ShelterCreator_UI::OpenBuildPanel() {
    CloseAll();
    Show(buidlPanel, true);
}

void ShelterCreator_UI::OpenRemoveObstaclePanel() {
    CloseAll();
    Show(removeObstaclePanel, true);
    SheltersManager& manager = SheltersManager::instance();
    if (engine::Image* image = obstacleImage.get()) {
        image->sprite = manager.GetTerrainObstacleSpriteOnCreatorPos();
        if (image->sprite) image->SetNativeSize();
    }
    // The panel now shows the obstacle's picture, so the one at the build position is switched
    // off.
    manager.EnableRendererObstacleOnCreatorPos(false);
}

void ShelterCreator_UI::CloseAll() {
    Show(buidlPanel, false);
    Show(removeObstaclePanel, false);
}

// Only the root object is switched, so the face chosen earlier is still set when Unhide brings the
// overlay back.
void ShelterCreator_UI::Hide() { gameObject()->SetActive(false); }
void ShelterCreator_UI::Unhide() { gameObject()->SetActive(true); }
