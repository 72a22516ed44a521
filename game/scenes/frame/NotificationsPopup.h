#pragma once
// The game's popup: its canvas above every panel, the dimmed background and the five layouts of
// Notifications_UI, wired to the component's fields and buttons.
namespace engine {
class Transform;
}
class Notifications_UI;

namespace game {

// Builds the popup as the object "Notifications" (closed until a layout is opened).
Notifications_UI* BuildNotificationsPopup(engine::Transform* parent = nullptr);

}  // namespace game
