#pragma once

namespace engine {
class Scene;
}

namespace game {

// The scene "FightTest" (development builds): the survivor against any enemy of the locations,
// with every weapon, driving every fight operation (attacks with their landing, hits, bashes,
// grenades, molotovs, the flashbang's stun, med-kits, win and loss) with the red flash, damage
// numbers and sounds. Run it with `holdout --scene FightTest`.
void RegisterFightTestScene();
void BuildFightTestScene(engine::Scene& scene);

}  // namespace game
