/*
 * Takes a loot box from the tap to its removal. A tap that gets past the guards opens the looting
 * panel once the tutorial is finished; PickNormal or PickPremium then hands the gathered rows to
 * the run and takes the box away. Pick matches the cells it gets back to the rows by index and
 * hides their contents, and TravelItemAnim sends the icons off one by one, with OnEndMove and
 * BumpAnim finishing each arrival. These three are static and work on copies, because the box is
 * destroyed two seconds after the pick while they may still be running.
 */
#include "game/expeditions/LootBox.h"

#include "engine/assets/Templates.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LocationController.h"
#include "game/expeditions/LocationPlayerMove.h"
#include "game/expeditions/Location_UI.h"
#include "game/expeditions/TravelItemsAnimator.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/LootData.h"
#include "game/items/ItemDetails_UI.h"
#include "game/items/SlotItem.h"
#include "game/player/AnimationController.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/services/GameAnalyticsManager.h"

namespace {

// Null while no location controller is set, so callers test the result before using it.
LocationController* Run() { return ExpeditionsManager::instance().actualLocationController.get(); }

}  // namespace

void LootBox::OnPointerClick(engine::PointerEventData&) { OnClickLootBox(); }

// The first two guards return before `click` is raised, so a tap made while item details are open
// or the player is moving is simply ignored and a later one still works. Nothing in this class
// lowers `click` again, so a box opens once.
void LootBox::OnClickLootBox() {
    LocationController* run = Run();
    const Location_UI* panel = run ? run->location_UI.get() : nullptr;
    if (panel && panel->itemDetails_UI && panel->itemDetails_UI->IsOpen()) return;
    if (run && run->locationPlayerMove && run->locationPlayerMove->isMove) return;
    if (click) return;
    click = true;
    if (ExpeditionTutorial::IsTutorialFinished()) ExpeditionsManager::instance().DisplayLootingPanel(this);
    AudioManager& audio = AudioManager::instance();
    if (data && data->sound_click_LootBox) audio.PlaySound(data->sound_click_LootBox);
    // Raised whether or not the looting panel was opened, so a listener hears of the tap during
    // the tutorial too.
    if (ExpeditionTutorial::OnLootboxClicked.HasListeners()) ExpeditionTutorial::OnLootboxClicked.Invoke();
}

// Pick raises `taked`, so a second call grants nothing more.
void LootBox::PickNormal() {
    if (!taked) Pick(false);
    DestroyLootBox();
}

void LootBox::PickPremium() {
    if (!taked) Pick(true);
    DestroyLootBox();
}

// Works on a copy of the normal rows, so adding the premium ones leaves both lists as they were.
// Premium rows go last: two normal and one premium row give indexes 0, 1 and 2, with the premium
// one at 2.
void LootBox::Pick(bool withPremium) {
    std::vector<ItemCraftingMaterials> rows = itemsInPackNormal;
    if (withPremium) {
        PlayerData& player = UserPreferences::instance().playerData;
        player.expandLootBoxCount += 1;
        GameAnalyticsManager::instance().SendExpandLootBoxCount(player.expandLootBoxCount);
        rows.insert(rows.end(), itemsInPackPremium.begin(), itemsInPackPremium.end());
    }
    slots.clear();
    LocationController* run = Run();
    const std::vector<SlotItem*> cells = run ? run->PickItems(rows) : std::vector<SlotItem*>{};
    std::vector<engine::Ref<SlotItem>> kept;
    for (SlotItem* cell : cells) {
        // Null cells are stored as well; leaving them out would shift the later cells against
        // their rows.
        kept.push_back(cell);
        slots.push_back(cell);
        if (!cell) continue;
        // Icon and count stay hidden until OnEndMove turns them on again at arrival.
        if (cell->itemIconImage) cell->itemIconImage->setEnabled(false);
        if (cell->itemCountText) cell->itemCountText->setEnabled(false);
    }
    // The first cell's icon scale serves for the whole batch: a scale of 1 gives a peak of 1.55
    // and a dip of 0.9.
    if (!cells.empty() && cells.front() && cells.front()->iconRectTransform) {
        const engine::Vector3 s = cells.front()->iconRectTransform->localScale();
        upSize = s * 1.55f;
        centerSize = s;
        downSize = s * 0.9f;
    }
    // Started on the expeditions manager, not on the box, which is about to be destroyed.
    ExpeditionsManager::instance().StartCoroutine(
        TravelItemAnim(rows, kept, explosionEffect_UI, upSize, centerSize, downSize));
    if (run && run->locationPlayerMove && run->locationPlayerMove->animationController)
        run->locationPlayerMove->animationController->PlayIdleAnim();
    taked = true;
}

engine::Routine LootBox::TravelItemAnim(std::vector<ItemCraftingMaterials> rows, std::vector<engine::Ref<SlotItem>> cells,
                                        std::string burst, engine::Vector3 up, engine::Vector3 centre,
                                        engine::Vector3 down) {
    co_await engine::EndOfFrame();
    // Starting above the 0.2 threshold lets the first item leave without a wait. Each launch then
    // resets the timer to 0; with frames of 0.06 s the next item leaves on the fourth frame, at
    // 0.24.
    float timer = 1;
    size_t next = 0;
    while (next < rows.size()) {
        timer += engine::Time::deltaTime();
        if (timer > 0.2f) {
            SlotItem* cell = next < cells.size() ? cells[next].get() : nullptr;
            // Looked up again for each launch, since the location may have gone between two
            // frames.
            LocationController* run = Run();
            TravelItemsAnimator* animator =
                run && run->location_UI ? run->location_UI->travelItemsAnimator.get() : nullptr;
            if (cell && animator)
                animator->AddTravelItem(rows[next].item, cell, cell->transform()->position(),
                                        [burst, up, centre, down](SlotItem* arrived) {
                                            // Captured by value, because the last icons can arrive
                                            // after this routine has ended.
                                            OnEndMove(arrived, burst, up, centre, down);
                                        });
            else if (cell)
                OnEndMove(cell, burst, up, centre, down);
            ++next;
            timer = 0;
        }
        co_await engine::NextFrame();
    }
}

void LootBox::OnEndMove(SlotItem* cell, const std::string& burst, engine::Vector3 up, engine::Vector3 centre,
                        engine::Vector3 down) {
    // The cell may have been destroyed while its icon was in flight.
    if (!engine::IsLive(cell)) return;
    if (cell->itemIconImage) cell->itemIconImage->setEnabled(true);
    if (cell->itemCountText) cell->itemCountText->setEnabled(true);
    cell->Refresh();
    GameManager::instance().StartCoroutine(BumpAnim(cell, burst, up, centre, down));
}

// `timer` runs through three phases: 0 to 1 grows from centre to up, 1 to 2 shrinks to down, 2 to
// 3 returns to centre. It advances by 4 a second and by 8 in the last phase, so the bump takes
// about 0.25 + 0.25 + 0.125 = 0.625 s. With scales 1, 1.55 and 0.9, a timer of 1.5 gives 1.225.
engine::Routine LootBox::BumpAnim(engine::Ref<SlotItem> cell, std::string burst, engine::Vector3 up,
                                  engine::Vector3 centre, engine::Vector3 down) {
    float timer = 0;
    while (timer < 3) {
        if (!cell) co_return;
        engine::Transform* icon = cell->iconRectTransform ? cell->iconRectTransform.get() : cell->transform();
        if (timer < 1) icon->setLocalScale(centre + (up - centre) * timer);
        else if (timer < 2) icon->setLocalScale(up + (down - up) * (timer - 1));
        else icon->setLocalScale(down + (centre - down) * std::min(timer - 2, 1.0f));
        const float step = engine::Time::deltaTime() * 4;
        timer += timer >= 2 ? step * 2 : step;
        co_await engine::NextFrame();
    }
    if (!cell) co_return;
    // The last frame of the loop stops short of 3, so the exact resting scale is set here.
    if (cell->iconRectTransform) cell->iconRectTransform->setLocalScale(centre);
    if (engine::Transform* parent = cell->transform()->parent()) {
        if (engine::GameObject* stars = burst.empty() ? nullptr : engine::Templates::Instantiate(burst, parent)) {
            stars->transform()->setPosition(cell->transform()->position());
            engine::Object::Destroy(stars, 2.0f);
        }
    }
}

// Hides the box and turns its collider off at once, while the object itself lasts two more
// seconds. The puff hangs on the box's parent, so hiding or destroying the box does not take it
// along.
void LootBox::DestroyLootBox() {
    if (shineParticle) shineParticle->SetActive(false);
    if (spriteRenderer) spriteRenderer->setEnabled(false);
    if (boxColider) boxColider->setEnabled(false);
    if (engine::GameObject* puff = poofParticleParitcle.empty()
                                       ? nullptr
                                       : engine::Templates::Instantiate(poofParticleParitcle, transform()->parent())) {
        puff->transform()->setPosition(transform()->position());
        engine::Object::Destroy(puff, 2.0f);
    }
    engine::Object::Destroy(gameObject(), 2.0f);
}
