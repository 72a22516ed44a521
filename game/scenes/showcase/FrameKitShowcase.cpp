/*
 * Builds a one-screen demo of the interface kit in code and registers it as a scene builder. The
 * builder first hands the loaded data to the managers, then creates the camera, event system,
 * canvas, counters and tabbed window, and finally the three pages. One controller object ties the
 * parts together: it holds the tabs, the pages and the status label, and button callbacks report
 * to it. Callbacks capture raw pointers to the controller, popup, tutorial and burst, so those
 * objects must exist before the pages are built and live as long as the buttons.
 */
#include "game/scenes/showcase/FrameKitShowcase.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/frame/AudioManager.h"
#include "game/frame/BurstIconsAnim.h"
#include "game/frame/ButtonAnim.h"
#include "game/frame/ClockScript.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/Notifications_UI.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/items/EquipmentManager.h"
#include "game/player/Currency_UI.h"
#include "game/player/PlayerCurrency.h"
#include "game/quests/TutorialBumpAnimation.h"
#include "game/quests/Tutorial_UI.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/frame/NotificationsPopup.h"
#include "game/scenes/items/ItemContainers.h"
#include "game/scenes/quests/TutorialArrow.h"
#include "game/scenes/quests/TutorialOverlay.h"
#include "game/scenes/showcase/FrameKitShowcaseController.h"
#include "game/services/AdsManager.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vector2;
using namespace ui;

constexpr Vector2 kTab{300, 100};
// Shared by the well and the tab bar below, so changing it moves both together.
constexpr float kTabTop = 150;  // from the window's top edge to the tabs' base line

// The data the hub and the panels read, as the loading scene hands it out.
void PrepareData() {
    // The manager receives addresses inside the loader's bundle rather than copies, so they hold
    // good only while that bundle stays alive. This has to run before anything looks items up by
    // id, as the controller's fill routine does.
    const GameDataBundle& data = GameDataLoader::Get();
    GameDataManager::instance().InitGameData(&data.itemsGameData, &data.offersGameData, &data.sheltersGameData,
                                             &data.questGameData, &data.commonGameData, &data.inGameSettingsGameData,
                                             &data.locationGameData);
    AudioManager::instance().InitAudioManager(data.audio);
    GameManager::instance().informations = data.informationInGameSettings;
}

// Builds one button per popup layout and the status label that shows the answer given. As a side
// effect it sets the controller's status, so the controller must be created first.
engine::GameObject* PopupsPage(engine::Transform* well, FrameKitShowcaseController* controller,
                               Notifications_UI* popup) {
    engine::RectTransform* page = Fill("PopupsPage", well);
    // Makes a callback that reports a fixed text. The text is captured by value, because the
    // callback runs long after the string passed in here is gone.
    const auto answer = [controller](const std::string& text) { return [controller, text] { controller->Report(text); }; };
    struct Entry {
        const char* name;
        const char* caption;
        ButtonStyle style;
        std::function<void()> open;
    };
    const Entry entries[] = {
        {"NoticeButton", "A notice", ButtonStyle::Action,
         [popup, answer] { popup->OpenNotification("You do not have the required item!", answer("Noted")); }},
        {"OutOfSpaceButton", "Storage full", ButtonStyle::Action,
         [popup, answer] {
             // This form takes a header, an empty second text, the callback and then a longer
             // message, unlike the plain notice above, which has just a header and a callback.
             popup->OpenNotification("Out of space!", "", answer("Noted"),
                                     "Get rid of something or upgrade existing <b>storage room</b>");
         }},
        {"QuestionButton", "A question", ButtonStyle::Premium,
         [popup, answer] {
             popup->OpenNotification("Do you really want to destroy this room?", answer("Kept the room"),
                                     answer("Destroyed the room"));
         }},
        {"LossesButton", "Losses", ButtonStyle::Premium,
         [popup, answer] {
             popup->OpenNotification("Are you sure? You will lose:", "3 x Wood\n2 x Apple\n1 x Bandage", answer("Stayed"),
                                     answer("Left the location"));
         }},
        {"BrokenGearButton", "Broken gear", ButtonStyle::Danger,
         [popup, answer] {
             popup->OpenSpecialNotification("Your weapon is broken! Fight with bare hands?", answer("Went back"),
                                            answer("Fighting bare-handed"));
         }},
    };
    // Buttons are 140 tall and 190 apart, which leaves gaps of 50: the five sit at -150, -340,
    // -530, -720 and -910. Another entry would land at -1100, nearer to the status label at the
    // bottom.
    float y = -150;
    for (const Entry& entry : entries) {
        // The opener is copied into the click handler because the entries array is local and is
        // destroyed when this function returns.
        engine::Button* button = RaisedButton(entry.name, page, {0.5f, 1}, {640, 140}, {0, y}, entry.caption, entry.style,
                                              [open = entry.open] { open(); });
        button->gameObject()->AddComponent<ButtonAnim>()->set = GameDataLoader::Get().buttonAnimSettings;
        y -= 190;
    }
    // The label is a child of this page, so a text reported while another tab is open is seen once
    // this page is shown.
    controller->status = ShadowLabel(Rect("Status", page, {0.5f, 0}, {860, 90}, {0, 150}), "Tap a button to open a popup",
                                     type::Body, TextAnchor::MiddleCenter, colors::Parchment);

    // A tutorial arrow sliding left towards the first button.
    BuildTutorialArrow("TutorialArrow", page, {0.5f, 1}, {300, -90}, -90)->SetActive(true);
    return page->gameObject();
}

// The texts of the tips' steps, shown in the welcome panel and then the tip panel.
void ShowTutorialStep(Tutorial_UI* tutorial) {
    // Step 0 fills the welcome panel and any other index fills the tip panel. The two panels have
    // separate header texts, which is why the second branch writes to the tip panel's own header.
    DefaultTutorialInfo_UI* info = tutorial->defaultTutorialInfo_UI.get();
    if (!info) return;
    if (tutorial->GetActualTutorialStepIndex() == 0) {
        info->OpenWelcomePanel();
        info->SetHeaderText("Welcome, survivor!");
        info->SetMainText("Everything you find is kept in the shelter's storage, your backpack and your hands.");
    } else {
        info->OpenTipPanel();
        info->headerText_tipPanel->text = "Keep food cold";
        info->SetMainText("Food outside the fridge slowly spoils. Move it to the fridge before it goes bad.");
    }
}

// Lays out the clock, the coin burst, the rewarded advertisement and the tips button from top to
// bottom. The money counter lies outside this page and is passed in as the target the coins fly
// to.
engine::GameObject* GadgetsPage(engine::Transform* well, engine::RectTransform* moneyCounter, Tutorial_UI* tutorial) {
    engine::RectTransform* page = Fill("GadgetsPage", well);

    // The decorative clock.
    engine::RectTransform* clock = Rect("Clock", page, {0.5f, 1}, {360, 360}, {0, -250});
    Picture(clock, "ui/clock_face");
    auto* clockScript = clock->gameObject()->AddComponent<ClockScript>();
    const auto hand = [clock](const std::string& name, const std::string& sprite, Vector2 size, float angle) {
        engine::RectTransform* rect = Rect(name, clock, {0.5f, 0.5f}, size);
        // The hand turns around a point 15% up its length, so a short tail sticks out behind the
        // centre: 22.5 units for the 150 long minute hand. The position is set to zero after the
        // pivot, which pins that point to the middle of the clock.
        rect->setPivot({0.5f, 0.15f});
        rect->setAnchoredPosition({0, 0});
        rect->setLocalEulerAngles({0, 0, angle});
        Picture(rect, sprite)->preserveAspect = false;
        return static_cast<engine::Transform*>(rect);
    };
    clockScript->hourHand = hand("HourHand", "ui/clock_hand", {30, 110}, -60);
    clockScript->minHand = hand("MinuteHand", "ui/clock_hand", {22, 150}, 150);
    clockScript->secondHand = hand("SecondHand", "ui/clock_second", {12, 170}, 30);
    clockScript->rotateSpeed = 60;
    ShadowLabel(Rect("ClockCaption", page, {0.5f, 1}, {800, 60}, {0, -470}), "The shelter never sleeps", type::Body,
                TextAnchor::MiddleCenter, colors::Parchment);

    // A reward that flies coin by coin into the money counter.
    engine::RectTransform* burstStart = Rect("BurstStart", page, {0.5f, 1}, {1, 1}, {0, -680});
    // Start, end and coin objects are all assigned from outside; the coins are added at the end of
    // this function. The start point shares the Collect button's position, 680 below the page's
    // top.
    auto* burst = page->gameObject()->AddComponent<BurstIconsAnim>();
    burst->startPos = burstStart;
    burst->endPos = moneyCounter;
    burst->animSpeed = 1.6f;
    burst->burstDelay = 0.08f;
    engine::Button* collect = RaisedButton("CollectButton", page, {0.5f, 1}, {560, 140}, {0, -680}, "Collect 60",
                                           ButtonStyle::Action,
                                           [burst] {
                                               burst->PlayAnim();
                                               // The money is added as soon as PlayAnim returns,
                                               // not by a coin arriving. The amount repeats the 60
                                               // in the caption, so the two must be changed
                                               // together.
                                               PlayerCurrency::AddMoney(60);
                                           },
                                           "ui/coin");
    collect->gameObject()->AddComponent<ButtonAnim>()->set = GameDataLoader::Get().buttonAnimSettings;

    // A rewarded advertisement that pays gems, pulsing to draw the eye.
    engine::Button* watch = RaisedButton("WatchAdButton", page, {0.5f, 1}, {560, 140}, {0, -870}, "Watch for 5",
                                         ButtonStyle::Premium,
                                         [] {
                                             AdsManager& ads = AdsManager::instance();
                                             // The reward is set before the advertisement is
                                             // requested, so it is in place whenever the manager
                                             // reports success. A click by itself adds no gems;
                                             // they come from this callback. The 5 must match the
                                             // caption.
                                             ads.rewardAdSucces = [] { PlayerCurrency::AddGems(5); };
                                             ads.ShowRewardAd("DailyAdReward");
                                         },
                                         "ui/gem");
    // The button grows by 6%, from scale 1 to 1.06 in width and height, with z left at 1.
    auto* bump = watch->gameObject()->AddComponent<TutorialBumpAnimation>();
    bump->animTarget = watch->transform();
    bump->animSpeed = 1.4f;
    bump->function = EaseFunctions::EaseInOutCirc;
    bump->startScale_Anim = {1, 1, 1};
    bump->endScale_Anim = {1.06f, 1.06f, 1};
    ShadowLabel(Rect("AdCaption", page, {0.5f, 1}, {800, 60}, {0, -990}), "Gems arrive only when the video is watched",
                type::Small, TextAnchor::MiddleCenter, colors::Parchment);

    // The tutorial overlay, two steps long.
    RaisedButton("TutorialButton", page, {0.5f, 1}, {560, 140}, {0, -1150}, "Show the tips", ButtonStyle::Neutral,
                 [tutorial] {
                     // The reset comes first so that another click starts from the beginning
                     // instead of the step reached before. The texts are filled in last because
                     // ShowTutorialStep picks them by the current index.
                     tutorial->ResetTutorial();
                     tutorial->ShowActualTutorialStep();
                     ShowTutorialStep(tutorial);
                 });

    // The coins fly over everything on the page.
    for (int i = 0; i < 6; ++i) {
        // The six coins start on the same spot as the Collect button. They are children of the
        // page, so hiding the page hides them too.
        engine::RectTransform* coin = Rect("Coin" + std::to_string(i), page, {0.5f, 1}, {72, 72}, {0, -680});
        Picture(coin, "ui/coin");
        burst->burstObjects.emplace_back(coin);
    }
    return page->gameObject();
}

// Creates the whole scene in dependency order: data, canvas, window, controller, popup and
// tutorial, then the pages that capture them.
void BuildFrameKitShowcase(engine::Scene&) {
    PrepareData();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = colors::Ink;
    engine::EventSystem::GetOrCreate();

    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Showcase");
    ScreenCanvas(root, 0);
    root->AddComponent<engine::GraphicRaycaster>();
    engine::Transform* canvas = root->transform();
    Picture(Fill("Backdrop", canvas), "ui/backdrop")->preserveAspect = false;

    // Money and gems.
    engine::Text* money = Counter("Money", canvas, {0.5f, 1}, {380, 96}, {-240, -90}, "ui/coin", colors::Amber);
    engine::Text* gems = Counter("Gems", canvas, {0.5f, 1}, {380, 96}, {240, -90}, "ui/gem", colors::Teal);
    auto* currency = root->AddComponent<Currency_UI>();
    // The currency component gets the two labels created by Counter.
    currency->moneyHolder = money;
    currency->premiumHolder = gems;

    // The window with its tab bar and pages.
    engine::RectTransform* window = Window("Window", canvas, {0.5f, 1}, {1000, 1610}, {0, -245 - 805});
    TitleRibbon(window, "SUPPLIES");
    // The well first, so that the tabs stand on its upper edge.
    engine::RectTransform* well = Well("Content", window, 24, 34, 24, kTabTop - 6);
    // With the centred pivot set below, -150 + 75 puts the bar's middle 75 under the window's top,
    // and its height of 150 makes it end exactly at the base line.
    engine::RectTransform* bar = Rect("Tabs", window, {0.5f, 1}, {960, 150}, {0, -kTabTop + 75});
    bar->setPivot({0.5f, 0.5f});
    auto* tabs = bar->gameObject()->AddComponent<BaseTabsButtonController>();
    // Tabs 300 wide at a spacing of 306 leave 6 units between them and span 912 of the bar's 960.
    // Their order must match the order of the controller's pages, as both are addressed by the
    // same index.
    tabs->_buttons = {TabButton(bar, "StorageTab", "Storage", kTab, -306), TabButton(bar, "PopupsTab", "Popups", kTab, 0),
                      TabButton(bar, "GadgetsTab", "Gadgets", kTab, 306)};

    auto* controller = root->AddComponent<FrameKitShowcaseController>();
    controller->tabs = tabs;
    Notifications_UI* popup = BuildNotificationsPopup();
    Tutorial_UI* tutorial = BuildTutorialOverlay();
    // The count must agree with ShowTutorialStep, which has texts for two steps. The confirm
    // handler below uses it as its upper limit.
    tutorial->tutorialStepsCount = 2;
    tutorial->onTutorialInfoEnd = [controller] { controller->Report("Tips read"); };
    // Confirming advances first and then fills in the new step. Going from index 0 to 1 passes the
    // check, 1 < 2, and shows the tip; an index of 2 fails it, so no panel is reopened after the
    // last step.
    tutorial->defaultTutorialInfo_UI->onConfirmClick = [tutorial] {
        tutorial->NextStep();
        if (tutorial->GetActualTutorialStepIndex() < tutorial->tutorialStepsCount) ShowTutorialStep(tutorial);
    };

    engine::RectTransform* storagePage = Fill("StoragePage", well, 20, 20, 20, 40);
    BuildItemContainers(storagePage);
    engine::Button* sort = RaisedButton("SortFoodButton", storagePage, {0.5f, 0}, {560, 128}, {0, 90}, "Food to fridge",
                                        ButtonStyle::Action,
                                        [] { EquipmentManager::instance().TransferFoodToFridgeFromStorage(); });
    sort->gameObject()->AddComponent<ButtonAnim>()->set = GameDataLoader::Get().buttonAnimSettings;
    // Storage, popups, gadgets: the same order as the tab buttons. The burst needs a RectTransform
    // as its target, and the unchecked cast relies on the money label having been created with
    // one.
    controller->pages = {storagePage->gameObject(), PopupsPage(well, controller, popup),
                         GadgetsPage(well, static_cast<engine::RectTransform*>(money->transform()), tutorial)};
    // The index is captured by value, so each tab keeps its own page number after the loop ends.
    for (size_t i = 0; i < tabs->_buttons.size(); ++i)
        tabs->_buttons[i]->onClick.AddListener([controller, i] { controller->ShowPage(static_cast<int>(i)); });
}

}  // namespace

// Must be called before the scene is requested by this name; the objects are created when the
// builder runs, not here.
void RegisterFrameKitShowcase() { engine::SceneManager::RegisterBuilder("FrameKitShowcase", &BuildFrameKitShowcase); }

}  // namespace game
