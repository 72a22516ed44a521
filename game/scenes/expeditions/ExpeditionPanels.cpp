/*
 * Builds three expedition screens in code: the looting panel, registered to be made from its
 * address, and the death and lose-resources panels, created directly as scene objects. Each
 * builder makes a canvas, lays out its windows, adds the controlling component, hands it
 * references to the parts it works with and connects the buttons to its methods. Every screen is
 * left hidden when its builder returns, so something else has to open it. The canvases' sorting
 * orders settle which one covers the others.
 */
#include "game/scenes/expeditions/ExpeditionPanels.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/expeditions/LocationDeathPanelUI.h"
#include "game/expeditions/Looting_UI.h"
#include "game/expeditions/Looting_UI_Element.h"
#include "game/expeditions/LoseResourcesPanelUI.h"
#include "game/frame/UI_background.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/expeditions/LocationPanel.h"

namespace game {

namespace {

using engine::TextAnchor;
using namespace ui;

// The three orders rise, so the death panel covers the looting panel and the lose-resources panel
// covers both. The location's own windows, at 30, lie below all three and its flying loot, at 90,
// above them.
constexpr int kLootingSortingOrder = 50;
constexpr int kLocationDeathSortingOrder = 62;
constexpr int kLoseResourcesSortingOrder = 64;
constexpr const char* kLootCellTemplate = "loot/panel_cell";

// The margins come in the order left, bottom, right, top, as for Fill. A full row of four cells
// takes 4 * 150 + 3 * 16 = 648 units, which fits the 820 left in a 940 wide window with margins of
// 60.
engine::RectTransform* Grid(const std::string& name, engine::Transform* parent, float left, float bottom, float right,
                            float top) {
    engine::RectTransform* rect = Fill(name, parent, left, bottom, right, top);
    auto* grid = rect->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {150, 150};
    grid->spacing = {16, 16};
    grid->constraintCount = 4;
    grid->childAlignment = TextAnchor::MiddleCenter;
    return rect;
}

// One listed item. The component on the cell's root holds the icon and the count, so whoever fills
// the cell needs no search by child name.
engine::GameObject* BuildLootCell(engine::Transform* parent) {
    engine::RectTransform* cell = Rect("LootCell", parent, {0.5f, 0.5f}, {150, 150});
    Picture(cell, "ui/slot", true);
    auto* element = cell->gameObject()->AddComponent<Looting_UI_Element>();
    element->icon = Picture(Fill("Icon", cell, 22, 26, 22, 16), "");
    // The icon's area is 106 by 108 after the margins, so without this a long or tall picture
    // would be squeezed to nearly a square.
    element->icon->preserveAspect = true;
    element->countText = ShadowLabel(Fill("Count", cell, 10, 8, 14, 90), "x0", type::Small, TextAnchor::LowerRight,
                                     colors::Cream, true);
    return cell->gameObject();
}

// Puts two windows on one canvas, one for the found items and one for the extra ones. Each window
// has a component of its own that receives its buttons' clicks, and the Looting_UI on the root
// ties the two together.
engine::GameObject* BuildLootingPanel(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("LootingPanel", parent);
    engine::Canvas* canvas = ScreenCanvas(root, kLootingSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    auto* panel = root->AddComponent<Looting_UI>();
    DimBackground(root->transform());
    panel->myCanvas = canvas;

    engine::RectTransform* found = Window("YouFound", root->transform(), {0.5f, 0.5f}, {940, 900});
    TitleRibbon(found, "YOU FOUND");
    auto* first = found->gameObject()->AddComponent<YouFoundItems_UI>();
    first->cellTemplate = kLootCellTemplate;
    // The area is 900 - 300 - 170 = 430 high, room for two rows (316) and so for eight cells.
    first->itemsContainer = Grid("Items", found, 60, 300, 60, 170);
    // The handler keeps a plain pointer to the component on the window. The button is a child of
    // that window, so the two go together when the window is destroyed.
    RaisedButton("TakeButton", found, {0.5f, 0}, {520, 150}, {0, 130}, "TAKE", ButtonStyle::Action,
                 [first] { first->OnTakeClick(); });

    engine::RectTransform* extra = Window("Extra", root->transform(), {0.5f, 0.5f}, {940, 1100});
    TitleRibbon(extra, "SUPPLY STASH", 640);
    auto* second = extra->gameObject()->AddComponent<ExtendItems_UI>();
    second->cellTemplate = kLootCellTemplate;
    engine::RectTransform* premium = Rect("Premium", extra, {0.5f, 1}, {260, 220}, {0, -250});
    Picture(premium, "loot/supply_drop");
    ShadowLabel(Rect("Caption", extra, {0.5f, 1}, {800, 60}, {0, -400}), "More is hidden inside!", type::Body,
                TextAnchor::MiddleCenter, colors::Parchment);
    // Only 1100 - 470 - 440 = 190 high, room for a single row of four cells between the caption
    // and the buttons.
    second->itemsContainer = Grid("Items", extra, 60, 470, 60, 440);
    RaisedButton("WatchAdButton", extra, {0.5f, 0}, {620, 150}, {0, 290}, "OPEN IT", ButtonStyle::Premium,
                 [second] { second->OnWatchAdClick(); }, "ui/ad_video");
    // Has the same anchor, size and offset as the advertisement button and is made after it, so it
    // covers that one while both are active. The panel receives this object as extendForFree to
    // switch it.
    engine::Button* free = RaisedButton("FreeButton", extra, {0.5f, 0}, {620, 150}, {0, 290}, "OPEN FOR FREE",
                                        ButtonStyle::Premium, [second] { second->OnWatchAdTutorialClick(); });
    RaisedButton("NoThanksButton", extra, {0.5f, 0}, {420, 120}, {0, 120}, "No, thanks", ButtonStyle::Neutral,
                 [second] { second->OnNoThanksClick(); });

    // The links run both ways: the panel reaches its windows and each window reaches the panel.
    // They are set once both windows exist.
    panel->ouFoundItems_UI = first;
    panel->extendItems_UI = second;
    panel->lootBoxPremium = premium->gameObject();
    panel->extendForFree = free->gameObject();
    first->myLootingUI = panel;
    second->myLooting_UI = panel;
    // The windows are switched off but the root stays active, so the Looting_UI on it is not
    // disabled with them. The dimming has no switch of its own here; it is the disabled canvas
    // that hides it.
    found->gameObject()->SetActive(false);
    extra->gameObject()->SetActive(false);
    canvas->setEnabled(false);
    return root;
}

// Dims like DimBackground and adds a UI_background that knows the image, so that the death panel
// can be given something to fade. The lose-resources panel uses the plain dimming.
UI_background* FadingDim(engine::Transform* parent) {
    engine::Image* dim = DimBackground(parent);
    auto* background = dim->gameObject()->AddComponent<UI_background>();
    background->image = dim;
    return background;
}

}  // namespace

// The cell and the panel go to different registries: the panel is found by address, while its
// windows hold just the cell's template name. The cell must therefore be registered before a
// window lists its items.
void RegisterLootingPanel() {
    engine::Templates::Register(kLootCellTemplate, BuildLootCell);
    engine::Addressables::RegisterTemplate(LootingPanelAddress, BuildLootingPanel);
}

// The component sits on the root and just the "Main" child is switched off, so the component stays
// active while the panel is hidden and can open it again through mainPanel.
void BuildLocationDeathPanel() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("LocationDeathPanel");
    ScreenCanvas(root, kLocationDeathSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    engine::RectTransform* main = Fill("Main", root->transform());
    UI_background* dim = FadingDim(main);
    engine::RectTransform* window = Window("Window", main, {0.5f, 0.5f}, {900, 1000}, {0, -40});
    TitleRibbon(window, "YOU FELL");
    Picture(Rect("Skull", window, {0.5f, 1}, {230, 230}, {0, -220}), "ui/skull");
    ShadowLabel(Fill("Text", window, 80, 520, 80, 360), "Get back up and fight on, or limp home and leave most of the loot.",
                type::Body, TextAnchor::MiddleCenter, colors::Cream);
    // The handler is empty at this point because the component that takes the click does not exist
    // yet; both buttons get their listeners at the end of the function.
    engine::Button* revive = RaisedButton("ReviveButton", window, {0.5f, 0}, {680, 150}, {0, 330}, "Revive",
                                          ButtonStyle::Premium, {}, "ui/gem");
    // The price is a child of the button, so it moves and hides with it. The component gets the
    // label as revivePriceHolder; the 100 is just its first text.
    engine::RectTransform* price = Rect("Price", revive->transform(), {1, 0.5f}, {150, 70}, {-110, 7});
    Picture(price, "ui/pill", true);
    engine::Text* priceText = ShadowLabel(Fill("Value", price, 8, 2, 8, 0), "100", type::Small + 4,
                                          TextAnchor::MiddleCenter, colors::Teal, true);
    engine::Button* home = RaisedButton("GiveUpButton", window, {0.5f, 0}, {680, 150}, {0, 150}, "Go home",
                                        ButtonStyle::Neutral, {}, "ui/icon_home");
    main->gameObject()->SetActive(false);
    // The fields are filled after the component is added, so it cannot count on them while it is
    // being added.
    auto* panel = root->AddComponent<LocationDeathPanelUI>();
    panel->mainPanel = main->gameObject();
    panel->revivePriceHolder = priceText;
    panel->targetOpenAnim = window;
    panel->fadeOutBackground = dim;
    revive->onClick.AddListener([panel] { panel->OnPremiumRespawnClick(); });
    home->onClick.AddListener([panel] { panel->OnRespawnClick(); });
}

// Shows what is lost above what is kept, with two premium ways to keep everything and a plain way
// home. As in the death panel, the component is on the root and only "Main" is hidden.
void BuildLoseResourcesPanel() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("LoseResourcesPanel");
    ScreenCanvas(root, kLoseResourcesSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    engine::RectTransform* main = Fill("Main", root->transform());
    DimBackground(main);
    engine::RectTransform* window = Window("Window", main, {0.5f, 0.5f}, {980, 1500}, {0, -20});
    TitleRibbon(window, "GOING HOME", 640);
    ShadowLabel(Rect("LostCaption", window, {0.5f, 1}, {860, 60}, {0, -150}), "Left behind on the way", type::Body,
                TextAnchor::MiddleCenter, colors::Danger, true);
    // Reaches from 930 to 1300 above the window's bottom, and the kept grid from 480 to 850. Each
    // is 370 high, enough for two rows, and the 80 between them holds the "You keep" caption.
    engine::RectTransform* lost = Grid("Lost", window, 60, 930, 60, 200);
    ShadowLabel(Rect("KeptCaption", window, {0.5f, 1}, {860, 60}, {0, -600}), "You keep", type::Body,
                TextAnchor::MiddleCenter, colors::Healthy, true);
    engine::RectTransform* kept = Grid("Kept", window, 60, 480, 60, 650);
    // The two premium buttons share this parent, so one switch on _premiumContainer hides both and
    // leaves the plain button, which belongs to the window.
    engine::RectTransform* offers = Rect("Premium", window, {0.5f, 0}, {900, 150}, {0, 320});
    engine::Button* gems = RaisedButton("KeepForGems", offers, {0, 0.5f}, {430, 140}, {220, 0}, "Keep all  200",
                                        ButtonStyle::Premium, {}, "ui/gem");
    engine::Button* ad = RaisedButton("KeepForAd", offers, {1, 0.5f}, {430, 140}, {-220, 0}, "Keep all",
                                      ButtonStyle::Premium, {}, "ui/ad_video");
    engine::Button* lose = RaisedButton("LoseButton", window, {0.5f, 0}, {560, 140}, {0, 140}, "Go home",
                                        ButtonStyle::Neutral, {}, "ui/icon_home");
    main->gameObject()->SetActive(false);
    auto* panel = root->AddComponent<LoseResourcesPanelUI>();
    panel->mainPanel = main->gameObject();
    // Both names are registered by RegisterLocationPanelTemplates, which must have run before the
    // lists are filled.
    panel->keptItemTemplate = EndItemTemplate;
    panel->lostItemTemplate = EndItemLostTemplate;
    panel->_loseContainer = lost;
    panel->_stillGetContainer = kept;
    panel->_premiumContainer = offers->gameObject();
    gems->onClick.AddListener([panel] { panel->ReturnToShelterForGems(); });
    ad->onClick.AddListener([panel] { panel->ReturnToShelterForAdReward(); });
    lose->onClick.AddListener([panel] { panel->RemoveItemsCommand(); });
}

}  // namespace game
