/*
 * Starts the first comic directly and watches it frame by frame, showing the replay button once it
 * is over. Replay swaps in a new comic and leaves its start to Update.
 */
#include "game/scenes/quests/ComicSceneController.h"

#include "engine/core/Debug.h"
#include "engine/runtime/GameObject.h"
#include "game/quests/ComicAnimator.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/scenes/quests/ComicTemplate.h"

namespace game {

void ComicSceneController::Start() {
    ExpeditionTutorial::OnComicEnd.Add([] { engine::Debug::Log("Comic ended"); }, this);
    if (comic) comic->StartComic();
}

void ComicSceneController::Update() {
    // A comic made this frame prepares itself first; it is started on the next.
    if (startNextFrame_ && comic) {
        startNextFrame_ = false;
        comic->StartComic();
        return;
    }
    // A comic is over when it is gone or its object is switched off.
    const bool over = !comic || !comic->gameObject()->activeSelf();
    if (replayButton) replayButton->SetActive(over);
}

void ComicSceneController::OnDestroy() { ExpeditionTutorial::OnComicEnd.RemoveOwner(this); }

void ComicSceneController::Replay() {
    // A comic still in place is discarded, so two never play together.
    if (comic) engine::Object::Destroy(comic->gameObject());
    engine::GameObject* made = BuildComic(nullptr);
    comic = made->GetComponent<ComicAnimator>();
    startNextFrame_ = true;
}

}  // namespace game
