/*
 * Assembles the HUD canvas in code and connects it to Player_UI, which reacts to the buttons and
 * owns the references to what changes during play. The component is added first because the button
 * handlers capture its pointer; its fields are filled at the end, once the parts exist. Small
 * helpers build the repeated pieces and return the objects that need wiring. The avatar, bars,
 * currency and settings sit under a rect that follows the safe area, while the bottom bar and the
 * pack buttons hang directly on the root.
 */
#include "game/scenes/main/HudBuilder.h"

#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/frame/SafeAreaHelper.h"
#include "game/player/Currency_UI.h"
#include "game/player/Player_UI.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using engine::TextAnchor;
using namespace ui;

// Low on purpose: the details, death and level-up panels (55, 60, 70) and the fly-ins (80) all
// have to be drawn over the HUD.
constexpr int kHudSortingOrder = 1;
// Both colours are translucent. The gain is pale and lies under the fill, so just the part beyond
// the fill shows; the loss is dark and lies over the fill, shading the part about to go.
constexpr engine::Color kGainColor = engine::Color::FromRgba8(255, 244, 196, 150);
constexpr engine::Color kLossColor = engine::Color::FromRgba8(120, 14, 10, 210);

// A horizontal fill over a bar's well.
engine::Image* BarFill(engine::Transform* bar, const std::string& name, engine::Color color) {
    // Inset by 4 on each side, which leaves the well's rim visible: 404 by 42 inside a well of 412
    // by 50. The fill and its overlays share this rect, so equal shares end at the same point.
    engine::Image* fill = Picture(Fill(name, bar, 4, 4, 4, 4), "ui/bar_fill", true, color);
    // A filled image is cut to a share of its width and is not resized, so the rounded picture
    // keeps its shape at low values.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    return fill;
}

// The parts of one bar that BuildHud passes on to Player_UI. The pointers own nothing, and
// losePredict stays null for a bar built without the loss overlay, so check it before use.
struct StatBar {
    engine::GameObject* row = nullptr;
    engine::Image* fill = nullptr;
    engine::Image* predict = nullptr;
    engine::Image* losePredict = nullptr;
    engine::Text* actual = nullptr;
    engine::Text* max = nullptr;
    engine::GameObject* arrow = nullptr;
};

// One stat: its icon, the bar with the predict overlays under (gains) and over (losses) the fill,
// and "actual / max".
StatBar MakeStatBar(engine::Transform* parent, const std::string& name, const std::string& icon, float top,
                    bool withLoss) {
    StatBar bar;
    // `top` is the distance from the parent's top edge down to the row's centre, hence the minus.
    // In x, 250 is half the row's width and the other 250 is where its left edge lands, 15 clear
    // of the avatar, which ends at 130 + 105 = 235.
    engine::RectTransform* row = Rect(name, parent, {0, 1}, {500, 64}, {250 + 250, -top});
    bar.row = row->gameObject();
    Picture(Rect("Icon", row, {0, 0.5f}, {72, 72}, {36, 0}), icon)->raycastTarget = false;
    // 206 is half the well's width, so the well begins at 84, just past the icon that covers 0 to
    // 72, and ends at 496 inside the 500-wide row.
    engine::RectTransform* well = Rect("Bar", row, {0, 0.5f}, {412, 50}, {84 + 206, 0});
    Picture(well, "ui/bar_background", true)->raycastTarget = false;
    // Creation order is drawing order here: gain, fill, loss. With the fill at 0.5 and the gain at
    // 0.7, the pale strip shows between the two; built after the fill, it would wash over the
    // whole value instead.
    bar.predict = BarFill(well, "Predict", kGainColor);
    bar.fill = BarFill(well, "Fill", engine::Color::white());
    if (withLoss) {
        bar.losePredict = BarFill(well, "LosePredict", kLossColor);
        bar.losePredict->fillOrigin = 1;  // the share that would be empty, from the right
    }
    // A highlight 16 high near the top of the well (50 less 28 below and 6 above). It comes after
    // the fills so that it lies on them, and before the numbers so that it does not veil them.
    Picture(Fill("Shine", well, 8, 28, 8, 6), "ui/pill", true, engine::Color::white().WithAlpha(0.18f))->raycastTarget = false;
    engine::RectTransform* numbers = Fill("Numbers", well, 12, 0, 14, 0);
    // Three separate labels let either number change alone. The actual value is aligned right and
    // ends at -14, the maximum is aligned left and starts at 14, so both stay tight against the
    // slash whether they have one digit or three.
    bar.actual = ShadowLabel(Rect("Actual", numbers, {0.5f, 0.5f}, {160, 50}, {-94, 0}), "100", type::Small,
                             TextAnchor::MiddleRight, colors::Cream, true);
    ShadowLabel(Rect("Slash", numbers, {0.5f, 0.5f}, {30, 50}, {0, 0}), "/", type::Small, TextAnchor::MiddleCenter,
                colors::Parchment, true);
    bar.max = ShadowLabel(Rect("Max", numbers, {0.5f, 0.5f}, {160, 50}, {94, 0}), "100", type::Small,
                          TextAnchor::MiddleLeft, colors::Parchment, true);
    // Centred 50 past the row's right end and 90 wide, so it starts 5 clear of the row.
    engine::RectTransform* arrow = Rect("TutorialArrow", row, {1, 0.5f}, {90, 90}, {50, 0});
    Picture(arrow, "ui/tutorial_arrow")->raycastTarget = false;
    // The map button shows the same picture unturned from above; beside a row it needs a quarter
    // turn.
    arrow->setLocalEulerAngles({0, 0, 90});
    bar.arrow = arrow->gameObject();
    bar.arrow->SetActive(false);
    // The overlays start hidden and appear when there is something to predict. The null check is
    // for bars without a loss overlay.
    for (engine::Image* overlay : {bar.predict, bar.losePredict})
        if (overlay) overlay->gameObject()->SetActive(false);
    return bar;
}

// A big round button of the bottom bar with its icon and caption.
engine::Button* RoundButton(engine::Transform* parent, const std::string& name, float x, const std::string& icon,
                            const std::string& caption, std::function<void()> onClick) {
    // `x` counts from the middle of the parent. The four places used are 250 apart, which leaves
    // 54 between buttons of 196, and a y of 150 centres them in the 300-high bar.
    engine::RectTransform* rect = Rect(name, parent, {0.5f, 0}, {196, 196}, {x, 150});
    engine::Image* face = Picture(rect, "ui/button_round");
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    button->onClick.AddListener(std::move(onClick));
    Picture(Rect("Icon", rect, {0.5f, 0.5f}, {118, 118}, {0, 10}), icon)->raycastTarget = false;
    ShadowLabel(Rect("Caption", rect, {0.5f, 0}, {240, 50}, {0, -12}), caption, type::Small, TextAnchor::MiddleCenter,
                colors::Cream, true);
    return button;
}

// Returns the whole button, switched off, and writes its countdown label through `timer`, which is
// not checked and so must point at a real variable. The offer stays out of sight until something
// activates the returned object.
engine::GameObject* PackButton(engine::Transform* parent, const std::string& name, float top, const std::string& caption,
                               engine::Text** timer, std::function<void()> onClick) {
    // The left edge lands at 105 - 85 = 20. The two offers are placed 210 apart, leaving a gap of
    // 20 between rects 190 high.
    engine::RectTransform* rect = Rect(name, parent, {0, 1}, {170, 190}, {105, -top});
    engine::Image* face = Picture(Rect("Face", rect, {0.5f, 1}, {150, 150}, {0, -75}), "ui/button_round");
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    // The button sits on the outer rect, which has no picture of its own, so the round face is
    // named as the graphic that reacts to presses.
    button->targetGraphic = face;
    button->onClick.AddListener(std::move(onClick));
    Picture(Rect("Icon", face->rectTransform(), {0.5f, 0.5f}, {96, 96}, {0, 6}), "ui/icon_package")->raycastTarget = false;
    ShadowLabel(Rect("Caption", rect, {0.5f, 1}, {200, 36}, {0, -18}), caption, 26, TextAnchor::MiddleCenter,
                colors::Amber, true);
    engine::RectTransform* pill = Rect("Timer", rect, {0.5f, 0}, {170, 46}, {0, 20});
    Picture(pill, "ui/pill", true);
    *timer = ShadowLabel(Fill("Text", pill, 8, 2, 8, 0), "00:00:00", 26, TextAnchor::MiddleCenter, colors::Cream, true);
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}

}  // namespace

// Each call creates another PlayerHUD without looking for an existing one, so call it once per
// scene. The returned pointers refer to objects inside that HUD.
HudParts BuildHud() {
    HudParts parts;
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("PlayerHUD");
    engine::Canvas* canvas = ScreenCanvas(root, kHudSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    // Added before its fields are filled, so nothing it does at the moment of being added may
    // depend on them.
    auto* hud = root->AddComponent<Player_UI>();
    hud->myCanvas = canvas;
    engine::Transform* top = Fill("Top", root->transform());
    top->gameObject()->AddComponent<SafeAreaHelper>();  // clear of a tall phone's notch

    // The survivor's avatar opens the details; the level sits on its badge.
    engine::RectTransform* avatar = Rect("Avatar", top, {0, 1}, {210, 210}, {130, -140});
    engine::Image* frame = Picture(avatar, "ui/avatar_frame");
    auto* avatarButton = avatar->gameObject()->AddComponent<engine::Button>();
    avatarButton->targetGraphic = frame;
    // Capturing the raw pointer works because the button is a descendant of the object that
    // carries the component, and the two are destroyed together. The other handlers here rely on
    // the same thing.
    avatarButton->onClick.AddListener([hud] { hud->OpenPlayerDetails(); });
    engine::Image* portrait = Picture(Rect("Portrait", avatar, {0.5f, 0.5f}, {164, 164}, {0, 4}), "ui/avatar_survivor");
    portrait->raycastTarget = false;
    // Centred near the avatar's lower right corner, so it sticks out by 30 to the right and 28
    // below.
    engine::RectTransform* badge = Rect("LevelBadge", avatar, {1, 0}, {92, 92}, {-16, 18});
    Picture(badge, "ui/level_badge")->raycastTarget = false;
    engine::Text* level = ShadowLabel(Fill("Level", badge, 4, 8, 4, 4), "1", type::Small + 4, TextAnchor::MiddleCenter,
                                      engine::Color::white(), true);
    engine::RectTransform* readiness = Rect("Preparedness", top, {0, 1}, {210, 66}, {130, -282});
    Picture(readiness, "ui/pill", true);
    Picture(Rect("Icon", readiness, {0, 0.5f}, {62, 62}, {30, 0}), "ui/icon_preparedness")->raycastTarget = false;
    engine::Text* preparedness = ShadowLabel(Fill("Value", readiness, 64, 2, 14, 0), "100%", type::Small + 4,
                                             TextAnchor::MiddleCenter, colors::Cream, true);

    // Rows 64 high and 76 apart leave gaps of 12. Health alone asks for the loss overlay, so
    // losePredict is null in the other two.
    const StatBar health = MakeStatBar(top, "HealthBar", "ui/icon_health", 70, true);
    const StatBar food = MakeStatBar(top, "HungerBar", "ui/icon_food", 146, false);
    const StatBar energy = MakeStatBar(top, "EnergyBar", "ui/icon_energy", 222, false);

    // Money and gems, and the settings.
    engine::RectTransform* currency = Rect("Currency", top, {1, 1}, {320, 190}, {-180, -110});
    engine::Text* money = Counter("Money", currency, {0.5f, 1}, {300, 80}, {0, -45}, "ui/coin", colors::Amber);
    engine::Text* gems = Counter("Gems", currency, {0.5f, 1}, {300, 80}, {0, -140}, "ui/gem", colors::Teal);
    auto* counters = currency->gameObject()->AddComponent<Currency_UI>();
    counters->moneyHolder = money;
    counters->premiumHolder = gems;
    // One button covers both counters, and its tap goes to Currency_UI, not to Player_UI like the
    // HUD's other buttons.
    auto* currencyButton = currency->gameObject()->AddComponent<engine::Button>();
    currencyButton->onClick.AddListener([counters] { counters->OnCurrencyClick(); });
    // The currency block ends 110 + 95 = 205 below the top and this button begins at 282 - 52 =
    // 230, level with the preparedness pill on the other side.
    engine::RectTransform* settings = Rect("Settings", top, {1, 1}, {104, 104}, {-84, -282});
    engine::Image* gear = Picture(settings, "ui/button_round");
    auto* settingsButton = settings->gameObject()->AddComponent<engine::Button>();
    settingsButton->targetGraphic = gear;
    settingsButton->onClick.AddListener([hud] { hud->OpenSettingsPanel(); });
    Picture(Rect("Icon", settings, {0.5f, 0.5f}, {66, 66}, {0, 4}), "ui/icon_settings")->raycastTarget = false;

    // The bottom bar.
    engine::RectTransform* bottom = Rect("BottomBar", root->transform(), {0.5f, 0}, {1080, 300}, {0, 150});
    // The map stays locked until the second quest group; both buttons go with the map panel.
    engine::RectTransform* mapPanel = Fill("MapPanel", bottom);
    // The open and the locked button occupy the same spot. The locked one is built later and
    // covers the open one while both are active; neither is switched off here, and Player_UI
    // receives both objects.
    engine::Button* map = RoundButton(mapPanel, "Map", -375, "ui/icon_map", "MAP", [hud] { hud->OpenMap(); });
    engine::Button* mapLocked =
        RoundButton(mapPanel, "MapLocked", -375, "ui/icon_map", "MAP", [hud] { hud->OpenMapLocked(); });
    Picture(Rect("Lock", mapLocked->transform(), {1, 1}, {72, 72}, {-30, -30}), "ui/lock")->raycastTarget = false;
    engine::Button* storage =
        RoundButton(bottom, "Storage", -125, "ui/icon_storage", "STORAGE", [hud] { hud->OpenEquipment(); });
    // Calls Player_UI's OnCurrencyClick, a different method from the one of the same name on
    // Currency_UI that the money block uses.
    engine::Button* shop = RoundButton(bottom, "Shop", 125, "ui/icon_shop", "SHOP", [hud] { hud->OnCurrencyClick(); });
    engine::Button* quests = RoundButton(bottom, "Quests", 375, "ui/icon_quests", "QUESTS", [hud] { hud->OpenTaskPanel(); });
    // A child of the open map button, so it cannot show while that button is inactive, even if the
    // arrow itself is switched on.
    engine::RectTransform* mapArrow = Rect("MapTutorialArrow", map->transform(), {0.5f, 1}, {96, 96}, {0, 60});
    Picture(mapArrow, "ui/tutorial_arrow")->raycastTarget = false;
    mapArrow->gameObject()->SetActive(false);

    engine::Text* beginnerTimer = nullptr;
    engine::Text* recoveryTimer = nullptr;
    // Placed on the root after the bottom bar, outside the safe-area rect, so their 430 and 640
    // count from the top of the canvas and do not move with the notch.
    engine::GameObject* beginner = PackButton(root->transform(), "BeginnerPack", 430, "STARTER", &beginnerTimer,
                                              [hud] { hud->OnBeginnerPackClick(); });
    engine::GameObject* recovery = PackButton(root->transform(), "RecoveryPack", 640, "RECOVERY", &recoveryTimer,
                                              [hud] { hud->OnRecoveryPackClick(); });

    hud->healthFillImage = health.fill;
    hud->healthFillImage_predict = health.predict;
    hud->healthFillImage_losePredict = health.losePredict;
    hud->actualhealthText = health.actual;
    hud->maxHealthText = health.max;
    hud->hungerFillImage = food.fill;
    hud->hungerFillImage_predict = food.predict;
    hud->actualHungerText = food.actual;
    hud->maxHungerText = food.max;
    // The tutorial gets the whole row, icon and numbers included, not just the bar.
    hud->hungerBar_Tuttorial = food.row;
    hud->hungerBarArrow = food.arrow;
    hud->energyFillImage = energy.fill;
    hud->energyFillImage_predict = energy.predict;
    hud->actualEnergyText = energy.actual;
    hud->maxEnergyText = energy.max;
    // This field and energyBar_Tuttorial hold the same row, so hiding it through one hides it for
    // the other too.
    hud->energyBarElement = energy.row;
    hud->energyBar_Tuttorial = energy.row;
    hud->energyBarArrow = energy.arrow;
    hud->preparednessText = preparedness;
    hud->levelText = level;
    hud->animTargetImage = portrait;
    hud->mapPanel = mapPanel->gameObject();
    hud->_mapButton = map->gameObject();
    hud->_mapButtonLocked = mapLocked->gameObject();
    hud->MapTutorialArrow = mapArrow->gameObject();
    hud->storagePanel = storage->gameObject();
    hud->shopPanel = shop->gameObject();
    hud->_questsButton = quests->gameObject();
    hud->currencyPanel = currency->gameObject();
    hud->settingsPanel = settings->gameObject();
    hud->specialPack_Beginner = beginner;
    hud->specialPack_BeginnerText = beginnerTimer;
    hud->specialPack_Recovery = recovery;
    hud->specialPack_RecoveryText = recoveryTimer;
    // Despite its name, `height` is a colour. It replaces the white the three fills were built
    // with, so the bars start out alike.
    health.fill->color = hud->height;
    food.fill->color = hud->height;
    energy.fill->color = hud->height;

    parts.hud = hud;
    // The cast is unchecked. It holds because RoundButton puts the button on an object made by
    // Rect, which has a RectTransform.
    parts.storageButton = static_cast<engine::RectTransform*>(storage->transform());
    parts.moneyCounter = static_cast<engine::RectTransform*>(money->transform());
    return parts;
}

}  // namespace game
