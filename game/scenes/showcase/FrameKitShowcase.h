#pragma once
// "FrameKitShowcase": the shared interface kit on one screen, as the game uses it: a tabbed window
// with the item hub's storage, backpack and hands, every popup layout, the clock, button pops, a coin
// burst into the money counter, a tutorial arrow and a rewarded advertisement.
namespace game {

void RegisterFrameKitShowcase();

}  // namespace game
