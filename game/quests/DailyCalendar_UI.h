#pragma once
// The daily reward calendar. Built so far: its registration with the game manager and opening it.
// Still to come with the quests issue: its days, claims and countdown.
#include "engine/core/Event.h"
#include "engine/runtime/Component.h"

class DailyCalendar_UI : public engine::Component {
public:
    static inline engine::Event<> OkCommand;

    void Awake() override;
    void Open();
};
