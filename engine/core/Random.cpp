#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

// xoshiro128** (Blackman and Vigna): small state, fast, and good enough for game rules.
struct Xoshiro128 {
    uint32_t s[4] = {1, 2, 3, 4};

    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    uint32_t Next() {
        const uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }

    // SplitMix64 spreads any seed (including 0) over the whole state, which must not be all zero.
    void Seed(uint64_t seed) {
        for (int i = 0; i < 4; i += 2) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            z ^= z >> 31;
            s[i] = static_cast<uint32_t>(z);
            s[i + 1] = static_cast<uint32_t>(z >> 32);
        }
        if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
    }
};

Xoshiro128 SeededFromDevice() {
    Xoshiro128 generator;
    std::random_device device;
    generator.Seed((uint64_t{device()} << 32) | device());
    return generator;
}

Xoshiro128& Generator() {
    static Xoshiro128 generator = SeededFromDevice();
    return generator;
}

// Uniform in [0, span), without modulo bias (Lemire's multiply-and-reject).
uint32_t Below(uint32_t span) {
    Xoshiro128& generator = Generator();
    uint64_t product = uint64_t{generator.Next()} * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        const uint32_t threshold = static_cast<uint32_t>(-span) % span;
        while (low < threshold) {
            product = uint64_t{generator.Next()} * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

}  // namespace

void Random::InitState(uint32_t seed) { Generator().Seed(seed); }

void Random::Reset() { Generator() = SeededFromDevice(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    // The distance of two ints always fits 32 unsigned bits.
    if (minInclusive < maxExclusive) {
        const auto span = static_cast<uint32_t>(int64_t{maxExclusive} - minInclusive);
        return static_cast<int>(int64_t{minInclusive} + Below(span));
    }
    const auto span = static_cast<uint32_t>(int64_t{minInclusive} - maxExclusive);
    return static_cast<int>(int64_t{minInclusive} - Below(span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps, so that both 0 and 1 can come out.
    return static_cast<float>(static_cast<double>(Generator().Next() >> 8) / 16777215.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double t = value();
    // In double so that a wide range (say -FLT_MAX..FLT_MAX) cannot overflow.
    const double result = static_cast<double>(minInclusive) + (static_cast<double>(maxInclusive) - minInclusive) * t;
    const float low = std::min(minInclusive, maxInclusive);
    const float high = std::max(minInclusive, maxInclusive);
    return std::clamp(static_cast<float>(result), low, high);
}

}  // namespace engine
