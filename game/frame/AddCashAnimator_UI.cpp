/*
 * Plays the money animation as one coroutine that waits for each stage in turn: panel in, coins
 * across, panel out. The coins are the existing children of cashObjectsParent, reused on each run,
 * with a fresh FlyCashAnimHolder for each flight. The isAnimating flag is held for the whole run,
 * since two runs would move the same coins and panel.
 */
#include "game/frame/AddCashAnimator_UI.h"

#include <algorithm>
#include <string>

#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerCurrency.h"

void AddCashAnimator_UI::Start() {
    EquipmentManager::instance().RegisterAddCashAnimator(this);
    if (animationTarget) animationTarget->gameObject()->SetActive(false);
    if (cashObjectsParent)
        for (engine::Transform* coin : cashObjectsParent->children()) coin->gameObject()->SetActive(false);
}

void AddCashAnimator_UI::PlayAddCashAnimation(engine::Vector3 startPosition) {
    if (isAnimating) return;
    // The counters are written once, before the panel appears, and show the amounts held at the
    // time of the call.
    if (cashValueHolder) cashValueHolder->text = std::to_string(PlayerCurrency::Money());
    if (premiumValueHolder) premiumValueHolder->text = std::to_string(PlayerCurrency::Gems());
    addCashAnimCoroutine = StartCoroutine(CashSequence(startPosition));
}

engine::Routine AddCashAnimator_UI::Slide(engine::Vector3 from, engine::Vector3 to) {
    float timer = 0;
    while (timer < 1) {
        // The timer measures progress and not seconds: at an animationSpeed of 2 the slide takes
        // about half a second. The speed must be above zero for the loop to end, and the clamp
        // below catches the overshoot of the last frame.
        timer += engine::Time::deltaTime() * animationSpeed;
        if (animationTarget) animationTarget->setPosition(engine::Vector3::Lerp(from, to, std::clamp(timer, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
    if (animationTarget) animationTarget->setPosition(to);
}

engine::Routine AddCashAnimator_UI::CashSequence(engine::Vector3 startPosition) {
    isAnimating = true;
    cashObjects.clear();
    cashObjectsAnimations.clear();
    const engine::Vector3 target = currencyTravelPosition ? currencyTravelPosition->position() : startPosition;
    if (cashObjectsParent)
        for (engine::Transform* coin : cashObjectsParent->children()) {
            coin->gameObject()->SetActive(false);
            cashObjects.emplace_back(coin->gameObject());
            FlyCashAnimHolder holder;
            holder.target = coin->gameObject();
            holder.startPosition = startPosition;
            holder.targetPosition = target;
            cashObjectsAnimations.push_back(holder);
        }
    const engine::Vector3 closed = closePosition ? closePosition->position() : engine::Vector3{};
    const engine::Vector3 open = openPosition ? openPosition->position() : closed;
    if (animationTarget) animationTarget->gameObject()->SetActive(true);
    // Started first and awaited by its handle.
    const engine::RoutineHandle slideIn = StartCoroutine(Slide(closed, open));
    co_await slideIn;

    size_t started = 0;
    float sinceLast = 0;
    // The counter is both the number of coins launched and the index of the next, so it must be
    // below the list's size on each call. It lives in the coroutine's frame, which keeps the
    // captured reference valid across the waits.
    const auto startCoin = [this, &started, startPosition] {
        FlyCashAnimHolder& coin = cashObjectsAnimations[started++];
        coin.Reset();
        if (engine::GameObject* go = coin.target.get()) {
            go->SetActive(true);
            go->transform()->setPosition(startPosition);
        }
    };
    if (!cashObjectsAnimations.empty()) startCoin();
    // Only the newest coin is watched, so cashFlyFrequency has to be shorter than one flight for
    // the next coin to leave in time. Without coins the counter stays 0 and the loop is skipped.
    while (started > 0 && !cashObjectsAnimations[started - 1].targetReach()) {
        sinceLast += engine::Time::deltaTime();
        if (sinceLast >= cashFlyFrequency && started < cashObjectsAnimations.size()) {
            startCoin();
            // The surplus is dropped: at 0.2 seconds and frames of 0.08, a coin leaves on every
            // third frame, when the sum reaches 0.24.
            sinceLast = 0;
        }
        for (size_t i = 0; i < started; ++i) cashObjectsAnimations[i].Update(cashFlySpeed);
        co_await engine::NextFrame();
    }

    const engine::RoutineHandle slideOut = StartCoroutine(Slide(open, closed));
    co_await slideOut;
    if (animationTarget) animationTarget->gameObject()->SetActive(false);
    isAnimating = false;
}
