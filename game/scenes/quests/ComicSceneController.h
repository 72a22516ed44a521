#pragma once
// Drives the standalone comic scene: starts the comic once it has prepared itself, tells a script
// when it has ended ("Comic ended"), and offers to watch it again with a fresh comic (one skip per
// comic object).
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace engine {
class GameObject;
}
class ComicAnimator;

namespace game {

class ComicSceneController : public engine::Component {
public:
    engine::Ref<ComicAnimator> comic;
    engine::Ref<engine::GameObject> replayButton;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Replay();

private:
    bool startNextFrame_ = false;
};

}  // namespace game
