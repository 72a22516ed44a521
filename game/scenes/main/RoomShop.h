#pragma once
// The room shop: a window with a scrolling list of room cards, and the card template.
namespace game {

void BuildRoomShop();
void RegisterRoomShopTemplates();

}  // namespace game
