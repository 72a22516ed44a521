/*
 * Shows the result of a won fight and also applies its experience, so opening the panel changes
 * the player and is not just display. A win clears the old cells, builds new ones from the drop,
 * adds the experience and starts the bar routine, then opens the panel. The confirm button stays
 * locked until that routine reaches its end, and a click then passes the cells to the location and
 * closes the panel.
 */
#include "game/expeditions/fight/WinPanel_UI.h"

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/expeditions/fight/IFightLocation.h"
#include "game/items/EquipmentManager.h"
#include "game/items/SlotItem.h"
#include "game/player/PlayerManager.h"
#include "game/player/Player_UI.h"

void WinPanel_UI::Start() {
    if (confimButton) confimButton->onClick.AddListener([this] { OnConfirmClick(); });
}

// Call it once per win: SetExp adds the experience to the player each time. The old cells go first
// because SetItems only appends.
void WinPanel_UI::DisplayWinInfo(int64_t addExpAmount, const std::vector<ItemCraftingMaterials>& itemsFromDrop) {
    RestartWinPanelController();
    SetItems(itemsFromDrop);
    SetExp(addExpAmount);
    Open();
}

void WinPanel_UI::RestartWinPanelController() {
    for (const engine::Ref<SlotItem>& slot : slots)
        if (slot) engine::Object::Destroy(slot->gameObject());
    slots.clear();
}

void WinPanel_UI::SetItems(const std::vector<ItemCraftingMaterials>& rows) {
    for (const ItemCraftingMaterials& row : rows) {
        engine::GameObject* cell = engine::Templates::Instantiate(slotItemTemplate, slotsParent.get());
        SlotItem* slot = cell ? cell->GetComponent<SlotItem>() : nullptr;
        // A row whose template gives no usable cell is left out, so it is not part of what the
        // confirm hands over either.
        if (!slot) continue;
        // Shown only: the drop is not a container, so its cells are neither dragged nor opened.
        slot->locationSlot = true;
        slot->canDisplayDetails = false;
        slot->holdItem = row.item;
        slot->AddItem(row.count);
        slot->free = false;
        slot->Refresh();
        slots.emplace_back(slot);
    }
}

// The bar treats GetXp as the experience still missing to the next level, hence 1 - a / b. With
// 100 per level and 40 missing it starts at 0.6; a gain of 25 leaves 15 missing, so it ends at
// 0.85. Both values before the gain must be read ahead of AddXP, which can change the level and
// its maximum.
void WinPanel_UI::SetExp(int64_t gain) {
    PlayerManager& player = PlayerManager::instance();
    if (fillExpCurrentImage) fillExpCurrentImage->fillAmount = 0;
    if (fillExpAfterAddImage) fillExpAfterAddImage->fillAmount = 0;
    const float a = static_cast<float>(player.GetXp());
    const float b = static_cast<float>(PlayerManager::GetMaxXpForLvl(player.playerLvL));
    // Level 0 counts as 1, so a step from 0 to 1 is not animated as a level-up.
    const int oldLevel = player.playerLvL == 0 ? 1 : player.playerLvL;
    player.AddXP(gain);
    if (expInfoText) expInfoText->text = gain > 0 ? fmt::format("+ {0}xp", gain) : std::string();
    if (lvlInfoText) lvlInfoText->text = fmt::format("LVL {0}", player.playerLvL);
    const float c = static_cast<float>(player.GetXp());
    const float d = static_cast<float>(PlayerManager::GetMaxXpForLvl(player.playerLvL));
    if (confimButton) confimButton->interactable = false;
    const bool levelReached = oldLevel != player.playerLvL;
    const float after = 1 - c / d;
    // Stops a bar that is still running, or two routines would write the same images and the older
    // one could unlock the button too early.
    barRoutine_.Stop();
    // On a level-up the first stretch runs to a full bar and the second from empty to the new
    // progress; otherwise the second stretch is unused.
    barRoutine_ = StartCoroutine(
        ExpBarAnimProgress(1 - a / b, levelReached ? 1.0f : after, levelReached, levelReached ? after : 0.0f, player.playerLvL));
}

// The timer is the fill itself and grows by the frame time, so going from 0.6 to 0.85 takes about
// a quarter of a second.
engine::Routine WinPanel_UI::ExpBarAnimProgress(float start, float end, bool levelReached, float afterLevel, int newLevel) {
    if (fillExpCurrentImage) fillExpCurrentImage->fillAmount = start;
    // The first step always grows once, so even a gain of 0 moves the bar by a frame.
    float timer = start + engine::Time::deltaTime();
    if (fillExpAfterAddImage) fillExpAfterAddImage->fillAmount = timer;
    co_await engine::NextFrame();
    while (timer < end) {
        timer += engine::Time::deltaTime();
        if (fillExpAfterAddImage) fillExpAfterAddImage->fillAmount = timer;
        co_await engine::NextFrame();
    }
    if (levelReached) {
        if (fillExpCurrentImage) fillExpCurrentImage->fillAmount = 0;
        if (fillExpAfterAddImage) fillExpAfterAddImage->fillAmount = 0;
        timer = 0;
        while (timer < afterLevel) {
            timer += engine::Time::deltaTime();
            if (fillExpAfterAddImage) fillExpAfterAddImage->fillAmount = timer;
            co_await engine::NextFrame();
        }
        // The level-up panel and the level text wait for the bar, although the player already has
        // the new level since SetExp.
        PlayerManager& player = PlayerManager::instance();
        player.DisplayLevelupPanel(newLevel);
        if (Player_UI* hud = player.player_UI.get()) hud->RefreshLevelText();
    }
    if (confimButton) confimButton->interactable = true;
}

void WinPanel_UI::Open() {
    if (!mainPanel) return;
    mainPanel->SetActive(true);
    // Pops in.
    engine::Transform* t = mainPanel->transform();
    // The scale is set back on every opening, so the pop also plays when the panel is opened
    // again.
    t->setLocalScale(engine::Vector3::one() * 0.9f);
    engine::Tweens::Scale(t, 1.0f, 0.25f).SetEase(engine::Ease::OutBack).SetLink(this);
}

void WinPanel_UI::Close() {
    if (mainPanel) mainPanel->SetActive(false);
}

bool WinPanel_UI::IsOpen() const { return mainPanel && mainPanel->activeSelf(); }

void WinPanel_UI::OnConfirmClick() {
    // Collects only cells that still exist. The list itself is not cleared here; the next
    // RestartWinPanelController does that. Without a location the panel just closes.
    std::vector<SlotItem*> cells;
    for (const engine::Ref<SlotItem>& slot : slots)
        if (SlotItem* s = slot.get()) cells.push_back(s);
    if (location) location->WhenConfirmEndFight(cells);
    Close();
}

void WinPanel_UI::AddDropToBackpack() {
    for (const engine::Ref<SlotItem>& slot : slots)
        if (const SlotItem* s = slot.get(); s && s->holdItem)
            EquipmentManager::instance().AddToBackpack(s->holdItem, s->ItemsCount(), 1.0f, true);
}
