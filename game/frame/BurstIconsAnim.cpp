/*
 * Icons stay hidden until PlayAnim starts Burst, which launches one Flight per icon and waits only
 * `burstDelay` between launches, not for a flight to end. Flights therefore overlap when the delay
 * is shorter than a flight.
 */
#include "game/frame/BurstIconsAnim.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/frame/HelpFunc.h"

void BurstIconsAnim::Start() {
    for (const auto& icon : burstObjects)
        if (icon) icon->gameObject()->SetActive(false);
}

void BurstIconsAnim::PlayAnim() {
    if (animation) StopCoroutine(animation);
    animation = StartCoroutine(Burst());
}

engine::Routine BurstIconsAnim::Burst() {
    for (size_t i = 0; i < burstObjects.size(); ++i) {
        StartCoroutine(Flight(burstObjects[i]));
        if (i + 1 < burstObjects.size()) co_await engine::Seconds(burstDelay);
    }
}

engine::Routine BurstIconsAnim::Flight(engine::Ref<engine::Transform> icon) {
    if (!icon || !startPos || !endPos) co_return;
    icon->gameObject()->SetActive(true);
    float timer = 0;
    while (timer < 1) {
        // The references are tested again on each pass, since an object may be destroyed while the
        // routine waits for a frame.
        if (!icon || !startPos || !endPos) co_return;
        const float t = engine::Mathf::Clamp01(HelpFunc::EaseInQuart(timer));
        icon->setPosition(engine::Vector3::Lerp(startPos->position(), endPos->position(), t));
        co_await engine::NextFrame();
        // The timer runs from 0 to 1, so an `animSpeed` of 2 gives a flight of half a second.
        timer += engine::Time::deltaTime() * animSpeed;
    }
    if (!icon) co_return;
    // The loop ends before it draws the timer's value of 1, so the icon is put on the end point
    // here and stays there for one frame before it is hidden.
    icon->setPosition(endPos ? endPos->position() : icon->position());
    co_await engine::NextFrame();
    if (icon) icon->gameObject()->SetActive(false);
}
