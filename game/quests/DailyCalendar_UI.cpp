/*
 * Registers the calendar with the game manager on Awake and activates it on Open.
 */
#include "game/quests/DailyCalendar_UI.h"

#include "engine/runtime/GameObject.h"
#include "game/frame/GameManager.h"

void DailyCalendar_UI::Awake() { GameManager::instance().RegisterDailyCalendatUi(this); }

void DailyCalendar_UI::Open() { gameObject()->SetActive(true); }
