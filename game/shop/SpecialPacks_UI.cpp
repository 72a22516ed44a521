/*
 * Registers this holder with PlayerManager, through which Purchaser finds the package windows.
 */
#include "game/shop/SpecialPacks_UI.h"

#include "game/player/PlayerManager.h"

void SpecialPacks_UI::Awake() { PlayerManager::instance().specialPacks_UI = this; }
