#pragma once
// The room action popup and the room upgrade panel, the upgrade panel's item entry template, and
// the objects of the production rooms' panels that register with the room mediator.
namespace game {

void BuildRoomPopups();
void RegisterRoomPopupTemplates();

}  // namespace game
