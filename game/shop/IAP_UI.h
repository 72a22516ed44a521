#pragma once
// The shop panel. Built so far: the daily-reward notice the game manager sends it. Still to come
// with the shop issue: its tabs, offers, tiles and everything else.
#include "engine/core/Event.h"
#include "engine/runtime/Component.h"

class IAP_UI : public engine::Component {
public:
    static inline engine::Event<bool> DailyOfferTimer;
    static inline engine::Event<bool> DailyRewardActive;

    void Awake() override;
    // Shows the next claimable calendar reward (with the tile) and raises DailyRewardActive with the
    // negation of the argument.
    void CollectDailyRewardsInfo(bool removeBadgeInDownMenu);
};
