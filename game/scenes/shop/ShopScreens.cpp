/*
 * Builds the shop window and the two package windows in code, and registers the tiles that fill
 * them as templates. The build functions create the widgets and store them in the fields of IAP_UI
 * and the package panels, while button clicks go back to those components through lambdas. Offers
 * are not created here: the components receive empty holders along with the template keys.
 * RegisterShopTemplates therefore has to run before a component first asks for a tile, whereas
 * BuildShopScreens merely passes the keys on.
 */
#include "game/scenes/shop/ShopScreens.h"

#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "game/frame/data/ShopOffers.h"
#include "game/player/Currency_UI.h"
#include "game/scenes/UiParts.h"
#include "game/shop/GemsOffer_UI.h"
#include "game/shop/IAPTabsButtonController.h"
#include "game/shop/IAP_UI.h"
#include "game/shop/ItemOffer_UI.h"
#include "game/shop/MoneyOffer_UI.h"
#include "game/shop/Purchaser.h"
#include "game/shop/SpecialPacks_UI.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vector2;
using namespace ui;

// The package windows sort above the shop, so a pack opened while the shop is showing covers it.
constexpr int kShopSortingOrder = 52;
constexpr int kPacksSortingOrder = 54;
constexpr Vector2 kWindow{1010, 1660};
constexpr float kTabTop = 190;      // from the window's top edge to the tabs' base line
constexpr float kCounterStrip = 128;  // the money and gems along the window's bottom
constexpr Vector2 kItemCell{210, 292};
constexpr Vector2 kBigCell{292, 420};
constexpr float kSpecialOfferHeight = 300;

// These keys serve twice, for registering a template and as the prefab names given to the
// components. Using the constants in both places keeps the two in step.
const char* const kGemsTile = "ui/shop_gems_tile";
const char* const kMoneyTile = "ui/shop_money_tile";
const char* const kItemTile = "ui/shop_item_tile";
const char* const kEquipmentTile = "ui/shop_equipment_tile";
const char* const kBurst = "ui/shop_burst";
const char* const kPackRow = "ui/shop_pack_row";

engine::Image* Icon(engine::RectTransform* rect, const std::string& sprite) {
    engine::Image* image = Picture(rect, sprite);
    image->preserveAspect = true;
    // Icons let clicks pass, so one lying over a button does not swallow the press.
    image->raycastTarget = false;
    return image;
}

// A badge ribbon across a tile's top ("BEST VALUE", "+25%").
engine::GameObject* BestBadge(engine::Transform* tile, engine::Ref<engine::Text>* text) {
    // The caption goes back through `text` and the ribbon as the return value, so the offer can
    // fill in the one and show or hide the other as a whole.
    engine::RectTransform* badge = Rect("Best", tile, {0.5f, 1}, {250, 62}, {0, -6});
    Picture(badge, "shop/best_ribbon", true)->raycastTarget = false;
    *text = ShadowLabel(Fill("Text", badge, 20, 8, 20, 4), "", type::Small - 4, TextAnchor::MiddleCenter,
                        engine::Color::white(), true);
    return badge->gameObject();
}

// --- tiles --------------------------------------------------------------------------------------

engine::GameObject* BuildGemsTile(engine::Transform* parent) {
    engine::RectTransform* tile = Rect("GemsTile", parent, {0.5f, 0.5f}, kBigCell);
    auto* offer = tile->gameObject()->AddComponent<GemsOffer_UI>();
    // Both backgrounds are loaded up front; the tile starts with the normal one, and
    // countBackground is the image to change for a best offer.
    offer->normalBackground = engine::Sprites::Get("shop/tile_gems");
    offer->bestBackground = engine::Sprites::Get("shop/tile_gems_best");
    offer->countBackground = Picture(Fill("Background", tile), "shop/tile_gems", true);
    offer->icon = Icon(Rect("Icon", tile, {0.5f, 1}, {210, 210}, {0, -160}), "");
    offer->countHolder = ShadowLabel(Rect("Count", tile, {0.5f, 0}, {270, 64}, {0, 150}), "x0", type::Number,
                                     TextAnchor::MiddleCenter, colors::Teal, true);
    engine::Button* buy = RaisedButton("BuyButton", tile, {0.5f, 0}, {252, 104}, {0, 62}, "", ButtonStyle::Action,
                                       [offer] { offer->OnBuyClick(); });
    offer->priceButton = buy;
    offer->priceText = ButtonCaption(buy);
    offer->best = BestBadge(tile, &offer->bestText);
    // The holder merely marks a point 60 above the tile's centre. Its 10 by 10 size does not
    // matter, because the burst template brings its own 300 by 300.
    offer->burstHolder = Rect("Burst", tile, {0.5f, 0.5f}, {10, 10}, {0, 60});
    offer->burstEffect = kBurst;
    return tile->gameObject();
}

// Laid out like the gems tile, but the price is paid in gems: the button has the premium style
// with a gem icon, and the component keeps just its caption, not the button.
engine::GameObject* BuildMoneyTile(engine::Transform* parent) {
    engine::RectTransform* tile = Rect("MoneyTile", parent, {0.5f, 0.5f}, kBigCell);
    auto* offer = tile->gameObject()->AddComponent<MoneyOffer_UI>();
    offer->normalBackground = engine::Sprites::Get("shop/tile_money");
    offer->bestBackground = engine::Sprites::Get("shop/tile_money_best");
    offer->countBackground = Picture(Fill("Background", tile), "shop/tile_money", true);
    offer->icon = Icon(Rect("Icon", tile, {0.5f, 1}, {210, 210}, {0, -160}), "");
    offer->countHolder = ShadowLabel(Rect("Count", tile, {0.5f, 0}, {270, 64}, {0, 150}), "x0", type::Number,
                                     TextAnchor::MiddleCenter, colors::Amber, true);
    engine::Button* buy = RaisedButton("BuyButton", tile, {0.5f, 0}, {252, 104}, {0, 62}, "0", ButtonStyle::Premium,
                                       [offer] { offer->OnBuyClick(); }, "ui/gem");
    offer->priceHolder = ButtonCaption(buy);
    offer->best = BestBadge(tile, &offer->bestText);
    offer->burstHolder = Rect("Burst", tile, {0.5f, 0.5f}, {10, 10}, {0, 60});
    offer->burstEffect = kBurst;
    return tile->gameObject();
}

// An item for gems: its icon in a well, the count (resource groups) and the gem price.
engine::GameObject* BuildItemTile(engine::Transform* parent, bool withCount) {
    // One builder serves two templates. The name tells the variants apart in the hierarchy, and
    // the equipment one has no count.
    engine::RectTransform* tile = Rect(withCount ? "ItemTile" : "EquipmentTile", parent, {0.5f, 0.5f}, kItemCell);
    auto* offer = tile->gameObject()->AddComponent<ItemOffer_UI>();
    Picture(Fill("Background", tile), "shop/tile_item", true);
    engine::RectTransform* well = Rect("Well", tile, {0.5f, 1}, {176, 168}, {0, -98});
    Picture(well, "ui/slot", true)->raycastTarget = false;
    offer->icon = Icon(Rect("Icon", well, {0.5f, 0.5f}, {140, 140}), "");
    // For equipment, countHolder stays unset, so code that writes the count has to allow for that.
    if (withCount)
        offer->countHolder = ShadowLabel(Rect("Count", well, {1, 0}, {110, 48}, {-50, 28}), "0", type::Small + 2,
                                         TextAnchor::MiddleRight, colors::Cream, true);
    engine::Button* buy = RaisedButton("BuyButton", tile, {0.5f, 0}, {194, 92}, {0, 56}, "0", ButtonStyle::Premium,
                                       [offer] { offer->OnBuyClick(); }, "ui/gem");
    offer->priceHolder = ButtonCaption(buy);
    offer->priceHolder->fontSize = type::Body;
    return tile->gameObject();
}

// A short star burst over a bought tile.
engine::GameObject* BuildBurst(engine::Transform* parent) {
    engine::RectTransform* burst = Rect("Burst", parent, {0.5f, 0.5f}, {300, 300});
    engine::Image* image = Icon(burst, "shop/burst");
    // Starts at 0.4 and grows to 1.2 in 0.35 seconds. The fade begins at 0.3 seconds and lasts
    // 1.2, so the star is nearly full size before it dims and has vanished after 1.5 seconds.
    burst->setLocalScale({0.4f, 0.4f, 1});
    engine::Tweens::Scale(burst, 1.2f, 0.35f).SetLink(burst->gameObject());
    // The getter and setter hold a bare image pointer. The link to the object ends the tween with
    // it, so neither runs on a destroyed image.
    engine::Tweens::To([image] { return image->color; }, [image](engine::Color c) { image->color = c; },
                       engine::Color::white().WithAlpha(0), 1.2f)
        .SetDelay(0.3f)
        .SetLink(burst->gameObject());
    return burst->gameObject();
}

// --- the window's parts ------------------------------------------------------------------------

void SectionHeader(engine::Transform* list, const std::string& name, const std::string& title, const std::string& icon) {
    engine::RectTransform* header = Rect(name + "Header", list, {0.5f, 1}, {900, 74});
    // The list's layout takes the row height from this element, so it repeats the 74 of the rect
    // above.
    header->gameObject()->AddComponent<engine::LayoutElement>()->setPreferredHeight(74);
    Picture(Rect("Plate", header, {0.5f, 0.5f}, {560, 66}), "shop/section_plate", true)->raycastTarget = false;
    Icon(Rect("Icon", header, {0.5f, 0.5f}, {62, 62}, {-230, 2}), icon);
    ShadowLabel(Rect("Title", header, {0.5f, 0.5f}, {420, 66}, {20, 2}), title, type::Body, TextAnchor::MiddleCenter,
                colors::Cream, true);
}

// A grid of tiles `cell` large, `columns` across, that reports its height to the list.
engine::Transform* TileGrid(engine::Transform* list, const std::string& name, Vector2 cell, int columns) {
    engine::RectTransform* grid = Rect(name, list, {0.5f, 1}, {900, cell.y});
    auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = cell;
    // Column counts have to fit the 900 width with this spacing: three big cells take 3 * 292 + 2
    // * 12 = 900 exactly, four item cells 4 * 210 + 3 * 12 = 876.
    layout->spacing = {12, 14};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = columns;
    layout->childAlignment = TextAnchor::UpperCenter;
    return grid;
}

// The block is placed by its centre, so an offset of half its height puts its top edge on the
// page's top. Its icons, price and button go to the shop, which also gets the whole block as
// specialOfferElement to be able to remove it from view.
void BuildSpecialOffer(engine::RectTransform* page, IAP_UI* shop) {
    engine::RectTransform* block = Rect("SpecialOffer", page, {0.5f, 1}, {930, kSpecialOfferHeight}, {0, -kSpecialOfferHeight / 2});
    Picture(Fill("Banner", block), "shop/special_banner", true);
    ShadowLabel(Rect("Title", block, {0, 1}, {600, 70}, {340, -54}), "SPECIAL OFFER", type::Heading, TextAnchor::MiddleLeft,
                colors::Amber, true);
    ShadowLabel(Rect("Note", block, {1, 1}, {330, 50}, {-200, -120}), "Only once!", type::Body, TextAnchor::MiddleCenter,
                colors::Cream, true);
    engine::RectTransform* first = Rect("Item1", block, {0, 0.5f}, {150, 150}, {110, -40});
    Picture(first, "ui/slot", true)->raycastTarget = false;
    shop->specialOffer1Icon = Icon(Rect("Icon", first, {0.5f, 0.5f}, {126, 126}), "");
    Icon(Rect("Plus", block, {0, 0.5f}, {54, 54}, {208, -40}), "shelter/ui/plus");
    engine::RectTransform* second = Rect("Item2", block, {0, 0.5f}, {150, 150}, {306, -40});
    Picture(second, "ui/slot", true)->raycastTarget = false;
    shop->specialOffer2Icon = Icon(Rect("Icon", second, {0.5f, 0.5f}, {126, 126}), "");
    shop->specialOffer_PriceButton = RaisedButton("BuyButton", block, {1, 0}, {330, 116}, {-200, 80}, "", ButtonStyle::Action,
                                                  [shop] { shop->OnSpecialOfferClick(); });
    // ButtonCaption wants a plain pointer, while the field just assigned is a reference wrapper,
    // hence the get().
    shop->specialOfferPriceText = ButtonCaption(shop->specialOffer_PriceButton.get());
    shop->specialOfferElement = block->gameObject();
}

// Stacks the special offer over a scroll list with one header and one empty grid per item group.
// The grids become the holders the shop puts its offers in.
void BuildResourcesPage(engine::RectTransform* well, IAP_UI* shop) {
    engine::RectTransform* page = Fill("ResourcesPage", well, 10, 10, 10, 14);
    BuildSpecialOffer(page, shop);
    // The list stands under the special offer; once the offer is gone it takes the page's height.
    const float pageHeight = kWindow.y - kTabTop - kCounterStrip - 24 + 6;
    // pageHeight is 1660 - 190 - 128 - 24 + 6 = 1324: the well's height less the page's insets of
    // 10 and 14. Beside the offer the list gets 1324 - 300 - 12 = 1012. A change to the well or
    // page insets has to be made in this sum too.
    engine::RectTransform* view = Rect("List", page, {0.5f, 0}, {930, pageHeight - kSpecialOfferHeight - 12});
    // With the pivot at the bottom edge, a greater height extends the list upwards into the
    // offer's place. The position is set again because Rect placed the list by its centre.
    view->setPivot({0.5f, 0});
    view->setAnchoredPosition({0, 0});
    engine::RectTransform* list = ScrollList(view, {14, 14, 14, 24}, 12);
    shop->equipmentScrollView = view;
    // The full 1324, the height for the list when the offer is gone.
    shop->maxSizeScrollView = pageHeight;

    struct Group {
        const char* name;
        const char* title;
        const char* icon;
        // A pointer to the IAP_UI field that receives the grid, so the loop can fill seven
        // different fields with one statement.
        engine::Ref<engine::Transform> IAP_UI::*holder;
    };
    const Group groups[] = {{"Equipment", "EQUIPMENT", "ui/icon_armor", &IAP_UI::equipmentHolder},
                            {"Cooking", "COOKED MEALS", "shop/icon_cooking", &IAP_UI::cookingHolder},
                            {"Drinks", "DRINKS", "shop/icon_drinks", &IAP_UI::drinkingHolder},
                            {"Medicines", "MEDICINES", "ui/icon_health", &IAP_UI::medicinesHolder},
                            {"Food", "FOOD", "ui/icon_food", &IAP_UI::foodHolder},
                            {"Seeds", "SEEDS", "shop/icon_seeds", &IAP_UI::seedsHolder},
                            {"Resources", "RESOURCES", "shop/icon_resources", &IAP_UI::resourcesHolder}};
    // The table's order is the order of the sections on the page, since the list stacks its
    // children as they are created.
    for (const Group& group : groups) {
        SectionHeader(list, group.name, group.title, group.icon);
        shop->*group.holder = TileGrid(list, group.name, kItemCell, 4);
    }
    // Equipment gets the tile without a count, the other groups the one with it.
    shop->equipmentOfferPrefab = kEquipmentTile;
    shop->resourceOfferPrefab = kItemTile;
}

// The daily free gems for an advertisement: the offer, or its countdown once taken.
void BuildDailyOffer(engine::Transform* row, IAP_UI* shop) {
    // The row is 930 wide: this tile spans 10 to 450 from the left and the calendar tile 480 to
    // 920, which leaves a gap of 30.
    engine::RectTransform* tile = Rect("DailyOffer", row, {0, 0.5f}, {440, 360}, {230, 0});
    Picture(Fill("Background", tile), "shop/tile_daily", true);
    ShadowLabel(Rect("Title", tile, {0.5f, 1}, {400, 60}, {0, -44}), "FREE GEMS", type::Body, TextAnchor::MiddleCenter,
                colors::Cream, true);
    engine::RectTransform* active = Fill("Active", tile);
    Icon(Rect("Icon", active, {0.5f, 0.5f}, {150, 150}, {-70, 22}), "shop/daily_gems");
    // The reward is read once, while the window is built, and its text is not kept in a field.
    // Without settings the tile shows x0.
    const IAPSettings* settings = Purchaser::instance().iapSettings;
    ShadowLabel(Rect("Count", active, {0.5f, 0.5f}, {160, 70}, {90, 22}),
                "x" + std::to_string(settings ? settings->dailyPremiumCoinsReward : 0), type::Number, TextAnchor::MiddleLeft,
                colors::Teal, true);
    RaisedButton("WatchButton", active, {0.5f, 0}, {330, 104}, {0, 66}, "WATCH", ButtonStyle::Premium,
                 [shop] { shop->OnWatchDailyAdClick(); }, "ui/ad_video");
    // Lies over the same area as Active. Both are handed to the shop, which has to show one and
    // hide the other.
    engine::RectTransform* used = Fill("Used", tile);
    Icon(Rect("Icon", used, {0.5f, 0.5f}, {130, 130}, {0, 36}), "shop/daily_gems_used");
    engine::RectTransform* pill = Rect("Countdown", used, {0.5f, 0}, {330, 84}, {0, 66});
    Picture(pill, "ui/pill", true);
    Icon(Rect("Clock", pill, {0, 0.5f}, {60, 60}, {40, 0}), "shelter/ui/clock");
    shop->dailyOfferTimer = ShadowLabel(Fill("Text", pill, 70, 2, 16, 0), "24:00:00", type::Body, TextAnchor::MiddleCenter,
                                        colors::Cream, true);
    engine::RectTransform* badge = Rect("Badge", tile, {1, 1}, {76, 76}, {-18, -18});
    Icon(badge, "shop/badge");
    // Created last so that it draws over the tile. Unlike the burst template it carries no tween,
    // so it does not grow or fade by itself.
    engine::RectTransform* burst = Rect("Burst", tile, {0.5f, 0.5f}, {420, 420}, {0, 10});
    Icon(burst, "shop/burst");
    shop->activDailyOffer = active->gameObject();
    shop->unactivDailyOffer = used->gameObject();
    shop->badgeDailyOffer = badge->gameObject();
    shop->dailyOfferBurstEffect = burst->gameObject();
}

// The calendar's next reward and the countdown to the next day; its button opens the calendar.
void BuildCalendarTile(engine::Transform* row, IAP_UI* shop) {
    engine::RectTransform* tile = Rect("DailyReward", row, {1, 0.5f}, {440, 360}, {-230, 0});
    shop->rewardBackgroundImage = Picture(Fill("Background", tile), "shop/tile_reward_money", true);
    // The background and the icon begin with the money look; these sprites are the alternatives to
    // swap in for the other kinds of reward.
    shop->moneySprite = engine::Sprites::Get("shop/tile_reward_money");
    shop->sodeSprite = engine::Sprites::Get("shop/tile_reward_gems");
    shop->purpleSprite = engine::Sprites::Get("shop/tile_reward_item");
    shop->moneyRewardIcon = engine::Sprites::Get("ui/coin");
    shop->gemsRewardIcon = engine::Sprites::Get("ui/gem");
    ShadowLabel(Rect("Title", tile, {0.5f, 1}, {400, 60}, {0, -44}), "DAILY REWARD", type::Body, TextAnchor::MiddleCenter,
                colors::Cream, true);
    shop->iconReward = Icon(Rect("Icon", tile, {0, 0.5f}, {130, 130}, {96, 30}), "ui/coin");
    shop->valueTextReward = ShadowLabel(Rect("Count", tile, {0, 0.5f}, {130, 56}, {96, -54}), "x0", type::Body,
                                        TextAnchor::MiddleCenter, colors::Cream, true);
    shop->dailyRewardTimer = ShadowLabel(Rect("NextIn", tile, {1, 0.5f}, {250, 130}, {-140, 16}), "", type::Small + 2,
                                         TextAnchor::MiddleCenter, colors::Parchment, true);
    engine::Button* open = RaisedButton("OpenButton", tile, {0.5f, 0}, {330, 104}, {0, 66}, "CALENDAR", ButtonStyle::Action,
                                        [shop] { shop->OnCollectClick(); });
    shop->textRewardButton = ButtonCaption(open);
    // Sits directly above the button, whose top edge is at 66 + 104 / 2 = 118. It is a separate
    // object so that it can be hidden apart from the button.
    engine::RectTransform* claim = Rect("Claim", tile, {0.5f, 0}, {330, 40}, {0, 136});
    ShadowLabel(Fill("Text", claim), "READY TO CLAIM!", type::Small, TextAnchor::MiddleCenter, colors::Amber, true);
    engine::RectTransform* badge = Rect("Badge", tile, {1, 1}, {76, 76}, {-18, -18});
    Icon(badge, "shop/badge");
    shop->claimText = claim->gameObject();
    shop->badgeDailyReward = badge->gameObject();
    shop->activButtonColor = engine::Color::white();
    shop->deactivButtonColor = colors::Parchment;
    shop->dailyRewardContiner = tile->gameObject();
}

// A single scroll list holds the daily row, the gem offers and the money offers. The daily tiles
// are built in full here, while the grids below stay empty until the shop fills them.
void BuildCurrencyPage(engine::RectTransform* well, IAP_UI* shop) {
    engine::RectTransform* page = Fill("CurrencyPage", well, 10, 10, 10, 14);
    engine::RectTransform* list = ScrollList(page, {14, 14, 14, 24}, 12);
    engine::RectTransform* daily = Rect("DailyRow", list, {0.5f, 1}, {930, 372});
    // The tiles are 360 high, so 372 leaves 6 above and below them.
    daily->gameObject()->AddComponent<engine::LayoutElement>()->setPreferredHeight(372);
    BuildDailyOffer(daily, shop);
    BuildCalendarTile(daily, shop);

    SectionHeader(list, "Gems", "GEMS", "ui/gem");
    // Two grids of three columns under one header. They reach the shop as separate holders, so it
    // decides which offers go in which.
    shop->gemsOfferHolder1 = TileGrid(list, "GemsRow1", kBigCell, 3);
    shop->gemsOfferHolder2 = TileGrid(list, "GemsRow2", kBigCell, 3);
    SectionHeader(list, "Money", "MONEY FOR GEMS", "ui/coin");
    shop->offersHolder = TileGrid(list, "Money", kBigCell, 3);
    shop->gemsOfferPrefab = kGemsTile;
    shop->moneyOfferPrefab = kMoneyTile;
}

// Builds the frame first and the pages last, since both pages hang in the content well and write
// their widgets into the same IAP_UI.
void BuildShopWindow() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("ShopWindow");
    engine::Canvas* canvas = ScreenCanvas(root, kShopSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    DimBackground(root->transform());
    // Added before any widget, because the click handlers and the page builders below need the
    // pointer.
    auto* shop = root->AddComponent<IAP_UI>();
    shop->myCanvas = canvas;

    engine::RectTransform* window = Window("Window", root->transform(), {0.5f, 0.5f}, kWindow, {0, -60});
    TitleRibbon(window, "SHOP", 560);
    RaisedButton("CloseButton", window, {1, 1}, {110, 110}, {-40, -20}, "", ButtonStyle::Danger,
                 [shop] { shop->OnCloseClick(); }, "ui/close");
    // Centred 70 above the bottom edge and 84 high, the counters span 28 to 112 and so stay inside
    // the 128 of kCounterStrip.
    engine::Text* money = Counter("Money", window, {0.5f, 0}, {400, 84}, {-220, 70}, "ui/coin", colors::Amber);
    engine::Text* gems = Counter("Gems", window, {0.5f, 0}, {400, 84}, {220, 70}, "ui/gem", colors::Teal);
    auto* counters = window->gameObject()->AddComponent<Currency_UI>();
    counters->moneyHolder = money;
    counters->premiumHolder = gems;

    // The well's top inset is 6 less than the tabs' base line, so the tabs' lower edge overlaps it
    // slightly.
    engine::RectTransform* well = Well("Content", window, 24, kCounterStrip, 24, kTabTop - 6);
    // Placed by its centre: 75, half the bar's height, is added back so that its bottom edge lies
    // at kTabTop.
    engine::RectTransform* bar = Rect("Tabs", window, {0.5f, 1}, {960, 150}, {0, -kTabTop + 75});
    auto* tabs = bar->gameObject()->AddComponent<IAPTabsButtonController>();
    // The order matters: the handlers below address the tabs by index, 0 for supplies and 1 for
    // currency. At offsets of -226 and 226 the 440 wide tabs have 12 between them.
    tabs->_buttons = {TabButton(bar, "ResourcesTab", "SUPPLIES", {440, 104}, -226, "ui/icon_storage"),
                      TabButton(bar, "CurrencyTab", "CURRENCY", {440, 104}, 226, "ui/gem")};
    tabs->_buttons[0]->onClick.AddListener([shop] { shop->OnResourcesClick(); });
    tabs->_buttons[1]->onClick.AddListener([shop] { shop->OnCurrencyClick(); });
    shop->tabsController = tabs;

    BuildResourcesPage(well, shop);
    BuildCurrencyPage(well, shop);
    // The pages are looked up by name, so these strings have to match the names given in
    // BuildResourcesPage and BuildCurrencyPage.
    shop->resourcesPanel = well->transform()->Find("ResourcesPage")->gameObject();
    shop->currencyPanel = well->transform()->Find("CurrencyPage")->gameObject();
    // Hides the shop by its canvas and leaves the object active, so its components keep running.
    // The same canvas was given to the shop as myCanvas for showing it again.
    canvas->setEnabled(false);
}

// --- the package windows ------------------------------------------------------------------------

engine::GameObject* BuildPackRow(engine::Transform* parent) {
    engine::RectTransform* row = Rect("Row", parent, {0.5f, 0.5f}, {380, 120});
    // Gives the row its height in the recovery pack's columns. In the beginner pack the grid's own
    // cell size decides instead.
    row->gameObject()->AddComponent<engine::LayoutElement>()->setPreferredHeight(120);
    auto* entry = row->gameObject()->AddComponent<SpecialPackItemList_UI>();
    Picture(Fill("Background", row), "shop/pack_row", true)->raycastTarget = false;
    engine::RectTransform* well = Rect("Well", row, {0, 0.5f}, {104, 104}, {60, 0});
    Picture(well, "ui/slot", true)->raycastTarget = false;
    entry->icon = Icon(Rect("Icon", well, {0.5f, 0.5f}, {86, 86}), "");
    entry->nameText = Label(Rect("Name", row, {0, 0.5f}, {150, 80}, {200, 0}), "", type::Small - 2, TextAnchor::MiddleLeft,
                            colors::Cream);
    entry->countText = ShadowLabel(Rect("Count", row, {1, 0.5f}, {130, 60}, {-74, 0}), "x0", type::Body,
                                   TextAnchor::MiddleRight, colors::Amber, true);
    return row->gameObject();
}

engine::Transform* Column(engine::Transform* parent, const std::string& name, Vector2 offset) {
    engine::RectTransform* column = Rect(name, parent, {0.5f, 1}, {380, 520}, offset);
    // The pivot moves to the top edge so that `offset` means where the column begins, and the
    // position is set again because Rect had applied it to the centre.
    column->setPivot({0.5f, 1});
    column->setAnchoredPosition(offset);
    auto* layout = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 12;
    layout->childForceExpandHeight = false;
    // Rows get their preferred height and are not stretched to fill the column: three rows take 3
    // * 120 + 2 * 12 = 384 and the rest stays free.
    layout->childControlHeight = true;
    return column;
}

// The window shared by both packs: frame, ribbon, countdown pill and the take button.
engine::RectTransform* PackWindow(engine::GameObject* root, const std::string& name, const std::string& title,
                                  PackagePanel* panel, const std::string& art) {
    // The panel component lives on the root, not in this holder, so it can keep running while its
    // window is hidden.
    engine::RectTransform* holder = Fill(name, root->transform());
    engine::Image* dim = DimBackground(holder);
    engine::RectTransform* window = Window("Window", holder, {0.5f, 0.5f}, {940, 1120}, {0, -20});
    TitleRibbon(window, title, 760);
    // The handlers go through the PackagePanel base, which lets both packs share this window and
    // still respond in their own way.
    RaisedButton("CloseButton", window, {1, 1}, {110, 110}, {-40, -20}, "", ButtonStyle::Danger,
                 [panel] { panel->OnCloseClick(); }, "ui/close");
    Icon(Rect("Art", window, {0.5f, 1}, {300, 250}, {0, -250}), art);
    engine::RectTransform* pill = Rect("Timer", window, {0.5f, 1}, {360, 80}, {0, -412});
    Picture(pill, "ui/pill", true);
    Icon(Rect("Clock", pill, {0, 0.5f}, {60, 60}, {40, 0}), "shelter/ui/clock");
    panel->timerText = ShadowLabel(Fill("Text", pill, 70, 2, 16, 0), "00:00:00", type::Body, TextAnchor::MiddleCenter,
                                   colors::Cream, true);
    engine::Button* buy = RaisedButton("BuyButton", window, {0.5f, 0}, {440, 132}, {0, 100}, "", ButtonStyle::Action,
                                       [panel] { panel->OnBuyClick(); });
    panel->priceButton = buy;
    panel->priceText = ButtonCaption(buy);
    panel->itemRowPrefab = kPackRow;
    panel->myPanel = window->gameObject();
    panel->darkBackground = dim->gameObject();
    panel->animTargetOpen = window;
    // The window and its dimmed backdrop are hidden separately and the holder stays active, so
    // opening a pack means activating both.
    window->gameObject()->SetActive(false);
    dim->gameObject()->SetActive(false);
    return window;
}

// Puts both packs on one canvas. PackWindow fills the fields they have in common, and the code
// after each call adds what belongs to that pack alone.
void BuildPackages() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("SpecialPacks");
    ScreenCanvas(root, kPacksSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    // Their Start runs after the holder's Awake has handed them to the survivor's manager.
    auto* beginner = root->AddComponent<BeginnerPackage_Panel>();
    auto* recovery = root->AddComponent<RecoveryPackage_Panel>();

    engine::RectTransform* bw = PackWindow(root, "BeginnerPack", "LIMITED OFFER", beginner, "shop/pack_beginner");
    beginner->packageNameHolder = ShadowLabel(Rect("Name", bw, {0.5f, 1}, {820, 70}, {0, -500}), "", type::Heading,
                                              TextAnchor::MiddleCenter, colors::Amber, true);
    // Holds four rows, two by two: 2 * 390 + 16 = 796 of the 800 width and 2 * 120 + 18 = 258 of
    // the 264 height. A fifth item would run past the bottom.
    engine::RectTransform* grid = Rect("Items", bw, {0.5f, 1}, {800, 264}, {0, -690});
    auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {390, 120};
    layout->spacing = {16, 18};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->childAlignment = TextAnchor::UpperCenter;
    beginner->itemsContainer = grid;

    engine::RectTransform* rw = PackWindow(root, "RecoveryPack", "RECOVERY PACK", recovery, "shop/pack_recovery");
    ShadowLabel(Rect("Note", rw, {0.5f, 1}, {820, 60}, {0, -500}), "Back on your feet, once", type::Body,
                TextAnchor::MiddleCenter, colors::Parchment, true);
    // The columns begin 560 below the window's top. Three rows end at 560 + 384 = 944, just above
    // the take button, whose top edge is at 1120 - 166 = 954.
    recovery->itemsContainer1 = Column(rw, "Column1", {-200, -560});
    recovery->itemsContainer2 = Column(rw, "Column2", {200, -560});
    // Shares the right half with Column2. Its top edge lies 768 below the window's top, so one
    // row, ending at 680, fits above it, while a second would reach 812 and overlap.
    engine::RectTransform* money = Rect("Money", rw, {0.5f, 0}, {380, 100}, {200, 302});
    Picture(money, "ui/pill", true);
    Icon(Rect("Icon", money, {0, 0.5f}, {96, 96}, {50, 0}), "ui/coin");
    recovery->moneyOfferText = ShadowLabel(Fill("Value", money, 100, 4, 20, 0), "x0", type::Number,
                                           TextAnchor::MiddleCenter, colors::Amber, true);

    // Added after both windows are built, so the panels it receives already have their widgets.
    auto* packs = root->AddComponent<SpecialPacks_UI>();
    packs->beginnerPackage_Panel = beginner;
    packs->recoveryPackage_Panel = recovery;
}

}  // namespace

// Stores builders under their keys without creating anything; a tile comes into being when its key
// is requested.
void RegisterShopTemplates() {
    engine::Templates::Register(kGemsTile, BuildGemsTile);
    engine::Templates::Register(kMoneyTile, BuildMoneyTile);
    // A template builder takes just the parent, so the lambdas fix the count choice for the two
    // item variants.
    engine::Templates::Register(kItemTile, [](engine::Transform* parent) { return BuildItemTile(parent, true); });
    engine::Templates::Register(kEquipmentTile, [](engine::Transform* parent) { return BuildItemTile(parent, false); });
    engine::Templates::Register(kBurst, BuildBurst);
    engine::Templates::Register(kPackRow, BuildPackRow);
}

// The two calls create separate root objects and share no state, so neither depends on the other
// having run.
void BuildShopScreens() {
    BuildShopWindow();
    BuildPackages();
}

}  // namespace game
