#pragma once
// The tutorial overlay: a dark layer that fades in, the tutorial info window with its four panel
// variants and an OK button, and the layer above the overlay that focused elements are lifted to.
// It starts hidden; the tutorials drive it.
namespace engine {
class Transform;
}
class Tutorial_UI;

namespace game {

// Builds the overlay as the object "TutorialOverlay".
Tutorial_UI* BuildTutorialOverlay(engine::Transform* parent = nullptr);

}  // namespace game
