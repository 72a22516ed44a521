#pragma once
// The privacy-consent panel, an addressable template the start-up loads by its address.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The root object is "RODO_Info"; its buttons are "RODO_Info/Window/AgreeButton" and
// "RODO_Info/Window/DisagreeButton".
engine::GameObject* BuildConsentPanel(engine::Transform* parent);
// Registers the template at `address` (the in-game settings' rodo_info).
void RegisterConsentPanel(const std::string& address);
// The short confirmation shown when the consent is withdrawn, the object template
// "RODOCancelConsentSucessfully".
void RegisterCancelConsentConfirmation();

}  // namespace game
