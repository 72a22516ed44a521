#pragma once
// Money and gems. The counters live in the loaded player data, so a newly loaded save is seen at
// once; two observer lists report every change with (new total, amount).
#include "game/frame/Observable.h"

class PlayerCurrency {
public:
    static inline Observable::Subject<int, int> OnMoneyValueChanged;
    static inline Observable::Subject<int, int> OnGemsValueChanged;

    // Direct reads and writes; writing raises nothing.
    static int Money();
    static void SetMoney(int value);
    static int Gems();
    static void SetGems(int value);

    static bool HaveMoney(int value) { return Money() >= value; }
    static bool HaveGems(int value) { return Gems() >= value; }
    // No check of sign or bound.
    static void AddMoney(int value);
    static void AddGems(int value);
    // Nothing changes and nothing is raised when the counter is short.
    static bool ConsumeMoney(int value);
    static bool ConsumeGems(int value);
};
