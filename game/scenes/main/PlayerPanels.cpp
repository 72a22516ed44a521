/*
 * Builds two survivor windows, one offering ways back after death and one showing the worn gear,
 * level and combat numbers. Each builder makes its own canvas and adds the controlling component
 * early, because the button handlers capture it. The window follows, and then the component
 * receives the parts it updates or animates. Both return that component, through which the caller
 * reaches the panel.
 */
#include "game/scenes/main/PlayerPanels.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/frame/UI_background.h"
#include "game/player/DeathPanel_UI.h"
#include "game/player/PlayerStatsDetails_UI.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using engine::TextAnchor;
using namespace ui;

// The details stand over the HUD (1). Death comes next at 60, so it covers the details if both are
// open, and a level-up at 70 covers both.
constexpr int kDetailsSortingOrder = 55;
constexpr int kDeathSortingOrder = 60;

// Returns the fading component, not the image, since that is what the death panel keeps. The
// component needs its image assigned, because it acts on a picture it does not create.
UI_background* FadingDim(engine::Transform* parent) {
    engine::Image* dim = DimBackground(parent);
    auto* background = dim->gameObject()->AddComponent<UI_background>();
    background->image = dim;
    return background;
}

// One number of the details panel: its icon, caption and value.
engine::Text* StatLine(engine::Transform* parent, const std::string& name, const std::string& icon,
                       const std::string& caption, float top) {
    // `top` is the distance down to the row's centre. With rows 104 high, the values 52, 176 and
    // 300 put the first flush with the parent's top and leave 20 between rows; the last ends at
    // 352 of the 400 available.
    engine::RectTransform* row = Rect(name, parent, {0, 1}, {440, 104}, {220, -top});
    Picture(row, "ui/slot", true);
    Picture(Rect("Icon", row, {0, 0.5f}, {80, 80}, {56, 0}), icon)->raycastTarget = false;
    ShadowLabel(Rect("Caption", row, {0, 0.5f}, {210, 60}, {210, 0}), caption, type::Small, TextAnchor::MiddleLeft,
                colors::Parchment, true);
    // Just the value is returned, because the icon and caption stay fixed. It is aligned right, so
    // numbers of different length end at the same place.
    return ShadowLabel(Rect("Value", row, {1, 0.5f}, {140, 70}, {-80, 0}), "0", type::Number, TextAnchor::MiddleRight,
                       colors::Amber, true);
}

}  // namespace

DeathPanel_UI* BuildDeathPanel() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("DeathPanel");
    ScreenCanvas(root, kDeathSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    auto* panel = root->AddComponent<DeathPanel_UI>();
    // Holds the dimming and the window apart from the root, so hiding this object leaves
    // DeathPanel_UI on the root active.
    engine::RectTransform* main = Fill("Main", root->transform());
    // Built before the window so that it lies behind it.
    UI_background* dim = FadingDim(main);
    engine::RectTransform* window = Window("Window", main, {0.5f, 0.5f}, {900, 1180}, {0, -60});
    TitleRibbon(window, "YOU DIED");
    Picture(Rect("Skull", window, {0.5f, 1}, {230, 230}, {0, -210}), "ui/skull");
    // The insets run left, bottom, right, top, so this text is 1180 - 700 - 340 = 140 high and
    // starts 340 below the window's top. The two lines after it are 40 high and start at 500 and
    // 550.
    ShadowLabel(Fill("Text", window, 80, 700, 80, 340), "Hunger and exhaustion took their toll. Get back on your feet:",
                type::Body, TextAnchor::MiddleCenter, colors::Cream);
    engine::Text* first = ShadowLabel(Fill("FirstInfo", window, 80, 640, 80, 500), "You fell on the expedition.",
                                      type::Small, TextAnchor::MiddleCenter, colors::Parchment);
    engine::Text* second = ShadowLabel(Fill("SecondInfo", window, 80, 590, 80, 550), "What you carried may be lost.",
                                       type::Small, TextAnchor::MiddleCenter, colors::Parchment);

    // The three buttons are 140 high and 170 apart, which leaves 30 between them. The "-10%" is
    // plain label text, not connected here to what the handler charges, so the two must be kept in
    // step by hand. Unlike the other two buttons, this one is not passed to the panel.
    engine::Button* respawn = RaisedButton("RespawnButton", window, {0.5f, 0}, {680, 140}, {0, 500}, "Respawn  -10%",
                                           ButtonStyle::Action, [panel] {
                                               panel->PlayClickAudio();
                                               panel->OnNormalRespawnClick();
                                           }, "ui/coin");
    engine::Button* premium = RaisedButton("PremiumReviveButton", window, {0.5f, 0}, {680, 140}, {0, 330}, "Revive",
                                           ButtonStyle::Premium, [panel] {
                                               panel->PlayClickAudio();
                                               panel->OnPremiumRespawnClick();
                                           }, "ui/gem");
    // A child of the revive button, so the price appears and disappears with it.
    engine::RectTransform* price = Rect("Price", premium->transform(), {1, 0.5f}, {150, 70}, {-110, 7});
    Picture(price, "ui/pill", true);
    // The number is a starting text; the label is handed over as revivePriceHolder so that the
    // panel can set the price.
    engine::Text* priceText = ShadowLabel(Fill("Value", price, 8, 2, 8, 0), "50", type::Small + 4, TextAnchor::MiddleCenter,
                                          colors::Teal, true);
    engine::Button* ad = RaisedButton("AdReviveButton", window, {0.5f, 0}, {680, 140}, {0, 160}, "Free revive",
                                      ButtonStyle::Neutral, [panel] {
                                          panel->PlayClickAudio();
                                          panel->OnAdRespawnClick();
                                      }, "ui/ad_video");
    engine::RectTransform* countdown = Rect("Countdown", window, {0.5f, 0}, {560, 60}, {0, 70});
    Picture(countdown, "ui/pill", true);
    Picture(Rect("Clock", countdown, {0, 0.5f}, {56, 56}, {30, 0}), "ui/clock_face")->raycastTarget = false;
    engine::Text* countdownText = ShadowLabel(Fill("Value", countdown, 60, 2, 14, 0), "23:59:59", type::Small,
                                              TextAnchor::MiddleCenter, colors::Cream, true);

    // From here the panel gets what it switches, fills in or animates. The fixed title, skull and
    // main text are left out.
    panel->mainPanel = main->gameObject();
    panel->adReviveButton = ad;
    panel->premiumReviveButton = premium;
    panel->revivePriceHolder = priceText;
    panel->resetInValueText = countdownText;
    panel->firstInfo = first;
    panel->secondInfo = second;
    panel->targetOpenAnim = window;
    panel->fadeOutBackground = dim;
    (void)respawn;
    return panel;
}

// The window has two columns: the stage spans 40 to 420 of its 960 width, the level and numbers
// 480 to 920, which gives equal margins of 40.
PlayerStatsDetails_UI* BuildPlayerStatsDetails() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("PlayerStatsDetails");
    engine::Canvas* canvas = ScreenCanvas(root, kDetailsSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    auto* details = root->AddComponent<PlayerStatsDetails_UI>();
    DimBackground(root->transform());
    engine::RectTransform* window = Window("Window", root->transform(), {0.5f, 0.5f}, {960, 1240}, {0, -40});
    TitleRibbon(window, "SURVIVOR");
    CloseButton(window, [details] { details->ClosePanel(); });

    // The survivor in the armour worn, on a lit stage.
    engine::RectTransform* stage = Rect("Stage", window, {0, 1}, {380, 640}, {230, -470});
    Picture(stage, "ui/slot", true);
    Picture(Rect("Shadow", stage, {0.5f, 0}, {240, 60}, {0, 150}), "effects/shadow")->raycastTarget = false;
    engine::RectTransform* figure = Rect("Survivor", stage, {0.5f, 0}, {300, 520}, {0, 166});
    // With the pivot at the bottom, the y of 166 is where the feet stand, and the 2.1 scale below
    // grows the figure upward from there. Around a middle pivot, the lower edge of the 520-high
    // rect would sink by 520 * 1.1 / 2 = 286.
    figure->setPivot({0.5f, 0});
    auto* skeleton = figure->gameObject()->AddComponent<engine::SkeletonGraphic>();
    skeleton->skeletonDataAsset = "survivor";
    skeleton->startingAnimation = "idle/idle";
    skeleton->loop = true;
    skeleton->raycastTarget = false;
    figure->setLocalScale({2.1f, 2.1f, 1});
    // The weapon in hand lies at the survivor's feet.
    engine::Image* revolver = Picture(Rect("Revolver", stage, {0.5f, 0}, {183, 100}, {0, 66}), "characters/items/revolver");
    // All four weapons share one spot, 16 to 116 above the stage's foot and so below the
    // survivor's feet. They are 100 high and differ in width, and no more than one should be
    // visible at a time.
    engine::Image* shotgun = Picture(Rect("Shotgun", stage, {0.5f, 0}, {250, 100}, {0, 66}), "characters/items/shotgun");
    engine::Image* ak47 = Picture(Rect("Ak47", stage, {0.5f, 0}, {250, 100}, {0, 66}), "characters/items/ak47");
    engine::Image* machete = Picture(Rect("Machete", stage, {0.5f, 0}, {216, 100}, {0, 66}), "characters/items/machete");

    // Level and experience.
    engine::Text* level = ShadowLabel(Rect("Level", window, {1, 1}, {440, 80}, {-260, -200}), "Level 1", type::Heading,
                                      TextAnchor::MiddleLeft, colors::Cream, true);
    engine::RectTransform* bar = Rect("ExperienceBar", window, {1, 1}, {440, 50}, {-260, -270});
    Picture(bar, "ui/bar_background", true);
    engine::Image* fill = Picture(Fill("Fill", bar, 4, 4, 4, 4), "ui/bar_fill", true, colors::Amber);
    // Cut by share like the HUD's bars, so progress is set as a fraction and the rect keeps its
    // size.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    ShadowLabel(Rect("Caption", window, {1, 1}, {440, 40}, {-260, -320}), "EXPERIENCE", 26, TextAnchor::MiddleLeft,
                colors::Parchment, true);

    engine::RectTransform* stats = Rect("Stats", window, {1, 1}, {440, 400}, {-260, -560});
    engine::Text* gun = StatLine(stats, "Damage", "ui/icon_damage", "DAMAGE", 52);
    engine::Text* armor = StatLine(stats, "Armor", "ui/icon_armor", "ARMOUR", 176);
    engine::Text* strength = StatLine(stats, "Strength", "items/fist", "STRENGTH", 300);

    RaisedButton("PreparednessInfo", window, {0.5f, 0}, {700, 130}, {0, 150}, "Preparedness?",
                 ButtonStyle::Neutral, [details] { details->OnPreppardnesInfoClick(); }, "ui/icon_preparedness");
#if defined(HOLDOUT_DEV_TOOLS) && HOLDOUT_DEV_TOOLS
    // Compiled in when HOLDOUT_DEV_TOOLS is defined and not zero; other builds contain neither the
    // button nor this call to AddExpCheat.
    RaisedButton("AddExpCheat", window, {1, 0}, {300, 96}, {-190, 300}, "+1000 XP", ButtonStyle::Premium,
                 [details] { details->AddExpCheat(); });
#endif

    details->myCanvas = canvas;
    details->skeletonGraphic = skeleton;
    details->progressExpBar = fill;
    details->lvlText = level;
    details->revolver = revolver;
    details->shotgun = shotgun;
    details->ak47 = ak47;
    details->machete = machete;
    details->gunValue = gun;
    details->armorValue = armor;
    details->strengthValue = strength;
    details->animTargetOpen = window;
    // Comes after the four weapon fields are assigned, since it works through them. The pictures
    // are built visible, and without this call they would lie on top of one another.
    details->HideAllWeapons();
    return details;
}

}  // namespace game
