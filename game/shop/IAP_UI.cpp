/*
 * Drives the shop window by switching its canvas, pages and tiles. Start builds the fixed item
 * tiles once, while the gems and money tiles come from separate calls that follow the saved
 * rotation and rely on ClearAll to remove the previous set. Opening first settles the calendar
 * tile, whose wording the one-second countdown then reads from the shared `next` string. The daily
 * gems path runs from the advertisement's callback through Purchaser, which decides whether the
 * offer can still be used, and only then to the currency.
 */
#include "game/shop/IAP_UI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "engine/tween/Tweens.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameObjectExtensions.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/ShopOffers.h"
#include "game/player/PlayerCurrency.h"
#include "game/quests/DailyCalendar_UI.h"
#if __has_include("game/quests/DailyReward_UI.h")
#include "game/quests/DailyReward_UI.h"
// Decided at compile time, so that the cell type is named only in builds that have its header;
// both calendar helpers below switch on it.
#define HOLDOUT_CALENDAR_CELLS 1
#else
#define HOLDOUT_CALENDAR_CELLS 0
#endif
#include "game/services/AdsManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/shelter/RoomMechnicsManager.h"
#include "game/shelter/SheltersManager.h"
#include "game/shop/GemsOffer_UI.h"
#include "game/shop/IAPTabsButtonController.h"
#include "game/shop/ItemOffer_UI.h"
#include "game/shop/MoneyOffer_UI.h"
#include "game/shop/Purchaser.h"

namespace {

PlayerData& Data() { return UserPreferences::instance().playerData; }
const IAPSettings* Settings() { return Purchaser::instance().iapSettings; }

// Accepts an unset reference, so callers can pass optional scene objects without testing them.
void Show(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}

// Days count from zero, as the loops over dailyRewardsProgress do: a progress of 3 means days 0, 1
// and 2 are reached.
bool Claimed(int day) {
    const auto& claimed = Data().claimedDailyRewards;
    return std::find(claimed.begin(), claimed.end(), day) != claimed.end();
}

// The calendar's day cells: how many there are, and the reward of one. A calendar without day
// cells (a build without them) has no day to show, and the tile stays hidden.
int CalendarDayCount(const DailyCalendar_UI& calendar) {
#if HOLDOUT_CALENDAR_CELLS
    return static_cast<int>(calendar.dailyRewards.size());
#else
    (void)calendar;
    return 0;
#endif
}

// `day` is not checked against the cell list here; the caller must keep it below CalendarDayCount.
// `out` is written only when the result is true.
bool CalendarDayReward(const DailyCalendar_UI& calendar, int day, IAP_UI::RewardSettings& out) {
#if HOLDOUT_CALENDAR_CELLS
    const DailyReward_UI* cell = calendar.dailyRewards[static_cast<size_t>(day)].get();
    if (!cell) return false;
    out = {cell->type, cell->count, cell->myItem};
    return true;
#else
    (void)calendar;
    (void)day;
    (void)out;
    return false;
#endif
}

// A tile named after its offer, so that every tile has its own path.
template <class Tile>
Tile* MakeTile(const std::string& templateName, engine::Transform* parent, const std::string& offerId) {
    engine::GameObject* made = engine::Templates::Instantiate(templateName, parent);
    if (!made) return nullptr;
    made->setName(offerId);
    // Null when the template's root lacks the component; the callers then skip Init, but the made
    // object stays under its parent.
    return made->GetComponent<Tile>();
}

}  // namespace

void IAP_UI::PlayClick() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
}

void IAP_UI::Start() {
    // Must come before OpenResources, which marks the first tab through this controller.
    if (!tabsController) tabsController = GetComponentInChildren<IAPTabsButtonController>();
    Show(dailyOfferBurstEffect.get(), false);
    ClosePanel();
    OpenResources();
    Purchaser::instance().SetUI(this);
    InitOffers();
}

// Adds tiles without clearing the holders, so a second call would double them; Start makes the
// only call. Without settings the groups stay empty.
void IAP_UI::InitOffers() {
    const IAPSettings* settings = Settings();
    if (!settings) return;
    for (const ItemOffer_iap* offer : settings->equipmentOffers)
        if (auto* tile = MakeTile<ItemOffer_UI>(equipmentOfferPrefab, equipmentHolder.get(), offer->Id))
            tile->Init(offer->item, offer->price);
    // Pairs each offer list with the holder its tiles go under, so that one loop fills all the
    // groups. These tiles take a unit count, unlike the equipment tiles above, which sell one
    // unit.
    const std::pair<const std::vector<const ItemOffer_iap*>*, engine::Transform*> groups[] = {
        {&settings->cookingOffers, cookingHolder.get()},     {&settings->drinksOffers, drinkingHolder.get()},
        {&settings->medicinesOffers, medicinesHolder.get()}, {&settings->foodsOffers, foodHolder.get()},
        {&settings->seedsOffers, seedsHolder.get()},         {&settings->resourcesOffers, resourcesHolder.get()}};
    for (const auto& [offers, holder] : groups)
        for (const ItemOffer_iap* offer : *offers)
            if (auto* tile = MakeTile<ItemOffer_UI>(resourceOfferPrefab, holder, offer->Id))
                tile->Init(offer->item, offer->count, offer->price);
    if (specialOffer1Icon && settings->specialOffer_item1)
        specialOffer1Icon->sprite = engine::Sprites::Get(settings->specialOffer_item1->icon);
    if (specialOffer2Icon && settings->specialOffer_item2)
        specialOffer2Icon->sprite = engine::Sprites::Get(settings->specialOffer_item2->icon);
    if (specialOfferPriceText) specialOfferPriceText->text = Purchaser::PriceText(Purchaser::SpecialOfferProduct);
}

// --- showing --------------------------------------------------------------------------------------

void IAP_UI::OpenPanel() {
    // Runs before the countdown starts, because it sets the `next` wording that the countdown
    // prints.
    CheckDailyRewards();
    // The countdown loops for ever and ClosePanel does not stop it, so without this each reopening
    // would leave one more running.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(NextRewardCountdown());
    // Once the special package is taken, its element is hidden and the equipment list gets the
    // taller size instead.
    if (Data().playerSaveData.isSpecialPackageTaken) CloseSpecialOffer();
    else Show(specialOfferElement.get(), true);
    if (myCanvas) myCanvas->setEnabled(true);
    GameAnalyticsManager::instance().SendCustomActionEvent("shopOpen");
}

// Also run by Start, so the managers are asked for only if they already exist. The refreshes let
// the crafting displays catch up with what was bought while the window was open.
void IAP_UI::ClosePanel() {
    if (myCanvas) myCanvas->setEnabled(false);
    if (SheltersManager::HasInstance()) SheltersManager::instance().RefreshCraftingSheltersDisplay();
    if (RoomMechnicsManager::HasInstance()) RoomMechnicsManager::instance().RefreshCraftingSlots();
}

// The page and the tab mark are separate: the tab index passed here must match the order of the
// tab bar, 0 for resources and 1 for currency.
void IAP_UI::OpenResources() {
    Show(resourcesPanel.get(), true);
    Show(currencyPanel.get(), false);
    if (tabsController) tabsController->OnClickButton(0);
}

void IAP_UI::OpenCurrency() {
    Show(currencyPanel.get(), true);
    Show(resourcesPanel.get(), false);
    if (tabsController) tabsController->OnClickButton(1);
    GameAnalyticsManager::instance().SendCustomActionEvent("shopCurrencyPanelOpen");
}

// --- the rotating tiles ---------------------------------------------------------------------------

void IAP_UI::ClearAll() {
    // Empties only the holders of the money and gems tiles; the item tiles made by InitOffers are
    // left alone. Needed before the two Init methods below, which only append.
    DestroyChildren(offersHolder.get());
    DestroyChildren(gemsOfferHolder1.get());
    DestroyChildren(gemsOfferHolder2.get());
}

void IAP_UI::InitGemsOffers() {
    const IAPSettings* settings = Settings();
    // The empty check also protects the clamp below, whose upper bound would be -1, under its
    // lower bound of 0.
    if (!settings || settings->gemsOfferSets.empty()) return;
    // A saved rotation past the last set stays on the last one: with 3 sets, a value of 5 gives
    // index 2, and a negative value gives 0.
    const int index = std::clamp(Data().playerSaveData.GetActualShopRotationGems(), 0,
                                 static_cast<int>(settings->gemsOfferSets.size()) - 1);
    const auto& offers = settings->gemsOfferSets[static_cast<size_t>(index)]->gemsOffers_iap;
    // The first three offers go to the first holder and the rest to the second: of 5 offers, 0 to
    // 2 and then 3 and 4.
    for (size_t i = 0; i < offers.size(); ++i)
        if (auto* tile = MakeTile<GemsOffer_UI>(gemsOfferPrefab, i < 3 ? gemsOfferHolder1.get() : gemsOfferHolder2.get(),
                                                 offers[i]->Id))
            tile->Init(offers[i]);
}

void IAP_UI::InitMoneyOffers() {
    const IAPSettings* settings = Settings();
    if (!settings || settings->moneyOfferSets.empty()) return;
    // Clamped like the gems rotation, but read from its own counter, so the two can stand on
    // different sets.
    const int index = std::clamp(Data().playerSaveData.GetActualShopRotationMoney(), 0,
                                 static_cast<int>(settings->moneyOfferSets.size()) - 1);
    for (const MoneyOffer_iap* offer : settings->moneyOfferSets[static_cast<size_t>(index)]->moneyOffers_iap)
        if (auto* tile = MakeTile<MoneyOffer_UI>(moneyOfferPrefab, offersHolder.get(), offer->Id)) tile->Init(offer);
}

// --- the daily free gems offer --------------------------------------------------------------------

void IAP_UI::ActivDailyReward(bool value) {
    // The two looks of the offer exclude each other, and the badge goes with the active one.
    // Listeners outside the window learn the same state from the event.
    Show(activDailyOffer.get(), value);
    Show(unactivDailyOffer.get(), !value);
    Show(badgeDailyOffer.get(), value);
    if (DailyOfferTimer.HasListeners()) DailyOfferTimer.Invoke(value);
}

void IAP_UI::UpdateDailyOfferTimer(float seconds, float) {
    const IAPSettings* settings = Settings();
    const int period = settings ? settings->rotationTimeInSeconds : 86400;
    // `seconds` is the time already elapsed, so the rest is the period minus it, never below zero.
    // With a period of 86400 and 3661.5 elapsed, 82739 seconds remain and the text reads 22:58:59.
    const int s = std::max(0, period - static_cast<int>(std::floor(seconds)));
    const int hours = s / 3600;
    const int minutes = s / 60 - hours * 60;
    if (dailyOfferTimer) dailyOfferTimer->text = fmt::format("{0:02}:{1:02}:{2:02}", hours, minutes, s % 60);
}

void IAP_UI::OnWatchDailyAdClick() {
    PlayClick();
    AdsManager& ads = AdsManager::instance();
    const engine::Ref<IAP_UI> self = this;
    // The reward handler is set before the advertisement is shown, so it is in place whenever the
    // reward arrives. It holds a Ref because the window may be gone by then.
    ads.OnRewardSucces([self] {
        if (self) self->DailyRewardAdSucces();
    });
    ads.ShowRewardAd("DailyAdReward");
}

void IAP_UI::DailyRewardAdSucces() {
    // A reward for an offer already used today (a second advertisement, a late callback) pays nothing.
    if (!Purchaser::instance().UseDailyReward()) return;
    if (const IAPSettings* settings = Settings()) PlayerCurrency::AddGems(settings->dailyPremiumCoinsReward);
    Show(dailyOfferBurstEffect.get(), true);
    const engine::Ref<engine::GameObject> burst = dailyOfferBurstEffect;
    // Hides the burst after two seconds so that it can be shown again; the call is linked to this
    // window, and the Ref covers the burst itself being destroyed.
    engine::Tweens::DelayedCall(2.0f, [burst] {
        if (burst) burst->SetActive(false);
    }).SetLink(this);
}

// --- the special offer ----------------------------------------------------------------------------

void IAP_UI::CloseSpecialOffer() {
    Show(specialOfferElement.get(), false);
    // Only the height changes; the width is read back and kept.
    if (engine::RectTransform* view = equipmentScrollView.get())
        view->setSizeDelta({view->sizeDelta().x, maxSizeScrollView});
}

void IAP_UI::OnSpecialOfferClick() {
    PlayClick();
    Purchaser::instance().BuySpecialOffer();
}

// --- the calendar tile ----------------------------------------------------------------------------

std::optional<IAP_UI::RewardSettings> IAP_UI::GetRewardSettings(int nextDays) const {
    const DailyCalendar_UI* calendar = GameManager::instance().dailyCalendar_UI.get();
    if (!calendar) return std::nullopt;
    const int cells = CalendarDayCount(*calendar);
    // With `nextDays` 1 the search goes one day past those reached. At progress 2 with day 0
    // claimed it returns day 1, still to collect; with days 0 and 1 claimed it returns day 2, a
    // preview.
    for (int day = 0; day < nextDays + Data().dailyRewardsProgress; ++day) {
        // The bound test has to come before CalendarDayReward, which indexes the cells unchecked.
        // Progress may exceed the number of cells.
        if (day >= cells || Claimed(day)) continue;
        RewardSettings cell;
        if (!CalendarDayReward(*calendar, day, cell)) continue;
        return cell;
    }
    return std::nullopt;
}

void IAP_UI::CheckDailyRewards() {
    bool waiting = false;
    // Looks only at days already reached, so at progress 0 nothing waits and the tile shows its
    // "COME BACK" state.
    for (int day = 0; day < Data().dailyRewardsProgress && !waiting; ++day) waiting = !Claimed(day);
    if (waiting) CollectDailyRewardsInfo(true);
    else CollectedDailyRewardsInfo();
}

bool IAP_UI::ShowNextReward() {
    const std::optional<RewardSettings> cell = GetRewardSettings(1);
    Show(dailyRewardContiner.get(), cell.has_value());
    if (cell) SetRewardUI(*cell);
    return cell.has_value();
}

void IAP_UI::CollectDailyRewardsInfo(bool removeBadgeInDownMenu) {
    // With no reward to show the tile is hidden, and the button, badge, event and `next` wording
    // all stay as they were.
    if (!ShowNextReward()) return;
    if (textRewardButton) textRewardButton->color = activButtonColor;
    Show(claimText.get(), true);
    Show(badgeDailyReward.get(), true);
    // Opening the window passes true, so listeners receive false even though a reward is still
    // waiting; the tile's own badge stays on.
    if (DailyRewardActive.HasListeners()) DailyRewardActive.Invoke(!removeBadgeInDownMenu);
    next = "NEXT";
}

void IAP_UI::CollectedDailyRewardsInfo() {
    if (textRewardButton) textRewardButton->color = deactivButtonColor;
    Show(claimText.get(), false);
    Show(badgeDailyReward.get(), false);
    if (DailyRewardActive.HasListeners()) DailyRewardActive.Invoke(false);
    next = "COME BACK";
    // The next day's reward, as a preview.
    ShowNextReward();
}

// A type outside the three cases, or an item reward without an item, keeps the previous icon; the
// count is written in every case.
void IAP_UI::SetRewardUI(const RewardSettings& cell) {
    engine::SpritePtr background;
    engine::SpritePtr icon;
    switch (cell.type) {
    case RewardType::Item:
        background = purpleSprite;
        icon = cell.item ? engine::Sprites::Get(cell.item->icon) : nullptr;
        break;
    case RewardType::Cola:
        background = sodeSprite;
        icon = gemsRewardIcon;
        break;
    case RewardType::Money:
        background = moneySprite;
        icon = moneyRewardIcon;
        break;
    default: break;
    }
    if (background && rewardBackgroundImage) rewardBackgroundImage->overrideSprite = background;
    if (icon && iconReward) iconReward->overrideSprite = icon;
    if (valueTextReward) valueTextReward->text = fmt::format("x{0}", cell.count);
}

void IAP_UI::DisplayNextRewardTime() {
    const float s = static_cast<float>(GameManager::instance().SecondsToNextReward);
    const auto whole = [](float v) { return static_cast<int>(std::floor(v)); };
    // Each part is floored: 3725 seconds after "NEXT" gives 01:02:05. Hours are not wrapped at 24.
    if (dailyRewardTimer)
        dailyRewardTimer->text = next + fmt::format(" IN <br> {0:02}:{1:02}:{2:02}", whole(s / 3600),
                                                    whole(std::fmod(s / 60, 60.0f)), whole(std::fmod(s, 60.0f)));
}

engine::Routine IAP_UI::NextRewardCountdown() {
    while (true) {
        DisplayNextRewardTime();
        // Waits in real time, so that the loop yields between updates instead of spinning.
        co_await engine::RealSeconds(1);
    }
}

void IAP_UI::OnCollectClick() {
    // The reward itself is not granted here; without a calendar the click just closes the shop.
    if (DailyCalendar_UI* calendar = GameManager::instance().dailyCalendar_UI.get()) calendar->Open();
    ClosePanel();
}

// --- buttons --------------------------------------------------------------------------------------

void IAP_UI::OnResourcesClick() {
    PlayClick();
    OpenResources();
}

void IAP_UI::OnCurrencyClick() {
    PlayClick();
    OpenCurrency();
}

void IAP_UI::OnCloseClick() {
    PlayClick();
    ClosePanel();
}
