/*
 * Builds the row of consumables used in a fight and links it to its controllers. A table describes
 * each cell by object name, item id, type and click handler; one builder turns an entry into a
 * cell, and the bar then takes the finished cells by their place in the table. The bar can be
 * built on its own, or attached to the location panel, where it is moved to another place and left
 * hidden.
 */
#include "game/scenes/expeditions/FightSlotsPanel.h"

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "game/expeditions/LocationController.h"
#include "game/expeditions/Location_UI.h"
#include "game/expeditions/fight/FightController.h"
#include "game/expeditions/fight/FightSlot_UI.h"
#include "game/expeditions/fight/FightSlotsController_UI.h"
#include "game/frame/GameDataManager.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using engine::TextAnchor;
using namespace ui;

// The handler is a pointer to a member function, so one builder can connect each cell to a
// different method of the same controller.
struct SlotCard {
    const char* object;
    const char* itemId;
    SpecialItemType type;
    void (FightSlotsController_UI::*click)();
};

// The order matters: BuildFightSlotsPanel takes entries 0, 1 and 2 as the med-kit, grenade and
// molotov cells. Reordering the rows here without changing it would mix up the cells.
constexpr SlotCard kCards[] = {
    {"MedKitSlot", "medkit", SpecialItemType::Medkit, &FightSlotsController_UI::OnMedKitClick},
    {"GrenadeSlot", "grenade", SpecialItemType::Granade, &FightSlotsController_UI::OnGrenadeClick},
    {"MolotovSlot", "molotov", SpecialItemType::Molotov, &FightSlotsController_UI::OnMolotovClick},
};
constexpr float kCell = 170;
// Measured from centre to centre, so cells 170 wide are 40 apart.
constexpr float kSpacing = 210;

FightSlot_UI* BuildSlot(engine::Transform* bar, const SlotCard& card, float x, FightSlotsController_UI* owner) {
    engine::RectTransform* rect = Rect(card.object, bar, {0.5f, 0.5f}, {kCell, kCell}, {x, 10});
    engine::Image* face = Picture(rect, "ui/slot", true);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    auto* slot = rect->gameObject()->AddComponent<FightSlot_UI>();
    // Looked up while the cell is being built, so the item data has to be available by then.
    slot->item = GameDataManager::instance().TryGetItemDataById(card.itemId);
    slot->specialItemType = card.type;
    slot->myButton = button;

    engine::RectTransform* iconArea = Fill("IconArea", rect, 22, 22, 22, 22);
    engine::RectTransform* iconRect = Rect("Icon", iconArea, {0.5f, 0.5f}, {126, 126});
    engine::Image* icon = Picture(iconRect, "");
    // The icon, the used-up cover and the count all let taps through, so that the cell's face
    // below them, the button's target graphic, receives them.
    icon->raycastTarget = false;
    auto* fitter = iconRect->gameObject()->AddComponent<engine::AspectRatioFitter>();
    fitter->aspectMode = engine::AspectRatioFitter::AspectMode::FitInParent;
    slot->icon = icon;
    slot->iconAspectRatioFitter = fitter;
    // Called once the item, the icon and its fitter are all set on the slot.
    slot->DisplayIcons();

    engine::Image* used = Picture(Fill("DisableIcon", rect), "skills/slot_disabled");
    used->raycastTarget = false;
    slot->disableIcon = used->gameObject();
    // Nothing counted until the first fight starts.
    used->gameObject()->SetActive(false);

    // Written like an inventory cell's count, so it goes with the cell when it is used up.
    engine::Text* count = ShadowLabel(Fill("Count", rect, 10, 10, 16, 110), "x0", type::Number, TextAnchor::LowerRight,
                                      colors::Cream, true);
    count->raycastTarget = false;
    slot->countText = count;

    // One more for an advertisement, over the used-up cell.
    engine::Button* ad = RaisedButton("WatchAdButton", rect, {0.5f, 0}, {184, 76}, {0, 0}, "+1", ButtonStyle::Premium,
                                      [slot] { slot->ShowAdButton(); }, "ui/ad_video");
    slot->watchAdButton = ad->gameObject();
    ad->gameObject()->SetActive(false);

    // Calls the card's method on the bar, for the grenade card owner->OnGrenadeClick(). The member
    // pointer is copied into the handler, which thus keeps no reference to the card.
    button->onClick.AddListener([owner, click = card.click] { (owner->*click)(); });
    return slot;
}

}  // namespace

// Accepts a null fight controller: the bar is still built, only without the link back from the
// fight.
FightSlotsController_UI* BuildFightSlotsPanel(engine::Transform* parent, FightController* fight,
                                              LocationController* location) {
    engine::RectTransform* rect = Rect("FightSlots", parent, {0.5f, 0}, {700, 230}, {0, 420});
    Picture(rect, "ui/frame", true);
    auto* bar = rect->gameObject()->AddComponent<FightSlotsController_UI>();
    bar->fightController = fight;
    bar->location = location;
    // Centres the row on the bar: with three cards this is -210 * 2 / 2 = -210, so the cells stand
    // at -210, 0 and 210.
    const float first = -kSpacing * (static_cast<float>(std::size(kCards)) - 1) / 2;
    FightSlot_UI* cells[std::size(kCards)] = {};
    for (size_t i = 0; i < std::size(kCards); ++i)
        cells[i] = BuildSlot(rect, kCards[i], first + kSpacing * static_cast<float>(i), bar);
    bar->medKit = cells[0];
    bar->grenadeKit = cells[1];
    bar->molotovKit = cells[2];
    // Done after the bar's three cell fields are set, so a cell that looks back at its bar finds
    // them filled.
    for (FightSlot_UI* cell : cells) cell->SetFightSlotsController_UI(bar);
    if (fight) fight->fightSlotsController_UI = bar;
    return bar;
}

// A null location is allowed and leads to a bar without a fight controller.
void AttachFightSlots(Location_UI* panel, engine::Transform* body, LocationController* location) {
    FightSlotsController_UI* bar = BuildFightSlotsPanel(body, location ? location->fightController.get() : nullptr, location);
    // In the sky that the skill buttons leave in a fight, were it ever shown there.
    auto* rect = static_cast<engine::RectTransform*>(bar->transform());
    // Replaces the bottom anchor the builder chose. The position set next is measured from these
    // anchors, so 290 means above the middle of the body, not above its lower edge.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->setAnchoredPosition({0, 290});
    panel->fightSlotsController_UI = bar;
    panel->fightSlots = bar->gameObject();
    bar->gameObject()->SetActive(false);
}

}  // namespace game
