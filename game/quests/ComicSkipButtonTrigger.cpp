/*
 * Calls InitSkipButton after the delay, unless the comic is gone or isSkipClick is set.
 */
#include "game/quests/ComicSkipButtonTrigger.h"

#include "game/quests/ComicAnimator.h"

void ComicSkipButtonTrigger::OnEnable() { StartCoroutine(ShowLater()); }

engine::Routine ComicSkipButtonTrigger::ShowLater() {
    co_await engine::Seconds(delay);
    if (comic && !comic->isSkipClick) comic->InitSkipButton();
}
