#pragma once
// The sixteen room templates the room definitions name ("rooms/storage" ...): the room's interior,
// its part of the elevator shaft with the doors, its walking graph, its tap area, the build effect
// and the scaffolding shown while it is built or upgraded.
namespace game {

void RegisterRoomTemplates();

}  // namespace game
