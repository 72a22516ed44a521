#pragma once
// The first expedition's arrows on the location panel: at the explore button, at the fight, over
// each skill button, at the win panel's take button and at the loot box ahead. All start hidden.
class Location_UI;

namespace game {

// Adds the arrows to a built panel (its buttons, skills panel and win panel already made).
void BuildLocationTutorialArrows(Location_UI* panel);

}  // namespace game
