/*
 * Builds the canvas laid over the shelter and the templates of what stands on it: the room
 * overlay, the creator overlay and the collect bubble. The builders lay out widgets, store
 * references to them in the overlay's component and route clicks to that component, so the layout
 * here and the component's fields have to change together. Templates are tied together by name:
 * the tower layer holds the names of the two overlays, and the room overlay holds the bubble's.
 * Sizes are in canvas units, 60 to one world unit.
 */
#include "game/scenes/main/ShelterOverlays.h"

#include <string>

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/main/ShelterLayout.h"
#include "game/scenes/main/ShelterSceneArt.h"
#include "game/scenes/main/ShelterUiParts.h"
#include "game/shelter/CollectItem_UI.h"
#include "game/shelter/ShelterCreator_UI.h"
#include "game/shelter/ShelterObject_UI.h"
#include "game/shelter/SheltersTower_UI.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vector2;
using namespace ui;

// Overlays stand over the room's centre (world x 0); the room box lies 1.3 units to the right.
constexpr float kBoxX = shelter::InteriorX * 60;
// One room position at 60 canvas units per world unit: 18 units across give 1080, and 7 units of
// height give 420.
constexpr Vector2 kOverlaySize{1080, 420};
// Turns a size counted at 100 canvas units per world unit into the overlay's 60, a factor of 0.6.
constexpr float kWorldToNativeSize = 60.0f / 100.0f;

// A group holds one face of an overlay, so that the whole face can be shown or hidden through a
// single object.
engine::RectTransform* Group(const std::string& name, engine::Transform* parent) { return Fill(name, parent); }

// The gem and advertisement skip buttons of a build or upgrade.
void SkipButtons(engine::Transform* plate, ShelterObject_UI* overlay, bool upgrade, engine::Ref<engine::Text>& price,
                 engine::Ref<engine::Text>& adTime) {
    // Build and upgrade share this layout but call different methods of the overlay. The flag is
    // captured by value because the click comes long after this function has returned. The buttons
    // are 230 wide and centred at -128 and 128, which leaves a gap of 26 between them.
    engine::Button* gems = RaisedButton(upgrade ? "SkipUpgradeGems" : "SkipBuildGems", plate, {0.5f, 0}, {230, 104},
                                        {-128, 66}, "0", ButtonStyle::Premium,
                                        [overlay, upgrade] { upgrade ? overlay->SkipUpgrade() : overlay->SpeedUpForMoney(); },
                                        "ui/gem");
    // The price and adTime parameters are references to the overlay's own fields, so this
    // assignment gives the overlay the caption to write to. The build and upgrade faces pass
    // different fields and never share a label.
    price = ButtonCaption(gems);
    engine::Button* ad = RaisedButton(upgrade ? "SkipUpgradeAd" : "SkipBuildAd", plate, {0.5f, 0}, {230, 104}, {128, 66},
                                      "15m", ButtonStyle::Neutral,
                                      [overlay, upgrade] { upgrade ? overlay->SkipUpgradeRewardAd() : overlay->SpeedUpForAd(); },
                                      "shelter/ui/ad_play");
    adTime = ButtonCaption(ad);
}

// A plate with the room's name, a progress bar with its countdown and the two skip buttons.
engine::GameObject* ProgressGroup(engine::Transform* root, ShelterObject_UI* overlay, bool upgrade) {
    // Called once for each of the two faces. The flag picks the object names, the caption, the
    // bar's colour and the set of overlay fields that is filled in.
    engine::RectTransform* group = Group(upgrade ? "WhenUpgrade" : "WhenBuild", root);
    engine::RectTransform* plate = Rect("Plate", group, {0.5f, 0.5f}, {600, 300}, {kBoxX, -6});
    // Decoration only: a drag that starts on it still scrolls the shelter.
    Picture(plate, "ui/panel", true, engine::Color{1, 1, 1, 0.94f})->raycastTarget = false;
    // The title starts empty because the template does not know which room it will stand over.
    engine::Text* title = ShadowLabel(Rect("Title", plate, {0.5f, 1}, {560, 60}, {0, -40}), "", type::Heading,
                                      TextAnchor::MiddleCenter, colors::Cream, true);
    shelter::FitToWidth(title);
    engine::Text* caption = ShadowLabel(Rect("Caption", plate, {0.5f, 1}, {560, 40}, {0, -86}),
                                        upgrade ? "UPGRADING" : "UNDER CONSTRUCTION", type::Small, TextAnchor::MiddleCenter,
                                        colors::Amber, true);
    (void)caption;
    engine::RectTransform* bar = Rect("Bar", plate, {0.5f, 1}, {520, 48}, {0, -140});
    Picture(bar, "ui/bar_background", true);
    // The left inset of 36 clears the clock, which is 60 wide and centred 6 left of the bar's
    // edge, so it reaches 24 into the bar.
    engine::RectTransform* fillRect = Fill("Fill", bar, 36, 5, 5, 5);
    engine::Image* fill = Picture(fillRect, "ui/bar_fill", false, upgrade ? colors::Teal : colors::Amber);
    // A filled image shows the share of its picture given by fillAmount, from 0 to 1, so progress
    // needs no change to the rectangle. At 0 the bar starts empty.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    Picture(Rect("Clock", bar, {0, 0.5f}, {60, 60}, {-6, 0}), "shelter/ui/clock");
    engine::Text* time = ShadowLabel(Fill("Time", bar, 40, 0, 0, 0), "00:00", type::Body, TextAnchor::MiddleCenter,
                                     engine::Color::white(), true);
    if (upgrade) {
        overlay->upgradeTitleHolder = title;
        overlay->fillUpgradeProgress = fill;
        overlay->upgradeTimeHolder = time;
        SkipButtons(plate, overlay, true, overlay->speedUpUpgradePriceHolder, overlay->speedUpUpgradeAdTimeHolder);
    } else {
        overlay->buildTitleHolder = title;
        overlay->fillBuildProgress = fill;
        overlay->buildTimeHolder = time;
        SkipButtons(plate, overlay, false, overlay->speedUpPriceHolder, overlay->speedUpAdTimeHolder);
        // Only the build face hands over its plate. It is the parent of the title and the bar as
        // well as of the skip buttons, so switching it off hides them all.
        overlay->skipBuilElementParent = plate->gameObject();
    }
    return group->gameObject();
}

// The idle face: the room's name plate with its level.
engine::GameObject* IdleGroup(engine::Transform* root, ShelterObject_UI* overlay) {
    engine::RectTransform* group = Group("AfterBuild", root);
    // The plate is centred at x -142 and 360 wide, so it runs from -322 to 38 and stays in the
    // left part of the room box.
    engine::RectTransform* plate = Rect("NamePlate", group, {0.5f, 1}, {360, 64}, {kBoxX - 220, -66});
    Picture(plate, "ui/pill", true, engine::Color{1, 1, 1, 0.92f})->raycastTarget = false;
    // The right inset of 70 keeps a long name clear of the level star, which begins 68 units in
    // from the plate's right edge.
    engine::Text* name = ShadowLabel(Fill("Name", plate, 24, 4, 70, 0), "", type::Small, TextAnchor::MiddleLeft, colors::Cream, true);
    shelter::FitToWidth(name);
    engine::RectTransform* star = Rect("Level", plate, {1, 0.5f}, {76, 76}, {-30, 0});
    // Like the plate, the star lets pointer input through to whatever lies below it.
    Picture(star, "shelter/ui/level_star")->raycastTarget = false;
    engine::Text* level = ShadowLabel(Fill("Value", star, 0, 0, 0, 4), "1", type::Small, TextAnchor::MiddleCenter,
                                      colors::Ink, true);
    // This component copies the room's name and level into the two labels on later frames. Until
    // the overlay has a room, they keep the empty name and the level 1 set here.
    auto* follow = plate->gameObject()->AddComponent<RoomNamePlate>();
    follow->overlay = overlay;
    follow->nameLabel = name;
    follow->levelLabel = level;
    return group->gameObject();
}

// The strip is filled while the game runs. This function supplies the container, its event trigger
// and the hidden badge with the plus sign.
engine::GameObject* CollectGroup(engine::Transform* root, ShelterObject_UI* overlay) {
    engine::RectTransform* group = Group("WhenCollect", root);
    // Along the top of the room, right of its name plate.
    engine::RectTransform* strip = Rect("Strip", group, {0.5f, 1}, {560, 190}, {kBoxX + 130, -112});
    auto* layout = strip->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 12;
    layout->childAlignment = TextAnchor::MiddleRight;
    // The layout only positions its children and leaves their sizes alone, so a bubble keeps its
    // 150 by 186. Three bubbles with spacing 12 take 474 of the strip's 560; a fourth would need
    // 636.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    overlay->collectItemsHolder = strip;
    // The trigger sits on the strip itself and is handed over without entries, so the handlers
    // have to be added through the overlay.
    overlay->collectEventTrigger = strip->gameObject()->AddComponent<engine::EventTrigger>();
    engine::RectTransform* more = Rect("More", strip, {0.5f, 0.5f}, {84, 84});
    Picture(more, "shelter/ui/more_badge");
    ShadowLabel(Fill("Plus", more, 0, 6, 0, 0), "+", type::Heading, TextAnchor::MiddleCenter, engine::Color::white(), true);
    // The badge is a child of the same strip as the bubbles, so it takes a place in the row when
    // it is shown.
    more->gameObject()->SetActive(false);
    overlay->othersCollectItemsInfo = more->gameObject();
    return group->gameObject();
}

// The component is added before the groups, because they store widgets in its fields and their
// buttons keep a pointer to it.
engine::GameObject* BuildRoomOverlay(engine::Transform* parent) {
    engine::RectTransform* root = Rect("RoomOverlay", parent, {0.5f, 0.5f}, kOverlaySize);
    auto* overlay = root->gameObject()->AddComponent<ShelterObject_UI>();
    // This has to equal the name under which the bubble template is registered below.
    overlay->collectItemPrefab = "ui/collect_item";
    overlay->elementsWhenBuild = ProgressGroup(root, overlay, false);
    overlay->elementsWhenUpgrade = ProgressGroup(root, overlay, true);
    overlay->elementsAfterBuild = IdleGroup(root, overlay);
    overlay->elementsWhenCollect = CollectGroup(root, overlay);
    // The four groups lie over the same area. A new overlay therefore starts with the idle face
    // alone, and the other three wait until they are switched on.
    overlay->elementsWhenBuild->SetActive(false);
    overlay->elementsWhenUpgrade->SetActive(false);
    overlay->elementsWhenCollect->SetActive(false);
    return root->gameObject();
}

// Several parts share one place as alternatives: the two backgrounds, the icon and the text
// without icon, the repair and gym badges, and the progress bar and the ready text. Here only the
// second background is hidden; the choice between the others is left to the bubble component.
engine::GameObject* BuildCollectBubble(engine::Transform* parent) {
    engine::RectTransform* root = Rect("CollectItem", parent, {0.5f, 0.5f}, {150, 186});
    auto* bubble = root->gameObject()->AddComponent<CollectItem_UI>();
    // The background takes the upper 168 of the 186 units. The bar fills the lowest 34, so it
    // overlaps the bubble's bottom edge by 16.
    engine::RectTransform* normal = Rect("Normal", root, {0.5f, 1}, {150, 168}, {0, -84});
    Picture(normal, "shelter/ui/bubble");
    engine::RectTransform* disassemble = Rect("Disassemble", root, {0.5f, 1}, {150, 168}, {0, -84});
    Picture(disassemble, "shelter/ui/bubble", false, engine::Color::FromRgba8(170, 200, 255));
    disassemble->gameObject()->SetActive(false);
    bubble->normalBackground = normal->gameObject();
    bubble->disassembleBackground = disassemble->gameObject();
    engine::RectTransform* iconRect = Rect("Icon", root, {0.5f, 1}, {92, 92}, {0, -72});
    bubble->icon = Picture(iconRect, "");
    // Item pictures differ in shape, so the icon is fitted into its 92 by 92 square without
    // stretching.
    bubble->icon->preserveAspect = true;
    bubble->iconRectTransform = iconRect;
    bubble->textNoIcon = Label(Rect("Name", root, {0.5f, 1}, {120, 90}, {0, -72}), "", type::Small - 6,
                               TextAnchor::MiddleCenter, colors::Ink);
    bubble->textNoIcon->fontStyle = engine::FontStyle::Bold;
    bubble->repairIcon = Picture(Rect("Repair", root, {1, 1}, {56, 56}, {-24, -24}), "ui/badge_repair");
    bubble->gymIcon = Picture(Rect("Gym", root, {1, 1}, {56, 56}, {-24, -24}), "shelter/ui/level_star");
    engine::RectTransform* bar = Rect("Bar", root, {0.5f, 0}, {146, 34}, {0, 17});
    bubble->backgroundImage = Picture(bar, "ui/bar_background", true);
    engine::Image* fill = Picture(Fill("Fill", bar, 3, 3, 3, 3), "ui/bar_fill", false, colors::Healthy);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    bubble->progressImage_craft = fill;
    bubble->prorgessText = ShadowLabel(Fill("Time", bar), "00:00", type::Small - 6, TextAnchor::MiddleCenter,
                                       engine::Color::white(), true);
    bubble->readyToCollectText = ShadowLabel(Rect("Ready", root, {0.5f, 0}, {160, 40}, {0, 18}), "READY!", type::Small,
                                             TextAnchor::MiddleCenter, colors::Amber, true);
    // A fully transparent panel catches the taps. It is created last and so lies over the other
    // parts, and a tap anywhere on the bubble reaches the button.
    auto* hit = Panel(Fill("Tap", root), engine::Color{0, 0, 0, 0});
    hit->raycastTarget = true;
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = hit;
    // The raw pointer is good for as long as the button is, since both components belong to the
    // same object.
    button->onClick.AddListener([bubble] { bubble->Collect(); });
    bubble->button = button;
    return root->gameObject();
}

// The overlay of a free build position has two faces: one offers to build a room, the other asks
// for payment to clear an obstacle. The template starts on the build face.
engine::GameObject* BuildCreatorOverlay(engine::Transform* parent) {
    engine::RectTransform* root = Rect("CreatorOverlay", parent, {0.5f, 0.5f}, kOverlaySize);
    auto* creator = root->gameObject()->AddComponent<ShelterCreator_UI>();

    engine::RectTransform* build = Group("BuildPanel", root);
    engine::RectTransform* plus = Rect("Plus", build, {0.5f, 0.5f}, {190, 190}, {kBoxX, 40});
    Picture(plus, "ui/button_round", false, colors::Amber);
    Picture(Rect("Icon", plus, {0.5f, 0.5f}, {100, 100}, {0, 6}), "shelter/ui/plus");
    auto* plusButton = plus->gameObject()->AddComponent<engine::Button>();
    plusButton->targetGraphic = plus->gameObject()->GetComponent<engine::Image>();
    // The round plus and the wide button below it do the same thing, which gives the player a
    // larger target.
    plusButton->onClick.AddListener([creator] { creator->OnBuyClick(); });
    shelter::FitCaption(RaisedButton("BuildButton", build, {0.5f, 0.5f}, {470, 110}, {kBoxX, -110}, "BUILD ROOM",
                                     ButtonStyle::Action, [creator] { creator->OnBuyClick(); }, "shelter/ui/hammer"));
    creator->buidlPanel = build->gameObject();

    engine::RectTransform* remove = Group("RemoveObstaclePanel", root);
    // The panel shows the obstacle at its native size, which counts 100 canvas units per world
    // unit; the overlays count 60, so the picture is scaled to cover the build position exactly.
    engine::RectTransform* picture = Rect("Obstacle", remove, {0.5f, 0.5f}, {852, 420}, {kBoxX, 0});
    // A picture covering the room box is 1420 by 700 at native size. Scaled by 0.6 it becomes 852
    // by 420, which is 14.2 by 7 world units at 60 each.
    picture->setLocalScale({kWorldToNativeSize, kWorldToNativeSize, 1});
    creator->obstacleImage = Picture(picture, "");
    // The picture is only a backdrop, so it must not take input meant for the shelter.
    creator->obstacleImage->raycastTarget = false;
    engine::RectTransform* plate = Rect("Plate", remove, {0.5f, 0.5f}, {620, 230}, {kBoxX, -20});
    Picture(plate, "ui/panel", true, engine::Color{1, 1, 1, 0.94f});
    Picture(Rect("Pickaxe", plate, {0, 1}, {76, 76}, {60, -52}), "shelter/ui/pickaxe");
    shelter::FitToWidth(ShadowLabel(Rect("Title", plate, {0.5f, 1}, {440, 60}, {30, -52}), "CLEAR THE WAY", type::Heading,
                                    TextAnchor::MiddleLeft, colors::Cream, true));
    // The two buttons are two ways to pay for the same clearing, coins through
    // DestroyObstacleNormal and gems through DestroyObstaclePremium. The zeros stand in the
    // captions until the creator writes the prices.
    engine::Button* money = RaisedButton("PayMoney", plate, {0.5f, 0}, {250, 104}, {-140, 64}, "0", ButtonStyle::Action,
                                         [creator] { creator->DestroyObstacleNormal(); }, "ui/coin");
    engine::Button* gems = RaisedButton("PayGems", plate, {0.5f, 0}, {250, 104}, {140, 64}, "0", ButtonStyle::Premium,
                                        [creator] { creator->DestroyObstaclePremium(); }, "ui/gem");
    creator->normalPriceHolder = ButtonCaption(money);
    creator->premiumPriceHolder = ButtonCaption(gems);
    creator->removeObstaclePanel = remove->gameObject();
    remove->gameObject()->SetActive(false);
    return root->gameObject();
}

}  // namespace

// Has to run before one of these names is instantiated. A renamed template must also be renamed
// where it is used, in BuildRoomOverlay or BuildShelterOverlays.
void RegisterShelterOverlayTemplates() {
    engine::Templates::Register("ui/room_overlay", BuildRoomOverlay);
    engine::Templates::Register("ui/collect_item", BuildCollectBubble);
    engine::Templates::Register("ui/shelter_creator", BuildCreatorOverlay);
}

// Creates only the empty layer. The overlays come later, when SheltersTower_UI instantiates the
// two templates named here.
void BuildShelterOverlays() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("ShelterTowerUI");
    // The rooms' names, plates and bubbles belong to the world: every screen, the survivor's bars
    // included, lies over them.
    ScreenCanvas(root, 0);
    // Without a raycaster the canvas would receive no pointer input, and the buttons and bubbles
    // on it would not react.
    root->AddComponent<engine::GraphicRaycaster>();
    auto* layer = root->AddComponent<SheltersTower_UI>();
    layer->shelterCreatorUiPrefab = "ui/shelter_creator";
    layer->shelterObjectUiPrefab = "ui/room_overlay";
}

}  // namespace game
