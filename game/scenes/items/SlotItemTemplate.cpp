/*
 * Builds one inventory cell and registers the builder under the template name, so that cells can
 * be made by that name wherever a container needs them. The parts are stacked in creation order,
 * from the well and icon up to the lock, and are then handed to a SlotItem on the cell's root. A
 * new cell shows just its empty well: everything that depends on an item is switched off at the
 * end and waits for the SlotItem to turn it on.
 */
#include "game/scenes/items/SlotItemTemplate.h"

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "game/items/SlotItem.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using engine::TextAnchor;
using namespace ui;

engine::GameObject* BuildCell(engine::Transform* parent) {
    engine::RectTransform* cell = Rect("SlotItem", parent, {0.5f, 0.5f}, SlotItemSize);
    // The tag is copied once, at creation, so moving a cell to another container later does not
    // update it from here. A cell made without a parent keeps its default tag.
    if (parent) cell->gameObject()->setTag(parent->gameObject()->tag());
    Picture(cell, "ui/slot", true);

    engine::RectTransform* iconArea = Fill("IconArea", cell, 18, 22, 18, 14);
    engine::RectTransform* icon = Fill("Icon", iconArea);
    engine::Image* iconImage = Picture(icon, "");
    iconImage->raycastTarget = false;
    auto* fitter = icon->gameObject()->AddComponent<engine::AspectRatioFitter>();
    fitter->aspectMode = engine::AspectRatioFitter::AspectMode::FitInParent;

    // The lower inset of 26 keeps the number above the condition bar, whose top edge is at 17 + 7
    // = 24.
    engine::Text* count = ShadowLabel(Fill("Count", cell, 10, 26, 14, 70), "", type::Small, TextAnchor::LowerRight,
                                      colors::Cream, true);

    engine::RectTransform* bar = Rect("ConditionBar", cell, {0.5f, 0}, {110, 14}, {0, 17});
    Picture(bar, "ui/bar_background", true)->raycastTarget = false;
    engine::Image* fill = Picture(Fill("Fill", bar, 2, 2, 2, 2), "ui/bar_fill", false, colors::Healthy);
    // The fill has to stretch over the whole 106 x 10 strip; keeping the sprite's own proportions
    // could leave part of it uncovered.
    fill->preserveAspect = false;
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->raycastTarget = false;

    // Spans 8 to 48 above the cell's bottom edge and so covers the condition bar, which spans 10
    // to 24.
    engine::RectTransform* repair = Rect("RepairInfo", cell, {0.5f, 0}, {142, 40}, {0, 28});
    Picture(repair, "ui/badge", true)->raycastTarget = false;
    engine::Text* repairText = ShadowLabel(Fill("Text", repair, 4, 2, 4, 0), "REPAIR", 22, TextAnchor::MiddleCenter,
                                           engine::Color::white(), true);

    engine::RectTransform* ready = Rect("ReadyInfo", cell, {1, 1}, {56, 56}, {-26, -26});
    Picture(ready, "ui/badge_ready")->raycastTarget = false;

    engine::RectTransform* inRepair = Rect("InRepairInfo", cell, {0, 1}, {64, 64}, {30, -30});
    Picture(inRepair, "ui/badge_repair")->raycastTarget = false;
    // Negative insets make the ring larger than its badge, 74 against 64, so that it shows around
    // the rim. It fills as a circle starting from the top.
    engine::Image* progress = Picture(Fill("Progress", inRepair, -5, -5, -5, -5), "ui/ring");
    progress->type = engine::Image::Type::Filled;
    progress->fillMethod = engine::Image::FillMethod::Radial360;
    progress->fillOrigin = static_cast<int>(engine::Image::Origin360::Top);
    progress->raycastTarget = false;

    // Created last so that its shade and padlock lie over the other parts.
    engine::RectTransform* lock = Fill("LockInfo", cell, 6, 6, 6, 6);
    Panel(lock, colors::Ink.WithAlpha(0.55f))->raycastTarget = false;
    Picture(Rect("Lock", lock, {0.5f, 0.5f}, {70, 70}), "ui/lock")->raycastTarget = false;

    auto* slot = cell->gameObject()->AddComponent<SlotItem>();
    slot->myRectTransform = cell;
    slot->iconRectTransform = icon;
    slot->itemIconImage = iconImage;
    slot->itemIconAspectRatio = fitter;
    slot->itemCountText = count;
    slot->conditionBar = bar->gameObject();
    slot->conditionStatusFillImage = fill;
    slot->repairInfo = repair->gameObject();
    slot->repairText = repairText;
    slot->readyInfo = ready->gameObject();
    slot->inRepairInfo = inRepair->gameObject();
    slot->repairProgressImage = progress;
    slot->lockInfo = lock->gameObject();
    // The icon and the count are hidden by disabling the component while their objects stay
    // active; the parts in the loop are deactivated as whole objects. Code that shows them again
    // must use the matching switch.
    iconImage->setEnabled(false);
    count->setEnabled(false);
    for (engine::RectTransform* part : {bar, repair, ready, inRepair, lock}) part->gameObject()->SetActive(false);
    return cell->gameObject();
}

}  // namespace

void RegisterSlotItemTemplate() { engine::Templates::Register(SlotItemTemplateName, BuildCell); }

}  // namespace game
