#pragma once
// A tutorial's pointing arrow as the panels hold it: the arrow picture slides towards the point it
// shows, vanishes for a moment and slides again. It starts hidden; a tutorial shows it and
// `Tutorial::HideAllArrow` hides it.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The arrow's tip stands at `offset` from `anchor` of `parent`; `degrees` turns it from pointing
// down (positive turns anticlockwise: -90 points left, 90 right, 180 up).
engine::GameObject* BuildTutorialArrow(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                       engine::Vector2 offset, float degrees = 0);

}  // namespace game
