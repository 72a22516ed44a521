/*
 * Connects the showcase's buttons with the survivor's animations, the sounds and the platform
 * services. Start registers listeners, the notification channel and the debug options, then puts
 * the survivor into its idle state; OnDestroy takes the registrations of listeners and options
 * back. The button methods act at once and report through the status label, while a reward arrives
 * later through an advertisement event. Update moves the survivor as long as the walking flag is
 * set, which Walk raises and Idle and Attack clear.
 */
#include "game/scenes/platform/PlatformShowcaseController.h"

#include <fmt/format.h>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Clock.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/DebugOptions.h"
#include "engine/sdk/Notifications.h"

namespace game {

namespace {
// Passed along when an advertisement is shown and compared when a reward arrives, so the two uses
// must stay the same.
constexpr const char* kPlacement = "PlatformShowcase";
// Start registers the channel under this id, and Notify sends to it.
constexpr const char* kChannel = "platform_showcase";
// Not a secret: the simulated provider only checks that some key was given.
constexpr const char* kShowcaseAppKey = "showcase";
}  // namespace

void PlatformShowcaseController::Start() {
    // A development scene without the consent panel: whoever opens it has agreed to its events.
    engine::Analytics::SetConsent(true);
    engine::Ads::Init(kShowcaseAppKey);
    engine::Ads::ValidateIntegration();
    // The listeners capture this object, so their ids are kept for removal in OnDestroy. They are
    // added before the first load is requested, so an event raised by that load finds them in
    // place.
    rewardedListener_ = engine::Ads::RewardedVideoOnAdRewardedEvent().Add(
        [this](const engine::AdPlacement& placement, const engine::AdInfo&) {
            // Rewards of other placements are not counted here.
            if (placement.placementName != kPlacement) return;
            ++rewards_;
            PlaySound("claim_collect_task");
            SetStatus("Reward earned");
            RefreshLabels();
        });
    availableListener_ = engine::Ads::RewardedVideoOnAdAvailableEvent().Add(
        [this](const engine::AdInfo&) { SetStatus("An advertisement is ready"); });
    // The event alone does not change the status: availability is asked again, and the message
    // appears if there is still no video.
    unavailableListener_ = engine::Ads::RewardedVideoOnAdUnavailableEvent().Add([this] {
        if (!engine::Ads::IsRewardedVideoAvailable()) SetStatus("No advertisement ready");
    });
    engine::Ads::LoadRewardedVideo();

    engine::NotificationChannel channel;
    channel.id = kChannel;
    channel.name = "Showcase";
    channel.description = "Notifications of the platform showcase";
    engine::Notifications::RegisterNotificationChannel(channel);

    // Passing this object as the owner lets OnDestroy remove the action and the switch with one
    // call.
    engine::DebugOptions::AddAction("Showcase", "Attack", [this] { Attack(); }, this);
    // The switch has no state of its own; it reads whether the music is playing, so it stays right
    // when the music is started elsewhere.
    engine::DebugOptions::AddSwitch(
        "Showcase", "Music", [this] { return music && music->isPlaying(); },
        [this](bool on) {
            if (!music) return;
            if (on) music->Play();
            else music->Stop();
        },
        this);

    if (music) {
        music->setClip(engine::AudioClip::Load("shelter_sounds"));
        music->setLoop(true);
        music->setVolume(0.35f);
        music->Play();
    }
    if (survivor) {
        if (auto* state = survivor->AnimationState()) {
            // The sound follows the animation's own "hit" event, so it stays in step with the
            // movement without a timer.
            state->Event.Add([this](engine::TrackEntry*, const engine::AnimationEvent& e) {
                if (e.Name() == "hit") PlaySound("noz_uderzenie");
            }, this);
        }
    }
    // Runs after the services are set up, so with a survivor present the status reads "Idle" even
    // if one of them wrote a message before.
    Idle();
    RefreshLabels();
}

// The callbacks point to this object and must not outlive it. The survivor may be gone already,
// hence the check before its listener is removed.
void PlatformShowcaseController::OnDestroy() {
    engine::Ads::RewardedVideoOnAdRewardedEvent().Remove(rewardedListener_);
    engine::Ads::RewardedVideoOnAdAvailableEvent().Remove(availableListener_);
    engine::Ads::RewardedVideoOnAdUnavailableEvent().Remove(unavailableListener_);
    engine::DebugOptions::RemoveOwner(this);
    if (survivor && survivor->AnimationState()) survivor->AnimationState()->Event.RemoveOwner(this);
}

// Walks back and forth between -walkRange and walkRange, turning at the ends. Multiplying by the
// frame time keeps the pace independent of the frame rate.
void PlatformShowcaseController::Update() {
    if (!walking_ || !survivor) return;
    engine::Transform* t = survivor->transform();
    engine::Vector3 p = t->position();
    p.x += direction_ * walkSpeed * engine::Time::deltaTime();
    if (p.x > walkRange || p.x < -walkRange) {
        // Set exactly on the limit: 1.41 becomes 1.4 with a range of 1.4. Left outside, a shorter
        // next step could fail to bring the survivor back in, and the direction would flip again.
        p.x = p.x > 0 ? walkRange : -walkRange;
        direction_ = -direction_;
        // The direction is 1 or -1, so it doubles as the horizontal scale that mirrors the figure.
        if (auto* skeleton = survivor->Skeleton()) skeleton->ScaleX = direction_;
    }
    t->setPosition(p);
}

// The facing is left as it was, and a later Walk continues in the same direction. Without a
// survivor the sound still plays, but the status does not change.
void PlatformShowcaseController::Idle() {
    PlaySound("bunkard_passiv_cough", 0.7f);
    walking_ = false;
    if (!survivor || !survivor->AnimationState()) return;
    survivor->AnimationState()->SetAnimation(0, "idle/idle", true);
    SetStatus("Idle");
}

void PlatformShowcaseController::Walk() {
    PlaySound("button_click");
    if (!survivor || !survivor->AnimationState()) return;
    walking_ = true;
    if (auto* skeleton = survivor->Skeleton()) skeleton->ScaleX = direction_;
    // The listener belongs to this one track entry, so the footsteps stop when another animation
    // replaces the walk.
    engine::TrackEntry* entry = survivor->AnimationState()->SetAnimation(0, "walking/walk", true);
    // A footstep each round of the walk cycle.
    if (entry) entry->Complete.Add([this](engine::TrackEntry*) { PlaySound("inventoryItem_down", 0.5f); });
    SetStatus("Walking");
}

void PlatformShowcaseController::Attack() {
    PlaySound("granat_rzut", 0.6f);
    if (!survivor || !survivor->AnimationState()) return;
    walking_ = false;
    engine::AnimationState* state = survivor->AnimationState();
    // The machete is put in the hand before the animation starts, so it is there from the first
    // frame.
    if (auto* skeleton = survivor->Skeleton()) skeleton->SetAttachment("weapon_right", "machete");
    engine::TrackEntry* attack = state->SetAnimation(0, "fight/machete/attack", false);
    if (!attack) return;
    // End is used rather than Complete, so the slot is changed back also when Idle or Walk cuts
    // the attack short.
    attack->End.Add([this](engine::TrackEntry*) {
        if (survivor && survivor->Skeleton()) survivor->Skeleton()->SetAttachment("weapon_right", "");
    });
    // The attack does not loop. Idle is queued with the attack's duration as its delay, so it
    // takes over when the single pass is done.
    state->AddAnimation(0, "idle/idle", true, attack->Animation()->Duration());
    SetStatus("Attacking");
}

// Never counts a reward itself: that is left to the listener added in Start. When nothing is ready
// it asks for a load and returns, and the player has to press again.
void PlatformShowcaseController::WatchAd() {
    PlaySound("button_click");
    if (!engine::Ads::IsRewardedVideoAvailable()) {
        engine::Ads::LoadRewardedVideo();
        SetStatus("No advertisement ready - loading one");
        return;
    }
    engine::Ads::ShowRewardedVideo(kPlacement);
    SetStatus("Watch to the end for the reward");
}

void PlatformShowcaseController::SendAnalyticsEvent() {
    PlaySound("collect");
    // Counted before sending, so the value of the event is the running number: the third press
    // sends 3.
    ++eventsSent_;
    engine::Analytics::NewDesignEvent("showcase:button:press", static_cast<float>(eventsSent_));
    SetStatus("Event sent to " + engine::Analytics::FilePath());
    RefreshLabels();
}

void PlatformShowcaseController::Notify() {
    PlaySound("button_click");
    engine::Notification n;
    n.title = "Energy restored";
    n.text = "A notification scheduled five seconds ago";
    n.fireTime = engine::Clock::Now().AddSeconds(5);
    const int id = engine::Notifications::SendNotification(n, kChannel);
    // An id above zero means the notification was accepted; zero or less is reported as a failure.
    SetStatus(id > 0 ? fmt::format("Notification {} comes in 5 seconds", id) : std::string("Notification failed"));
}

void PlatformShowcaseController::PlaySound(const std::string& clip, float volume) {
    if (!effects) return;
    // A clip that cannot be loaded is skipped silently.
    if (auto c = engine::AudioClip::Load(clip)) effects->PlayOneShot(c, volume);
}

void PlatformShowcaseController::SetStatus(const std::string& text) {
    if (statusLabel) statusLabel->text = text;
}

void PlatformShowcaseController::RefreshLabels() {
    if (rewardsLabel) rewardsLabel->text = fmt::format("Rewards: {}", rewards_);
    if (eventsLabel) eventsLabel->text = fmt::format("Analytics events: {}", eventsSent_);
}

}  // namespace game
