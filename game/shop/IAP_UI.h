#pragma once
// The shop window of the main scene. Two tab pages: resources (the item offers for gems in their
// groups, and the special offer) and currency (the gems packs and the money offers of the current
// rotation, the daily free gems offer taken by watching an advertisement, and the tile of the
// daily reward calendar, which opens the calendar). Purchaser fills the rotating tiles and opens
// the window on a tab; the window is hidden by switching its canvas off, never destroyed.
//
// The daily free gems are granted only when the advertisement's reward actually uses up the
// offer, so a reward that arrives for an offer already used that day grants nothing. The daily
// countdown counts down the offer's own timer.
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/data/RewardType.h"

class IAPTabsButtonController;
struct ItemData;

class IAP_UI : public engine::Component {
public:
    static inline engine::Event<bool> DailyOfferTimer;
    static inline engine::Event<bool> DailyRewardActive;

    // Set by the scene builder.
    engine::Ref<engine::Canvas> myCanvas;
    engine::Ref<engine::GameObject> resourcesPanel;
    engine::Ref<engine::GameObject> currencyPanel;
    engine::Ref<engine::Text> dailyOfferTimer;
    engine::Ref<engine::GameObject> activDailyOffer;
    engine::Ref<engine::GameObject> unactivDailyOffer;
    engine::Ref<engine::GameObject> dailyOfferBurstEffect;
    engine::Ref<engine::GameObject> badgeDailyOffer;
    engine::Ref<engine::GameObject> dailyRewardContiner;
    engine::Ref<engine::Text> dailyRewardTimer;
    engine::SpritePtr moneySprite;
    engine::SpritePtr sodeSprite;
    engine::SpritePtr purpleSprite;
    engine::Ref<engine::Text> textRewardButton;
    engine::Color activButtonColor = engine::Color::white();
    engine::Color deactivButtonColor = engine::Color::white();
    engine::Ref<engine::Image> rewardBackgroundImage;
    engine::Ref<engine::Image> iconReward;
    engine::Ref<engine::Text> valueTextReward;
    engine::Ref<engine::GameObject> claimText;
    engine::Ref<engine::GameObject> badgeDailyReward;
    engine::Ref<engine::GameObject> specialOfferElement;
    engine::Ref<engine::Image> specialOffer1Icon;
    engine::Ref<engine::Image> specialOffer2Icon;
    engine::Ref<engine::Button> specialOffer_PriceButton;
    engine::Ref<engine::Text> specialOfferPriceText;  // the store's price on its button
    std::string moneyOfferPrefab;
    engine::Ref<engine::Transform> offersHolder;
    std::string equipmentOfferPrefab;
    engine::Ref<engine::Transform> equipmentHolder;
    engine::Ref<engine::RectTransform> equipmentScrollView;
    float maxSizeScrollView = 0;
    engine::Ref<engine::Transform> cookingHolder;
    engine::Ref<engine::Transform> drinkingHolder;
    engine::Ref<engine::Transform> medicinesHolder;
    engine::Ref<engine::Transform> foodHolder;
    engine::Ref<engine::Transform> seedsHolder;
    engine::Ref<engine::Transform> resourcesHolder;
    std::string resourceOfferPrefab;
    std::string gemsOfferPrefab;
    engine::Ref<engine::Transform> gemsOfferHolder1;
    engine::Ref<engine::Transform> gemsOfferHolder2;
    std::string next;
    engine::Ref<IAPTabsButtonController> tabsController;
    // The icons of the calendar tile's money and gems rewards.
    engine::SpritePtr moneyRewardIcon;
    engine::SpritePtr gemsRewardIcon;

    void Start() override;

    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return myCanvas && myCanvas->enabled(); }
    void OpenResources();
    void OpenCurrency();

    // --- the rotating tiles -------------------------------------------------------------------
    void ClearAll();
    void InitGemsOffers();
    void InitMoneyOffers();

    // --- the daily free gems offer ------------------------------------------------------------
    void ActivDailyReward(bool value);
    // "{0:00}:{1:00}:{2:00}" of the time left on the offer's timer.
    void UpdateDailyOfferTimer(float seconds, float fraction);
    void OnWatchDailyAdClick();
    void DailyRewardAdSucces();

    // --- the special offer --------------------------------------------------------------------
    void CloseSpecialOffer();
    void OnSpecialOfferClick();

    // --- the calendar tile --------------------------------------------------------------------
    struct RewardSettings {
        RewardType type = RewardType::Money;
        int count = 0;
        const ItemData* item = nullptr;
    };
    // The first day below `next` + the days reached that is not claimed and has a cell.
    std::optional<RewardSettings> GetRewardSettings(int nextDays) const;
    void CheckDailyRewards();
    // Shows the next claimable calendar reward on the tile and raises DailyRewardActive with the
    // negation of the argument.
    void CollectDailyRewardsInfo(bool removeBadgeInDownMenu);
    void CollectedDailyRewardsInfo();
    void SetRewardUI(const RewardSettings& cell);
    void DisplayNextRewardTime();
    void OnCollectClick();

    // --- buttons ------------------------------------------------------------------------------
    void OnResourcesClick();
    void OnCurrencyClick();
    void OnCloseClick();

private:
    void InitOffers();
    // The tile with the next reward to reach or claim; hidden when there is none.
    bool ShowNextReward();
    engine::Routine NextRewardCountdown();
    static void PlayClick();

    engine::RoutineHandle countdown_;
};
