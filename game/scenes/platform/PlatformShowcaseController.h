#pragma once
// What the platform showcase's buttons do. The scene builder makes the widgets and fills the
// fields; this component only reacts.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class PlatformShowcaseController : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> survivor;
    engine::Ref<engine::AudioSource> effects;  // one-shots of the buttons and the animations
    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::Text> rewardsLabel;
    engine::Ref<engine::Text> eventsLabel;
    engine::Ref<engine::Text> statusLabel;

    // How far the survivor walks to either side, in world units, and how fast.
    float walkRange = 1.4f;
    float walkSpeed = 0.9f;

    void Idle();
    void Walk();
    void Attack();
    void WatchAd();
    void SendAnalyticsEvent();
    void Notify();

    int rewards() const { return rewards_; }
    int eventsSent() const { return eventsSent_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaySound(const std::string& clip, float volume = 1.f);
    void SetStatus(const std::string& text);
    void RefreshLabels();

    bool walking_ = false;
    float direction_ = 1;
    int rewards_ = 0;
    int eventsSent_ = 0;
    engine::ListenerId rewardedListener_ = 0;
    engine::ListenerId availableListener_ = 0;
    engine::ListenerId unavailableListener_ = 0;
};

}  // namespace game
