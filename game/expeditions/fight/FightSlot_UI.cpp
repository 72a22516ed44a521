/*
 * Runs one cell of the fight's consumables bar, reaching the fight through the bar that owns the
 * cell. A click lowers the cell's own count, redraws it and passes the item kind to the fight. The
 * advertisement path pauses the fight, opens the offer and registers two listeners, one for each
 * outcome. Both resume the fight, and success also performs the item without touching the count.
 * Once the fight is finished, neither path uses anything.
 */
#include "game/expeditions/fight/FightSlot_UI.h"

#include <string>

#include "engine/render/Sprite.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/fight/FightController.h"
#include "game/expeditions/fight/FightSlotsController_UI.h"
#include "game/frame/data/ItemData.h"
#include "game/player/PlayerManager.h"
#include "game/player/Player_UI.h"

namespace {

void Show(engine::GameObject* part, bool value) {
    if (part) part->SetActive(value);
}

// Null when the cell has no bar yet or the bar has no fight; callers treat both as nothing to do.
FightController* FightOf(const FightSlotsController_UI* bar) { return bar ? bar->fightController.get() : nullptr; }

void StatsOnTop() {
    if (Player_UI* hud = PlayerManager::instance().player_UI.get()) hud->DisplayStatsOnTop();
}

}  // namespace

void FightSlot_UI::SetFightSlotsController_UI(FightSlotsController_UI* bar) { my_fightSlotsController_UI = bar; }

void FightSlot_UI::UseItem() {
    FightController* fight = FightOf(my_fightSlotsController_UI.get());
    if (!fight || fight->IsFightFinished()) return;
    count -= 1;
    // From 2 the label becomes x1; from 1 the label is hidden and the button disabled.
    if (count <= 0) {
        EnableCountText(false);
        EnableButton(false);
    } else {
        DisplayCount(count);
    }
    fight->UsePlayerSpecialItem(specialItemType);
}

void FightSlot_UI::HideAdButton(bool show) { Show(watchAdButton.get(), show && count <= 0); }

void FightSlot_UI::EnableButton(bool enabled) {
    // The picture is set again on each change of state, so a cell whose item was assigned late
    // still gets its icon.
    DisplayIcons();
    Show(disableIcon.get(), !enabled);
    if (myButton) myButton->interactable = enabled;
}

void FightSlot_UI::DisplayCount(int n) {
    count = n;
    EnableCountText(true);
    if (countText) countText->text = "x" + std::to_string(n);
}

void FightSlot_UI::EnableCountText(bool shown) {
    if (countText) countText->gameObject()->SetActive(shown);
}

void FightSlot_UI::DisplayIcons() {
    if (!icon || !item) return;
    icon->sprite = engine::Sprites::Get(item->icon);
    const engine::Vector2 size = icon->SpriteSize();
    // A sprite of 128 by 64 gives a ratio of 2. A size of zero is skipped, which also avoids
    // dividing by zero.
    if (iconAspectRatioFitter && size.x > 0 && size.y > 0) iconAspectRatioFitter->aspectRatio = size.x / size.y;
}

void FightSlot_UI::ShowAdButton() {
    ExpeditionsManager& manager = ExpeditionsManager::instance();
    manager.PauseFight(true);
    manager.OpenItemAdDeatils(item);
    // The offer can outlast the cell, so the listeners hold a reference and do nothing once the
    // cell is gone.
    const engine::Ref<FightSlot_UI> self(this);
    manager.SetRewardAdListner([self] {
        if (FightSlot_UI* slot = self.get()) slot->OnWatchAdSuccess();
    });
    manager.SetRewardAdFailListner([self] {
        if (FightSlot_UI* slot = self.get()) slot->OnWatchAdFail();
    });
}

void FightSlot_UI::OnWatchAdSuccess() {
    FightSlotsController_UI* bar = my_fightSlotsController_UI.get();
    if (bar) bar->HideAdButtons(false);
    // One refill per fight: a fight restarted after a revive offers none.
    if (FightController* fight = FightOf(bar)) fight->SetCanUseSpecialItemFromAd(false);
    // The fight is resumed before the item is used, so the rewarded action does not start in a
    // paused fight.
    ExpeditionsManager::instance().PauseFight(false);
    StatsOnTop();
    UseRewardItem();
}

void FightSlot_UI::OnWatchAdFail() {
    ExpeditionsManager::instance().PauseFight(false);
    StatsOnTop();
}

void FightSlot_UI::UseRewardItem() {
    FightController* fight = FightOf(my_fightSlotsController_UI.get());
    if (!fight || fight->IsFightFinished()) return;
    // Goes straight to the fight instead of through UseItem, which would take the count from 0 to
    // -1.
    fight->UsePlayerSpecialItem(specialItemType);
}
