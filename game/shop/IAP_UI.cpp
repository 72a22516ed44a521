#include "game/shop/IAP_UI.h"

#include "game/shop/Purchaser.h"

void IAP_UI::Awake() { Purchaser::instance().ui = this; }

void IAP_UI::CollectDailyRewardsInfo(bool removeBadgeInDownMenu) { DailyRewardActive.Invoke(!removeBadgeInDownMenu); }
