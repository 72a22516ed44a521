/*
 * Builds the world map screen and the travel window as object trees and hands their pieces to the
 * components that drive them. Parts() is the table behind the map: BuildWorldMap stacks one part
 * per row from the bottom up, puts the row's location buttons on it, then links each later part
 * with the button of the location that unlocks it. The arena notice knows its item slots only by
 * template name, so RegisterWorldMapTemplates has to run before a slot is needed. Each of the two
 * screens has a canvas of its own, the travel window ordered over the map.
 */
#include "game/scenes/expeditions/WorldMapPanel.h"

#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/expeditions/LocationElement_UI.h"
#include "game/expeditions/LocationTravel_UI.h"
#include "game/expeditions/MapController.h"
#include "game/expeditions/MapPart_UI.h"
#include "game/expeditions/Map_UI.h"
#include "game/expeditions/Pvp_item.h"
#include "game/expeditions/Pvp_panelInfo.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/SafeAreaHelper.h"
#include "game/frame/UI_background.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/main/ShelterUiParts.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vector2;
using namespace ui;

constexpr int kMapSortingOrder = 20;
// Under the equipment screen (5), which opens over the map for the trip's preparations.
constexpr int kMapUnderEquipmentOrder = 4;
constexpr int kTravelSortingOrder = 48;
// In canvas units. With the three parts of the table the scrolled content is 3 * 1500 = 4500 tall.
constexpr float kPartHeight = 1500;
// One constant for both the registration and the notice that asks for the template, so the two
// names cannot drift apart.
constexpr const char* kPvpItemTemplate = "map/pvp_item";

struct ButtonSpot {
    const char* id;
    Vector2 position;  // in its part, from the part's bottom left
};

// One row of the map. `art` is a base name, not a sprite: BuildWorldMap appends "_unlocked",
// "_locked" and "_path", so a new part needs all three pictures.
struct MapPartLook {
    const char* art;
    const char* name;
    const char* unlockedBy;  // the location whose completion unlocks the part; none: always open
    std::vector<ButtonSpot> buttons;
};

// The parts from the bottom of the map up.
const std::vector<MapPartLook>& Parts() {
    // The row order is the order on screen, and the index also pairs a row with its MapPart_UI
    // while the map is built. Each `unlockedBy` names a location from the row beneath; a new row
    // needs an id that has a button, or its link stays unset. The table is static, so references
    // to its rows stay valid after the call.
    static const std::vector<MapPartLook> parts = {
        {"map/part_outskirts", "THE OUTSKIRTS", nullptr,
         {{"crash_site", {300, 420}}, {"suburbs", {760, 760}}, {"dark_forest", {330, 1150}}}},
        {"map/part_badlands", "THE BADLANDS", "dark_forest", {{"junkyard", {720, 380}}, {"old_mine", {330, 1020}}}},
        {"map/part_frontier", "THE FRONTIER", "old_mine", {{"abandoned_fort", {740, 400}}, {"wasteland", {380, 1050}}}},
    };
    return parts;
}

// A location on the map: its picture in a medallion on a pin, its name on a ribbon below, and a
// pill with the trip's energy and food costs and the resources found there. Locked, the pin is
// iron-grey with a padlock in the disc.
LocationElement_UI* BuildLocationButton(engine::Transform* parent, const std::string& id, Vector2 position) {
    // Anchored to the part's bottom left and placed by its centre: at {300, 420} the 440 x 390
    // button covers 80 to 520 across and 225 to 615 up.
    engine::RectTransform* rect = Rect("Location_" + id, parent, {0, 0}, {440, 390}, position);
    auto* element = rect->gameObject()->AddComponent<LocationElement_UI>();
    // Looked up at build time, so the location definitions have to be loaded before the map is
    // built.
    element->locationSettings = GameDataManager::instance().GetLocationSettingsDataByID(id);
    // A fully transparent image over the whole button takes the clicks. The pictures laid on top
    // have raycastTarget off, so they do not take the pointer away from it.
    engine::Image* hit = Panel(rect, engine::Color{0, 0, 0, 0});
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = hit;
    // The raw pointer is enough: the element and the button sit on the same object.
    button->onClick.AddListener([element] { element->OnClick(); });
    // The pin is 240 x 290 drawn, its disc's centre 116 from its top: shown 210 x 254.
    const auto pin = [](engine::Transform* in, const std::string& sprite) {
        engine::RectTransform* shown = Rect("Pin", in, {0.5f, 1}, {210, 254}, {0, -127});
        Picture(shown, sprite)->raycastTarget = false;
        return shown;
    };

    // The open and the locked face fill the same rect as two sibling groups, so switching between
    // them means activating one and hiding the other.
    engine::RectTransform* open = Fill("Opened", rect);
    engine::RectTransform* medallion = pin(open, "map/pin");
    // The pin is shown at 210 / 240 = 0.875 of its drawn size, which puts the disc's centre 116 *
    // 0.875 = 101.5 below the top; hence -101 here and for the padlock of the locked face.
    engine::Image* picture = Picture(Rect("Picture", medallion, {0.5f, 1}, {112, 112}, {0, -101}), "");
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    // The ribbon spans 227 to 309 below the top, covering the pin's tip, which ends at 254. The
    // pill under it takes the bottom 76 of the button, 314 to 390, so the two do not touch.
    engine::RectTransform* ribbon = Rect("Ribbon", open, {0.5f, 1}, {400, 82}, {0, -268});
    Picture(ribbon, "ui/ribbon", true)->raycastTarget = false;
    engine::Text* name = ShadowLabel(Fill("Name", ribbon, 46, 14, 46, 4), "", type::Body, TextAnchor::MiddleCenter,
                                     colors::Cream, true);
    shelter::FitToWidth(name, 24);
    engine::RectTransform* info = Rect("Info", open, {0.5f, 0}, {440, 76}, {0, 38});
    Picture(info, "ui/pill", true)->raycastTarget = false;
    // Two icon and number pairs, each centred by its distance from the group's left edge: the
    // energy pair at 30 and 74, the food pair 82 further on at 112 and 156.
    engine::RectTransform* costs = Rect("Costs", info, {0, 0.5f}, {176, 60}, {88, 0});
    Picture(Rect("EnergyIcon", costs, {0, 0.5f}, {44, 44}, {30, 0}), "ui/icon_energy")->raycastTarget = false;
    engine::Text* energy = ShadowLabel(Rect("Energy", costs, {0, 0.5f}, {50, 50}, {74, 0}), "", type::Small,
                                       TextAnchor::MiddleLeft, colors::Cream, true);
    Picture(Rect("FoodIcon", costs, {0, 0.5f}, {44, 44}, {112, 0}), "ui/icon_food")->raycastTarget = false;
    engine::Text* food = ShadowLabel(Rect("Food", costs, {0, 0.5f}, {50, 50}, {156, 0}), "", type::Small,
                                     TextAnchor::MiddleLeft, colors::Cream, true);
    // Up to four resources of 64 across.
    engine::RectTransform* items = Rect("Resources", info, {1, 0.5f}, {264, 64}, {-140, 0});
    auto* row = items->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 4;
    row->childAlignment = TextAnchor::MiddleCenter;
    // With control and expansion off, the group only positions its children and they keep their
    // own size. Three resources of 64 with gaps of 4 take 200 of the 264, leaving 32 free on each
    // side.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    engine::RectTransform* done = Rect("Completed", open, {0.5f, 1}, {250, 56}, {0, -22});
    Picture(done, "ui/badge", true)->raycastTarget = false;
    engine::Text* doneText = ShadowLabel(Fill("Text", done, 4, 2, 4, 0), "COMPLETED", 26, TextAnchor::MiddleCenter,
                                         engine::Color::white(), true);
    // Starts hidden, so a fresh button does not claim to be completed.
    done->gameObject()->SetActive(false);
    // Centred 98 right of the middle, close to the pin's right edge at 105, and built after the
    // medallion so that it draws over it.
    engine::RectTransform* quest = Rect("Quest", open, {0.5f, 1}, {90, 90}, {98, -44});
    Picture(quest, "ui/medallion_question")->raycastTarget = false;
    engine::Image* giver = Picture(Fill("Giver", quest, 8, 8, 8, 8), "");
    giver->preserveAspect = true;
    giver->raycastTarget = false;
    engine::RectTransform* questDone = Rect("Done", quest, {1, 0}, {44, 44}, {-10, 10});
    Picture(questDone, "ui/check")->raycastTarget = false;

    // The locked face repeats the pin's place and the plate's centre at -268, so nothing jumps
    // when a location opens.
    engine::RectTransform* lock = Fill("Locked", rect);
    engine::RectTransform* greyPin = pin(lock, "map/pin_locked");
    Picture(Rect("Lock", greyPin, {0.5f, 1}, {100, 100}, {0, -101}), "ui/lock")->raycastTarget = false;
    engine::RectTransform* plate = Rect("Plate", lock, {0.5f, 1}, {400, 76}, {0, -268});
    Picture(plate, "ui/pill", true)->raycastTarget = false;
    engine::Text* lockName = ShadowLabel(Fill("Name", plate, 30, 4, 30, 0), "", type::Body, TextAnchor::MiddleCenter,
                                         colors::Parchment, true);
    shelter::FitToWidth(lockName, 24);
    lock->gameObject()->SetActive(false);

    // Handed over once both faces exist. These references are how the element reaches its parts,
    // so renaming a child object is harmless while dropping a line here leaves a field unset.
    element->openedLocationPanel = open->gameObject();
    element->locationImage = picture;
    element->locvationNameHeader = name;
    element->completedText = doneText;
    element->energyLostAmout = energy;
    element->hungerLostAmout = food;
    element->itemsContainer = items;
    element->questContainer = quest->gameObject();
    element->markCompletedQuest = questDone->gameObject();
    element->npcPortrait = giver;
    element->grayscaleMaterial = engine::Material::Grayscale();
    element->lockPanel = lock->gameObject();
    element->lockHeader = lockName;
    return element;
}

// Has the shape Templates::Register expects: takes the parent, returns the new root. The slot is
// 90 square and the icon, inset by 10 on each side, is 70.
engine::GameObject* BuildPvpItem(engine::Transform* parent) {
    engine::RectTransform* rect = Rect("PvpItem", parent, {0.5f, 0.5f}, {90, 90});
    Picture(rect, "ui/slot", true);
    auto* item = rect->gameObject()->AddComponent<Pvp_item>();
    item->icon = Picture(Fill("Icon", rect, 10, 10, 10, 10), "");
    item->icon->preserveAspect = true;
    return rect->gameObject();
}

Pvp_panelInfo* BuildPvpNotice(engine::Transform* parent) {
    engine::RectTransform* plate = Rect("PvpNotice", parent, {0.5f, 1}, {900, 170}, {0, -330});
    Picture(plate, "ui/frame", true);
    auto* notice = plate->gameObject()->AddComponent<Pvp_panelInfo>();
    ShadowLabel(Rect("Title", plate, {0, 1}, {380, 60}, {210, -40}), "ARENA", type::Heading, TextAnchor::MiddleLeft,
                colors::Amber, true);
    // This line and the next one are built in the very same rect, so they are alternatives: with
    // both active the texts would print over each other. The notice gets both objects to switch
    // between them.
    engine::Text* soon = ShadowLabel(Rect("Soon", plate, {0, 0}, {400, 60}, {220, 48}), "Coming soon!", type::Small,
                                     TextAnchor::MiddleLeft, colors::Healthy, true);
    engine::Text* need = ShadowLabel(Rect("Need", plate, {0, 0}, {400, 60}, {220, 48}), "Bring these to enter:",
                                     type::Small, TextAnchor::MiddleLeft, colors::Parchment, true);
    // Three slots of 90 with gaps of 12 take 294 of the 320; a fourth would need 396 and spill
    // over the sides.
    engine::RectTransform* items = Rect("Items", plate, {1, 0.5f}, {320, 100}, {-180, 0});
    auto* row = items->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 12;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    // Only the name is stored, so building the notice does not need the template yet; making a
    // slot from it does.
    notice->itemTemplate = kPvpItemTemplate;
    notice->itemsParent = items;
    notice->soon_info = soon->gameObject();
    notice->needItems_info = need->gameObject();
    return notice;
}

}  // namespace

void RegisterWorldMapTemplates() { engine::Templates::Register(kPvpItemTemplate, BuildPvpItem); }

// Builds the whole screen and returns the controller on its root. The tree is made in drawing
// order: body, scrolled map, then the safe area with the top bar and the notice, so the bar stays
// over the map as it scrolls beneath.
MapController* BuildWorldMap() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("WorldMap");
    engine::Canvas* canvas = ScreenCanvas(root, kMapSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    auto* map = root->AddComponent<Map_UI>();
    map->myCanvas = canvas;
    map->sortingOrder = kMapSortingOrder;
    map->sortingOrderUnderEquipment = kMapUnderEquipmentOrder;
    auto* controller = root->AddComponent<MapController>();
    controller->map_UI = map;
    // The components live on the root and `panel` is this child, so the map can be hidden without
    // deactivating the scripts that have to show it again.
    engine::RectTransform* body = Fill("Body", root->transform());
    // Backs the whole screen, and shows past the ends of the map when the elastic scroll is pulled
    // beyond them.
    Panel(body, engine::Color::FromRgba8(28, 36, 44));
    map->panel = body->gameObject();

    engine::RectTransform* view = Fill("MapView", body, 0, 0, 0, 0);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    view->gameObject()->AddComponent<engine::RectMask2D>();
    // Invisible, but gives a drag something to hit between the buttons: the part art and the paths
    // have their raycasts off, so without it the map would scroll only from a button or a lock
    // board.
    Panel(view, engine::Color{0, 0, 0, 0});
    const float height = kPartHeight * static_cast<float>(Parts().size());
    engine::RectTransform* content = Rect("Content", view, {0.5f, 0}, {1080, height});
    // With anchor and pivot both at the bottom centre, the content's lower edge rests on the
    // view's and the extra height goes upward. The part positions below are measured from that
    // edge.
    content->setPivot({0.5f, 0});
    scroll->content = content;
    scroll->viewport = view;

    for (size_t i = 0; i < Parts().size(); ++i) {
        const MapPartLook& look = Parts()[i];
        // Parts are placed by their centres, half a part up from their lower edge: 750, 2250 and
        // 3750 for the three rows, so they meet without a gap.
        engine::RectTransform* partRect =
            Rect(std::string("Part") + std::to_string(i + 1), content, {0.5f, 0}, {1080, kPartHeight},
                 {0, kPartHeight * (static_cast<float>(i) + 0.5f)});
        engine::Image* art = Picture(partRect, std::string(look.art) + "_unlocked");
        art->raycastTarget = false;
        auto* part = partRect->gameObject()->AddComponent<MapPart_UI>();
        part->locked = std::string(look.art) + "_locked";
        part->unlocked = std::string(look.art) + "_unlocked";
        part->myImage = art;
        part->mapPartName = look.name;
        // Only a row without an unlocking location is open from the start; in this table that is
        // the first.
        part->pernamentActiv = look.unlockedBy == nullptr;
        // Made after the art and before the buttons, so the path draws over the ground and under
        // the pins.
        engine::Image* path = Picture(Fill("Path", partRect), std::string(look.art) + "_path");
        path->raycastTarget = false;
        engine::RectTransform* buttons = Fill("Locations", partRect);
        for (const ButtonSpot& spot : look.buttons) {
            LocationElement_UI* button = BuildLocationButton(buttons, spot.id, spot.position);
            // The cast holds because BuildLocationButton makes its root with Rect, whose transform
            // is a RectTransform. The list collects the buttons of all parts, which the linking
            // loop below relies on.
            map->locations.push_back(static_cast<engine::RectTransform*>(button->transform()));
        }
        // Built last in the part, so the board covers the middle of the path and the buttons when
        // shown. It starts hidden, matching the unlocked art the part begins with.
        engine::RectTransform* lock = Rect("Lock", partRect, {0.5f, 0.5f}, {620, 300});
        Picture(lock, "ui/frame", true);
        Picture(Rect("Icon", lock, {0.5f, 1}, {120, 120}, {0, -90}), "ui/lock")->raycastTarget = false;
        ShadowLabel(Rect("Name", lock, {0.5f, 0}, {580, 60}, {0, 110}), look.name, type::Heading, TextAnchor::MiddleCenter,
                    colors::Cream, true);
        ShadowLabel(Rect("Hint", lock, {0.5f, 0}, {580, 50}, {0, 50}), "Clear the last location below", type::Small,
                    TextAnchor::MiddleCenter, colors::Parchment);
        lock->gameObject()->SetActive(false);
        part->lockImage = lock->gameObject();
        part->locations = buttons->gameObject();
        part->pathImage = path;
        // Pushed in row order, so that mapParts[i] belongs to Parts()[i] in the linking loop.
        controller->mapParts.push_back(part);
    }
    // The parts whose completion unlocks another: each names the chosen location's button.
    for (size_t i = 0; i < Parts().size(); ++i) {
        // Runs as a second pass, once every button exists, so a row may name a location from any
        // part. For example THE BADLANDS names dark_forest and gets the button built in THE
        // OUTSKIRTS. A button whose definition was not found is passed over.
        if (!Parts()[i].unlockedBy) continue;
        for (const auto& rect : map->locations) {
            auto* button = rect->gameObject()->GetComponent<LocationElement_UI>();
            if (button && button->locationSettings && button->locationSettings->Id == Parts()[i].unlockedBy)
                controller->mapParts[i]->unlockLocationElement = button;
        }
    }
    // Must stay after the loop above, which indexes this list. Only the list is emptied: the parts
    // live on their objects and keep the unlock links just set.
    controller->mapParts.clear();  // collected again, as the controller does when it starts
    map->locationsParent = content;
    map->mapPartParent = content;
    map->scrollRect = scroll;
    map->scrollRectTransform = view;
    map->contentRect = content;
    map->maskTransform = view;

    // The top bar: the map's title, the arena notice and the way back, clear of a tall phone's notch.
    engine::RectTransform* safe = Fill("SafeArea", body);
    // Only this holder is fitted to the safe area; the map and its backing still reach the
    // screen's edges. The bar is 250 tall and centred at -125, so it starts right at the top of
    // the safe area.
    safe->gameObject()->AddComponent<SafeAreaHelper>();
    engine::RectTransform* top = Rect("TopBar", safe, {0.5f, 1}, {1080, 250}, {0, -125});
    Picture(top, "ui/ribbon", true);
    map->mapPartNameHolder = ShadowLabel(Rect("Title", top, {0.5f, 0.5f}, {700, 90}, {0, 10}), "WORLD MAP", type::Title,
                                         TextAnchor::MiddleCenter, colors::Cream, true);
    map->topMapBorder = top;
    // The button is a child of the map's own object, so the captured pointer does not have to
    // outlive it.
    RaisedButton("Close", top, {1, 0.5f}, {130, 130}, {-90, 10}, "", ButtonStyle::Danger, [map] { map->OnCloseMap(); },
                 "ui/close");
    map->pvpInfoPanel = BuildPvpNotice(safe);
    // Zero is the bottom end, so the map opens on the first part. It comes last because the scroll
    // needs its content and viewport to work out a position.
    scroll->setNormalizedPosition({0.5f, 0});
    return controller;
}

// Builds the travel window hidden and returns its component. The window, the walker and the marker
// points are handed over as transforms; the markers carry no picture and serve only as positions.
LocationTravel_UI* BuildTravelPanel() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("TravelPanel");
    ScreenCanvas(root, kTravelSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    auto* travel = root->AddComponent<LocationTravel_UI>();
    engine::RectTransform* body = Fill("Body", root->transform());
    engine::Image* dim = DimBackground(body);
    auto* fade = dim->gameObject()->AddComponent<UI_background>();
    fade->image = dim;
    // A window of 1100 centred on this point has its top edge 900 - 550 = 350 below the bottom of
    // the screen, so it is fully out of sight there.
    engine::RectTransform* start = Rect("SlideFrom", body, {0.5f, 0}, {10, 10}, {0, -900});
    engine::RectTransform* window = Window("Window", body, {0.5f, 0.5f}, {960, 1100});
    TitleRibbon(window, "ON THE ROAD", 620);
    travel->nameText = ShadowLabel(Rect("Name", window, {0.5f, 1}, {800, 80}, {0, -160}), "", type::Title,
                                   TextAnchor::MiddleCenter, colors::Amber, true);
    engine::RectTransform* road = Rect("Road", window, {0.5f, 1}, {820, 300}, {0, -400});
    Picture(road, "map/travel_road");
    // From the road's left edge the walk runs from 90 to 820 - 170 = 650, in front of the target,
    // which spans 620 to 820. The walker is built at the start point and after the target, so it
    // draws over it.
    engine::RectTransform* from = Rect("From", road, {0, 0.5f}, {10, 10}, {90, -40});
    engine::RectTransform* to = Rect("To", road, {1, 0.5f}, {10, 10}, {-170, -40});
    engine::RectTransform* target = Rect("Target", road, {1, 0.5f}, {200, 200}, {-100, 10});
    travel->targetIcon = Picture(target, "");
    travel->targetIcon->preserveAspect = true;
    engine::RectTransform* walker = Rect("Walker", road, {0, 0.5f}, {150, 150}, {90, -40});
    Picture(walker, "map/travel_walker")->raycastTarget = false;
    // `y` is the distance of the row's centre below the window's top. Rows of 90 placed 120 apart
    // leave 30 between them, and the last one ends at 945, above the hint.
    const auto bar = [&](const std::string& name, const std::string& icon, float y) {
        engine::RectTransform* row = Rect(name, window, {0.5f, 1}, {800, 90}, {0, -y});
        Picture(Rect("Icon", row, {0, 0.5f}, {80, 80}, {40, 0}), icon)->raycastTarget = false;
        engine::RectTransform* track = Rect("Track", row, {1, 0.5f}, {690, 56}, {-345, 0});
        Picture(track, "ui/bar_background", true)->raycastTarget = false;
        engine::Image* fill = Picture(Fill("Fill", track, 4, 4, 4, 4), "ui/bar_fill", false, colors::Healthy);
        // A filled image shows its share by cutting the picture, so the bar's rect keeps its size
        // whatever the value.
        fill->type = engine::Image::Type::Filled;
        fill->fillMethod = engine::Image::FillMethod::Horizontal;
        fill->raycastTarget = false;
        return fill;
    };
    travel->energyFillImage = bar("Energy", "ui/icon_energy", 660);
    travel->healthFillImage = bar("Health", "ui/icon_health", 780);
    travel->hungerFillImage = bar("Food", "ui/icon_food", 900);
    ShadowLabel(Rect("Hint", window, {0.5f, 0}, {800, 60}, {0, 70}), "The road drains your energy and food", type::Small,
                TextAnchor::MiddleCenter, colors::Parchment);
    travel->panel = body->gameObject();
    travel->openPanelTarget = window;
    travel->startAnimPos = start;
    travel->ui_background = fade;
    travel->playerMoveTarget = walker;
    travel->startMoveTarget = from;
    travel->endMoveTarget = to;
    travel->animSpeed = 4;
    travel->animSpeedPlayerOnPanel = 0.3f;
    // Hides the body alone. The root stays active, so the component can still be called to open
    // the panel.
    body->gameObject()->SetActive(false);
    return travel;
}

}  // namespace game
