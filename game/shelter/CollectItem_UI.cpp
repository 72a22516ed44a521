/*
 * Drives a job bubble from its timer to collection. An Init overload sets the look and callbacks,
 * FollowTimer attaches the bubble's listener to the timer, and for a product its ticks update the
 * bar until SkipToCollect detaches it and makes the bubble ready. Collect then passes the timer id
 * and an animation callback to the room. timerId links these steps: it must be set before
 * FollowTimer and still name the same timer when the listener is removed.
 */
#include "game/shelter/CollectItem_UI.h"

#include "engine/render/Sprite.h"
#include "engine/runtime/Routine.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/data/ItemData.h"
#include "game/items/EquipmentManager.h"
#include "game/shelter/Countdown.h"
#include "game/shelter/ScalePulse.h"
#include "game/shelter/ShelterObject_UI.h"
#include "game/shelter/SheltersManager.h"

namespace {

// Accepts null, so a bubble built without some of its parts still works.
void Show(engine::Component* part, bool value) {
    if (part) part->gameObject()->SetActive(value);
}

void Show(engine::GameObject* part, bool value) {
    if (part) part->SetActive(value);
}

void PlayCollectSound() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->collect_crafted_item);
}

// Disassembly results leave the bubble one after another, a quarter of a second apart.
engine::Routine DisassembleCollectAnimDelay(std::vector<int> itemsIndex) {
    // Before the first wait, so the sound plays even when the list is empty.
    PlayCollectSound();
    for ([[maybe_unused]] const int index : itemsIndex) {
        // The flying icon of each result comes with the fly-in animations.
        co_await engine::Seconds(0.25);
    }
}

}  // namespace

void CollectItem_UI::StartCounting(const ItemData* product, const std::string& id, ShelterObject_UI* overlay, int type) {
    dissassembleReturn = type == 1;
    Show(normalBackground.get(), !dissassembleReturn);
    Show(disassembleBackground.get(), dissassembleReturn);
    Show(icon.get(), true);
    Show(textNoIcon.get(), false);
    Show(repairIcon.get(), false);
    Show(gymIcon.get(), false);
    item = product;
    timerId = id;
    myShelterObject = overlay;
    if (engine::Image* image = icon.get()) {
        // Without a product the sprite is cleared, so a reused bubble does not show the previous
        // icon.
        image->sprite = product ? engine::Sprites::Get(product->icon) : nullptr;
        // The frame keeps its height and takes the sprite's aspect ratio.
        if (engine::RectTransform* frame = iconRectTransform.get(); frame && image->sprite) {
            const engine::Vector2 size = image->sprite->size();
            const float height = frame->sizeDelta().y;
            // A 200 by 100 sprite in a frame 50 high gets a width of 100. The check avoids
            // dividing by zero.
            if (size.y > 0) frame->setSizeDelta({height * size.x / size.y, height});
        }
    }
    canCollect = false;
    FollowTimer(false);
    ShowCounting();
}

void CollectItem_UI::Init(const ItemData* product, const std::string& id, CollectAction onItemClick,
                          ShelterObject_UI* overlay, int type) {
    onIitemClickEvent = std::move(onItemClick);
    // One callback is set and the other cleared, so a reused bubble cannot call the one from its
    // earlier job.
    onIitemClickEvent2 = nullptr;
    StartCounting(product, id, overlay, type);
}

void CollectItem_UI::Init(const ItemData* product, const std::string& id, DisassembleCollectAction onItemClick,
                          ShelterObject_UI* overlay, int type) {
    onIitemClickEvent = nullptr;
    onIitemClickEvent2 = std::move(onItemClick);
    StartCounting(product, id, overlay, type);
}

void CollectItem_UI::Init(const std::string& name, const std::string& id) {
    Show(normalBackground.get(), true);
    Show(disassembleBackground.get(), false);
    Show(icon.get(), false);
    Show(textNoIcon.get(), true);
    if (textNoIcon) textNoIcon->text = name;
    Show(gymIcon.get(), true);
    Show(repairIcon.get(), false);
    onIitemClickEvent = nullptr;
    onIitemClickEvent2 = nullptr;
    dissassembleReturn = false;
    timerId = id;
    FollowTimer(true);
    // With canCollect set, Collect does not take its room-opening branch, which uses an overlay
    // this overload does not set.
    canCollect = true;
    ShowCounting();
}

void CollectItem_UI::FollowTimer(bool gym) {
    if (gym) {
        timerListener->SetOneTikTimeAction([this](float s, float p, const std::string& id) { OnOneTikTimerGym(s, p, id); });
        // Clearing the pass action drops one left from an earlier product job, so a gym timer's
        // end does not make the bubble ready.
        timerListener->SetOnPassTimeAction(nullptr);
    } else {
        timerListener->SetOneTikTimeAction([this](float s, float p, const std::string& id) { OnOneTikTimer(s, p, id); });
        timerListener->SetOnPassTimeAction([this](const std::string& id) { OnPassTimer(id); });
    }
    TimerCounterManager& timers = TimerCounterManager::instance();
    // Removing first keeps a repeated Init with the same id from registering the listener twice.
    timers.RemoveListenerFromTimer(timerListener, timerId);
    timers.AddListenerToTimer(timerListener, timerId);
    timers.AddToUpdate(timerId);
    StopAnim();
}

void CollectItem_UI::ShowCounting() {
    Show(readyToCollectText.get(), false);
    Show(prorgessText.get(), true);
    Show(backgroundImage.get(), true);
    Show(progressImage_craft.get(), true);
}

void CollectItem_UI::DetachListener() { TimerCounterManager::instance().RemoveListenerFromTimer(timerListener, timerId); }

void CollectItem_UI::DisplayRepairIcon() {
    Show(repairIcon.get(), true);
    Show(gymIcon.get(), false);
}

void CollectItem_UI::DisplayCraftProgress(float percent, float time) {
    if (progressImage_craft) progressImage_craft->fillAmount = percent;
    if (prorgessText) prorgessText->text = CountdownText(time);
}

void CollectItem_UI::OnOneTikTimer(float seconds, float percent, const std::string& id) {
    if (!progressImage_craft) {
        DetachListener();
        return;
    }
    // Remaining time is the timer's length minus the elapsed seconds: 90 minus 30 shows 60.
    DisplayCraftProgress(percent, static_cast<float>(TimerCounterManager::instance().GetSecondsFromTimer(id)) - seconds);
    if (percent >= 1) SkipToCollect();
}

void CollectItem_UI::OnOneTikTimerGym(float seconds, float percent, const std::string& id) {
    if (!progressImage_craft) {
        DetachListener();
        return;
    }
    DisplayCraftProgress(percent, static_cast<float>(TimerCounterManager::instance().GetSecondsFromTimer(id)) - seconds);
}

void CollectItem_UI::OnPassTimer(const std::string&) { SkipToCollect(); }

// Reached from a full tick or from the pass action. Running it twice gives the same state, since
// RefreshAnim stops the old pulse before starting another.
void CollectItem_UI::SkipToCollect() {
    if (progressImage_craft) progressImage_craft->fillAmount = 1;
    Show(backgroundImage.get(), false);
    Show(progressImage_craft.get(), false);
    DetachListener();
    canCollect = true;
    Show(readyToCollectText.get(), true);
    Show(prorgessText.get(), false);
    RefreshAnim();
}

void CollectItem_UI::RefreshAnim() {
    // A hidden bubble starts no pulse; call this again once it is shown.
    if (!canCollect || !gameObject()->activeInHierarchy()) return;
    StopAnim();
    // On the item hub, so the pulse survives the bubble being hidden and shown.
    anim = EquipmentManager::instance().StartRountine(ScalePulse(transform(), startScale, endScale, animTime, true));
}

void CollectItem_UI::StopAnim() {
    if (anim.IsRunning()) anim.Stop();
    transform()->setLocalScale(startScale);
}

void CollectItem_UI::Collect() {
    if (!canCollect) {
        if (ShelterObject_UI* overlay = myShelterObject.get()) overlay->ShelterAction();
        return;
    }
    // Both animation callbacks capture this bubble, so the room must call them while the bubble
    // still exists.
    if (dissassembleReturn && onIitemClickEvent2) {
        onIitemClickEvent2(timerId, [this](const std::vector<int>& rows) { AnimCollectDisAssemble(rows); });
    } else if (onIitemClickEvent) {
        onIitemClickEvent(timerId, [this] { AnimCollect(); });
    }
    SheltersManager::instance().RefreshCraftingSheltersDisplay();
}

void CollectItem_UI::AnimCollect() { PlayCollectSound(); }

void CollectItem_UI::AnimCollectDisAssemble(const std::vector<int>& itemsIndex) {
    // Runs on the game manager, so the delay can outlast the bubble; the routine takes its own
    // copy of the list.
    GameManager::instance().StartCoroutine(DisassembleCollectAnimDelay(itemsIndex));
}

void CollectItem_UI::OnDestroy() {
    // The pulse runs on another object and uses this transform, so it has to be stopped by hand.
    if (anim.IsRunning()) anim.Stop();
    // At shutdown the timer manager may already be gone.
    if (TimerCounterManager::HasInstance()) DetachListener();
}
