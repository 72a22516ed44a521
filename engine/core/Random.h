#pragma once
// The game's one seedable random source (tests seed it for repeatable runs).
// Main thread only, like everything that drives the game's rules.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // [min, max). min == max gives min; min > max gives a value in (max, min].
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends reachable; the bounds may come in either order.
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1], both ends reachable.
    static float value();
    // Reseeds from the system's entropy source.
    static void Reset();
};

}  // namespace engine
