#pragma once

namespace engine {
class Scene;
}

namespace game {

// The scene "AnimationTest" (development builds): the animators' tools on the survivor's
// skeleton: the ladder loop with hand root motion, the jump onto the ladder (Space), an outfit
// tried on every frame, slots hidden one by one (P and O), and the survivor's moves outside
// fights on buttons. Run it with `holdout --scene AnimationTest`.
void RegisterAnimationTestScene();
void BuildAnimationTestScene(engine::Scene& scene);

}  // namespace game
