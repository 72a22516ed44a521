/*
 * Shows which part of the expedition's found items is left behind and which is kept, and offers
 * the ways home. Populate splits each stack with LostOf and enters the lost share both on screen
 * and in `_lostItemsLogic`. RemoveItemsCommand carries out that record, while paying gems or
 * earning the advertisement reward goes home without applying it. These ways meet in GoToShelter,
 * which ends the visit, hides the main panel and clears the lists.
 */
#include "game/expeditions/LoseResourcesPanelUI.h"

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "engine/core/Debug.h"
#include "game/expeditions/ExpeditionHome.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/ItemOnEndController.h"
#include "game/expeditions/LostItemsLogic.h"
#include "game/frame/data/ItemData.h"
#include "game/frame/GameManager.h"
#include "game/player/PlayerCurrency.h"
#include "game/services/AdsManager.h"

namespace {

void AddCell(const std::string& templateName, engine::Transform* container, const ItemData* item, int count,
             bool greyed) {
    engine::GameObject* cell = engine::Templates::Instantiate(templateName, container);
    if (auto* view = cell ? cell->GetComponent<ItemOnEndController>() : nullptr) view->Set(item, count, greyed);
}

void DestroyChildren(engine::Transform* container) {
    if (!container) return;
    for (int i = container->childCount() - 1; i >= 0; --i) engine::Object::Destroy(container->GetChild(i)->gameObject());
}

}  // namespace

// The cast drops the fraction, so losses round down: at a ratio of 0.5 a stack of 3 would lose 1
// and a single item nothing.
int LoseResourcesPanelUI::LostOf(int count) { return static_cast<int>(static_cast<float>(count) * LoseRatio); }

void LoseResourcesPanelUI::Awake() {
    // Has to exist before the first Populate, which uses it without a null test.
    _lostItemsLogic = std::make_unique<LostItemsLogic>();
    GameManager::instance().LoseResourcesPanel(this);
}

void LoseResourcesPanelUI::Open() {
    if (mainPanel) mainPanel->SetActive(true);
    Populate();
}

bool LoseResourcesPanelUI::IsOpen() const { return mainPanel && mainPanel->activeInHierarchy(); }

// The panel object stays active; its main panel is what shows and hides, so the listing follows it.
void LoseResourcesPanelUI::OnEnable() {}
void LoseResourcesPanelUI::OnDisable() { Clear(); }

void LoseResourcesPanelUI::Populate() {
    // Clearing first keeps a second opening from recording the same losses twice.
    Clear();
    for (const auto& [item, count] : ExpeditionsManager::instance().AcquiredEquipmentInExpedition.FoundItems) {
        const int lost = LostOf(count);
        if (lost > 0) {
            engine::Debug::Log(fmt::format("Left behind: {0} x{1} of {2}", item->Id, lost, count));
            AddCell(lostItemTemplate, _loseContainer.get(), item, lost, true);
            _lostItemsLogic->AddItemToRemove(item, lost);
        }
        // A stack can fill both lists: 5 items with 2 lost show 2 greyed and 3 kept. A share of
        // zero gets no cell.
        if (count - lost > 0) AddCell(keptItemTemplate, _stillGetContainer.get(), item, count - lost, false);
    }
    // The premium offer appears only when there is something to save.
    ShowPremiumContainer(_lostItemsLogic->HasAnyToRemove());
}

void LoseResourcesPanelUI::Clear() {
    if (_lostItemsLogic) _lostItemsLogic->ClearDictionaryToRemove();
    DestroyChildren(_loseContainer.get());
    DestroyChildren(_stillGetContainer.get());
}

void LoseResourcesPanelUI::ShowPremiumContainer(bool show) {
    if (_premiumContainer) _premiumContainer->SetActive(show);
}

void LoseResourcesPanelUI::RemoveItemsCommand() {
    // Must run before GoToShelter, whose Clear empties the record of what to remove.
    _lostItemsLogic->RemoveItems();
    GoToShelter();
}

// Without enough gems the shop opens and the panel stays up with its lists, so the player can
// choose again. Gems are taken only on the path that goes home.
void LoseResourcesPanelUI::ReturnToShelterForGems() {
    if (!PlayerCurrency::HaveGems(KeepAllGems)) {
        ExpeditionHome::OpenGemShop();
        return;
    }
    PlayerCurrency::ConsumeGems(KeepAllGems);
    GoToShelter();
}

void LoseResourcesPanelUI::ReturnToShelterForAdReward() {
    AdsManager& ads = AdsManager::instance();
    // Held as a Ref because the panel may be gone when the reward arrives; the trip home is then
    // skipped.
    engine::Ref<LoseResourcesPanelUI> self = this;
    ads.OnRewardSucces([self] {
        if (self) self->GoToShelter();
    });
    ads.ShowRewardAd("ReturnToShelter");
}

// Respawns before the visit is ended. With no current location only the visit and map steps are
// skipped; the panel still closes and its lists are cleared.
void LoseResourcesPanelUI::GoToShelter() {
    ExpeditionHome::Respawn();
    if (LocationController* location = ExpeditionsManager::instance().actualLocationController.get()) {
        ExpeditionHome::EndVisit(location);
        ExpeditionsManager::instance().CloseMapUI();
    }
    if (mainPanel) mainPanel->SetActive(false);
    Clear();
}
