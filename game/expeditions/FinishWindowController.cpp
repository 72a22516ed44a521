/*
 * Fills the window that ends a pass through a location and carries out its ways on. Enabling it
 * starts a routine that adds the experience, applies the gathering buff, lists the found items,
 * looks up the next location and writes the trip costs. That order matters: the list reads counts
 * the buff has raised, and the costs need the location just looked up. The commands share Leave,
 * which ends the visit, and then deal with the map and hide the window.
 */
#include "game/expeditions/FinishWindowController.h"

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "game/expeditions/ExpeditionHome.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/ExploreButtonController.h"
#include "game/expeditions/ItemOnEndController.h"
#include "game/expeditions/LocationElement_UI.h"
#include "game/expeditions/MapController.h"
#include "game/expeditions/Map_UI.h"
#include "game/frame/UserPreferences.h"
#include "game/items/EquipmentManager.h"
#include "game/frame/data/ItemData.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/player/PlayerManager.h"
#include "game/player/Player_UI.h"

namespace {

// Costs are held as fractions and shown in points, so 0.25 gives 25.
std::string CostText(float value) { return fmt::format("{}", value * 100.0f); }

int Level() { return UserPreferences::instance().playerData.playerSaveData.lvl; }

}  // namespace

void FinishWindowController::OnEnable() { StartCoroutine(ShowRoutine()); }

void FinishWindowController::OnDisable() {
    if (!_itemsContainer) return;
    // Cells are made afresh for each showing, so the old ones go. Counting down keeps the
    // remaining indices valid even if a child leaves the container at once.
    for (int i = _itemsContainer->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(_itemsContainer->GetChild(i)->gameObject());
    if (_dolarValue && _dolarValue->transform()->parent()) _dolarValue->transform()->parent()->gameObject()->SetActive(false);
}

engine::Routine FinishWindowController::ShowRoutine() {
    co_await engine::EndOfFrame();
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    ExpeditionsManager& manager = ExpeditionsManager::instance();
    SetExp(AddExpForFinish);
    TryApplyBuffToGatheredResources();
    PopulateItems(manager.AcquiredEquipmentInExpedition.FoundItems);
    _nextLocationElement_UI = nullptr;
    Map_UI* map = manager.mapController ? manager.mapController->map_UI.get() : nullptr;
    if (map && manager.actualLocation) {
        for (LocationElement_UI* button : map->GetLocationsArray()) {
            const LocationSettingsData* location = button->locationSettings;
            // Just the first entry of a location's unlock list is compared, and the first button
            // that matches wins; a location naming the current one later in its list is not
            // offered as next.
            if (location && !location->locationsNeedToUnlock.empty() &&
                location->locationsNeedToUnlock.front() == manager.actualLocation) {
                _nextLocationElement_UI = button;
                break;
            }
        }
    }
    if (!_nextLocationElement_UI && _buttonNext) {
        if (auto* button = _buttonNext->GetComponent<engine::Button>()) button->interactable = false;
        _buttonNext->SetActive(false);
    }
    SetStatsOnButtons();
}

void FinishWindowController::SetStatsOnButtons() {
    const auto fill = [](engine::GameObject* button, const LocationSettingsData* location) {
        auto* costs = button ? button->GetComponent<ExploreButtonController>() : nullptr;
        if (!costs) return;
        if (costs->SleepCostText) costs->SleepCostText->text = location ? CostText(location->totalLostEnergy) : "";
        if (costs->HungryCostText) costs->HungryCostText->text = location ? CostText(location->totalLostHunger) : "";
    };
    fill(_buttonNext.get(), _nextLocationElement_UI ? _nextLocationElement_UI->locationSettings : nullptr);
    fill(_buttonAgain.get(), ExpeditionsManager::instance().actualLocation);
}

// Works out each bonus from the found count, tries to put it in the backpack and notes what
// fitted. With 5 found and a 50 percent buff, 2.5 is cut to 2; if AddToBackpack returns 1, one
// unit fitted and the row becomes 6. A plain value multiplies instead: 3 found with a value of 2
// give a bonus of 6.
void FinishWindowController::TryApplyBuffToGatheredResources() {
    ExpeditionsManager& manager = ExpeditionsManager::instance();
    const auto buff = manager.RandomBuffModel.find(Enums::BuffType::ResourcesGather);
    if (buff == manager.RandomBuffModel.end()) return;
    AcquiredEquipmentInExpedition& tally = manager.AcquiredEquipmentInExpedition;
    const float v = buff->second.IncreaseValue;
    tally.ChangeItemsOnFinish = true;
    // One entry per row, matched by index, so the table must keep its rows and their order while
    // the bonuses are being added.
    std::vector<int> fitted(tally.FoundItems.size(), 0);
    for (size_t i = 0; i < tally.FoundItems.size(); ++i) {
        const auto& [item, count] = tally.FoundItems[i];
        const int bonus = static_cast<int>(buff->second.IsValuePercent ? count * v / 100 : count * v);
        if (bonus == 0 || !item) continue;
        fitted[i] = bonus - EquipmentManager::instance().AddToBackpack(item, bonus, 1.0f, true);
    }
    tally.ChangeItemsOnFinish = false;
    for (size_t i = 0; i < tally.FoundItems.size(); ++i) tally.FoundItems[i].second += fitted[i];
}

void FinishWindowController::PopulateItems(const ItemCountTable& found) {
    int considered = 0;
    for (const auto& [item, count] : found) {
        if (considered++ >= MaxNumberOfSlots) break;
        if (count == 0 || !item) continue;
        // Money takes no cell: it has its own text, whose parent is switched on here and off again
        // in OnDisable.
        if (item->storageType == StorageType::Currency) {
            if (_dolarValue) {
                _dolarValue->text = fmt::format("x{0}", count);
                if (engine::Transform* parent = _dolarValue->transform()->parent()) parent->gameObject()->SetActive(true);
            }
            continue;
        }
        engine::GameObject* cell = engine::Templates::Instantiate(itemCellTemplate, _itemsContainer.get());
        if (auto* view = cell ? cell->GetComponent<ItemOnEndController>() : nullptr) view->Set(item, count, false);
    }
}

// --- the experience bar ---------------------------------------------------------------------------

void FinishWindowController::SetExp(int gain) {
    PlayerManager& player = PlayerManager::instance();
    if (_fillExpCurrentImage) _fillExpCurrentImage->fillAmount = 0;
    if (_fillExpAfterAddImage) _fillExpAfterAddImage->fillAmount = 0;
    // Read before AddXP, which can change both the experience and the level that sets its maximum.
    const float a = static_cast<float>(player.GetXp());
    const float b = static_cast<float>(PlayerManager::GetMaxXpForLvl(Level()));
    // Level 0 counts as 1, so a step from 0 to 1 does not play as a level-up.
    const int oldLevel = Level() == 0 ? 1 : Level();
    player.AddXP(gain);
    if (_expInfoText) _expInfoText->text = gain > 0 ? fmt::format("+ {0}xp", gain) : "";
    if (_lvlInfoText) _lvlInfoText->text = fmt::format("LVL {0}", Level());
    const float c = static_cast<float>(player.GetXp());
    const float d = static_cast<float>(PlayerManager::GetMaxXpForLvl(Level()));
    const bool levelReached = oldLevel != Level();
    // GetXp is treated as the amount still missing, so the fill is one minus its share: 300 of
    // 1000 gives 0.7, and 100 gives 0.9. A maximum of zero gives an empty bar.
    const float after = d > 0 ? 1 - c / d : 0;
    // On a level-up the first leg runs to a full bar and the second from empty to the new level's
    // share; otherwise a single leg ends at the new share.
    StartCoroutine(ExpBarAnimProgress(b > 0 ? 1 - a / b : 0, levelReached ? 1 : after, levelReached,
                                      levelReached ? after : 0, Level()));
}

engine::Routine FinishWindowController::ExpBarAnimProgress(float start, float end, bool levelReached, float afterLevel,
                                                          int newLevel) {
    if (_fillExpCurrentImage) _fillExpCurrentImage->fillAmount = start;
    float timer = start;
    // The fill grows by 1 per second, so going from 0.7 to 0.9 takes about a fifth of a second.
    // The current bar stays at the start value while the added one grows.
    while (timer < end) {
        timer += engine::Time::deltaTime();
        if (_fillExpAfterAddImage) _fillExpAfterAddImage->fillAmount = timer;
        co_await engine::NextFrame();
    }
    if (!levelReached) co_return;
    if (_fillExpCurrentImage) _fillExpCurrentImage->fillAmount = 0;
    if (_fillExpAfterAddImage) _fillExpAfterAddImage->fillAmount = 0;
    timer = 0;
    while (timer < afterLevel) {
        timer += engine::Time::deltaTime();
        if (_fillExpAfterAddImage) _fillExpAfterAddImage->fillAmount = timer;
        co_await engine::NextFrame();
    }
    // Reached only after the second leg, so the level panel and the new level text wait for the
    // bar.
    PlayerManager::instance().DisplayLevelupPanel(newLevel);
    if (Player_UI* hud = PlayerManager::instance().player_UI.get()) hud->RefreshLevelText();
}

// --- leaving --------------------------------------------------------------------------------------

void FinishWindowController::Leave() {
    ExpeditionHome::Respawn();
    if (LocationController* location = ExpeditionsManager::instance().actualLocationController.get())
        ExpeditionHome::EndVisit(location);
}

void FinishWindowController::ExploreAgainCommand() {
    // Remembered before Leave, so the search below does not depend on what ending the visit does
    // to actualLocation.
    const LocationSettingsData* location = ExpeditionsManager::instance().actualLocation;
    Leave();
    ExpeditionsManager& manager = ExpeditionsManager::instance();
    manager.OpenMap(true);
    Map_UI* map = manager.mapController ? manager.mapController->map_UI.get() : nullptr;
    if (map)
        for (LocationElement_UI* button : map->GetLocationsArray())
            if (button->locationSettings == location) {
                button->OnClick();
                break;
            }
    gameObject()->SetActive(false);
}

void FinishWindowController::ExploreNextCommand() {
    engine::Ref<LocationElement_UI> next = _nextLocationElement_UI;
    Leave();
    ExpeditionsManager::instance().OpenMap(true);
    if (next) next->OnClick();
    gameObject()->SetActive(false);
}

void FinishWindowController::BackToShelterCommand() {
    Leave();
    ExpeditionsManager::instance().CloseMapUI();
    gameObject()->SetActive(false);
}
