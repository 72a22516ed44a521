#pragma once
// "EngineShowcase": a test scene of the UI toolkit (rich text, images, a button that reacts, a
// radial fill, a scroll view of 30 rows), opened with `holdout --scene EngineShowcase`.
namespace game {

void RegisterShowcaseScene();

}  // namespace game
