/*
 * Builds the win panel's widget tree in code and hands the parts that change later to one
 * WinPanel_UI component. BuildWinPanel makes the root, the dimmed body and the window, then passes
 * the same component to the two section builders, so it has to be added before they run. The
 * sections hang from the window's top edge by fixed offsets, while the button hangs from the
 * bottom. Nothing is filled with real values here: the bars start at zero, the drop row is empty
 * and the body ends up hidden.
 */
#include "game/scenes/fight/WinPanel.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/expeditions/fight/WinPanel_UI.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/items/SlotItemTemplate.h"

namespace game {

namespace {

using engine::TextAnchor;
using namespace ui;

// Above the location panel and the survivor's bars; below the level-up panel that it may open.
constexpr int kSortingOrder = 40;
// The height is shared by hand: experience takes 125 to 375 below the top, the drop 410 to 740 and
// the button 795 to 925, so a taller section needs a taller window or new offsets.
constexpr engine::Vector2 kWindowSize{920, 960};
constexpr engine::Vector2 kBarSize{720, 56};

void BuildExperience(WinPanel_UI* panel, engine::RectTransform* window) {
    engine::RectTransform* area = Rect("Experience", window, {0.5f, 1}, {820, 250}, {0, -250});
    Well("Well", area, 0, 0, 0, 0);
    ShadowLabel(Rect("Title", area, {0.5f, 1}, {760, 56}, {0, -44}), "EXPERIENCE", type::Small, TextAnchor::MiddleLeft,
                colors::Parchment, true);
    panel->lvlInfoText = ShadowLabel(Rect("LevelText", area, {0.5f, 1}, {760, 56}, {0, -44}), "LVL 1", type::Body,
                                     TextAnchor::MiddleRight, colors::Amber, true);
    engine::RectTransform* bar = Rect("ExpBar", area, {0.5f, 0.5f}, kBarSize, {0, -6});
    Picture(bar, "fight/xp_frame")->raycastTarget = false;
    // Both bars are cropped from the left by fillAmount instead of being resized: 0.25 shows the
    // left quarter. The inset of 10 keeps them within the frame's border.
    auto fill = [bar](const char* name, const char* sprite) {
        engine::Image* image = Picture(Fill(name, bar, 10, 10, 10, 10), sprite);
        image->type = engine::Image::Type::Filled;
        image->fillMethod = engine::Image::FillMethod::Horizontal;
        image->fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
        image->fillAmount = 0;
        image->raycastTarget = false;
        return image;
    };
    // The gain grows behind what was already earned.
    panel->fillExpAfterAddImage = fill("GainFill", "fight/xp_gain");
    // Made after the gain so that it draws over it: with this at 0.4 and the gain at 0.6, just the
    // stretch from 0.4 to 0.6 shows as gain.
    panel->fillExpCurrentImage = fill("CurrentFill", "fight/xp_fill");
    Picture(Rect("Star", bar, {0, 0.5f}, {96, 96}, {0, 4}), "fight/xp_star")->raycastTarget = false;
    panel->expInfoText = ShadowLabel(Rect("ExpText", area, {0.5f, 0}, {760, 64}, {0, 46}), "", type::Number,
                                     TextAnchor::MiddleCenter, colors::Cream, true);
}

void BuildDrop(WinPanel_UI* panel, engine::RectTransform* window) {
    engine::RectTransform* area = Rect("Drop", window, {0.5f, 1}, {820, 330}, {0, -575});
    Well("Well", area, 0, 0, 0, 0);
    ShadowLabel(Rect("Title", area, {0.5f, 1}, {760, 56}, {0, -44}), "DROP", type::Small, TextAnchor::MiddleLeft,
                colors::Parchment, true);
    engine::RectTransform* cells = Rect("Slots", area, {0.5f, 0}, {780, 200}, {0, 120});
    auto* grid = cells->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // The cells are a fifth larger than the slot item's nominal size; centring keeps a short drop
    // in the middle of the row.
    grid->cellSize = SlotItemSize * 1.2f;
    grid->spacing = {20, 20};
    grid->childAlignment = TextAnchor::MiddleCenter;
    panel->slotsParent = cells;
    panel->slotItemTemplate = SlotItemTemplateName;
}

}  // namespace

WinPanel_UI* BuildWinPanel(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("WinPanel", parent);
    if (!parent) {
        ScreenCanvas(root, kSortingOrder);
        root->AddComponent<engine::GraphicRaycaster>();
    }
    engine::RectTransform* body = Fill("Panel", root->transform());
    DimBackground(body);
    Picture(Rect("Burst", body, {0.5f, 0.5f}, {1300, 1300}, {0, 520}), "fight/burst")->raycastTarget = false;
    engine::RectTransform* window = Window("Window", body, {0.5f, 0.5f}, kWindowSize, {0, -20});
    TitleRibbon(window, "VICTORY!");
    ShadowLabel(Rect("Subtitle", window, {0.5f, 1}, {800, 60}, {0, -110}), "The enemy is down. Take what it left.",
                type::Small, TextAnchor::MiddleCenter, colors::Parchment);

    // The component sits on the root, not on the body, so it stays active while the body is
    // hidden.
    auto* panel = root->AddComponent<WinPanel_UI>();
    panel->mainPanel = body->gameObject();
    BuildExperience(panel, window);
    BuildDrop(panel, window);
    panel->confimButton = RaisedButton("ConfirmButton", window, {0.5f, 0}, {420, 130}, {0, 100}, "TAKE",
                                       ButtonStyle::Action, nullptr, "ui/check");
    body->gameObject()->SetActive(false);
    return panel;
}

}  // namespace game
