/*
 * Makes identifier text from two 64-bit draws of one process-wide Mersenne Twister. Drawing,
 * seeding and resetting share that generator under a mutex, so a fixed seed gives a fixed series.
 */
#include "engine/cipher/Guid.h"

#include <mutex>
#include <random>

namespace engine::Guid {
namespace {

struct GuidState {
    std::mutex mutex;
    std::mt19937_64 generator{SystemSeed()};

    static uint64_t SystemSeed() {
        std::random_device device;
        return (uint64_t{device()} << 32) | device();
    }
};

GuidState& State() {
    static GuidState state;
    return state;
}

}  // namespace

std::string NewGuid() {
    uint64_t high = 0, low = 0;
    {
        GuidState& state = State();
        // One lock covers both draws, so another thread's draw or reseed cannot fall between the
        // two halves.
        const std::lock_guard lock(state.mutex);
        high = state.generator();
        low = state.generator();
    }
    // Version 4 in the 13th hex digit, variant 10xx in the 17th.
    high = (high & ~uint64_t{0xF000}) | 0x4000;
    // Leaves the lower two bits of that digit random, so it reads 8, 9, a or b.
    low = (low & ~(uint64_t{0xC} << 60)) | (uint64_t{0x8} << 60);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int nibble = 0; nibble < 32; ++nibble) {
        if (nibble == 8 || nibble == 12 || nibble == 16 || nibble == 20) text += '-';
        const uint64_t word = nibble < 16 ? high : low;
        // Highest digit first: nibble 0 shifts by 60, nibble 15 by 0, and nibble 16 starts again
        // at 60.
        text += Hex[(word >> (60 - 4 * (nibble % 16))) & 0xF];
    }
    return text;
}

void Seed(uint64_t seed) {
    GuidState& state = State();
    const std::lock_guard lock(state.mutex);
    state.generator.seed(seed);
}

void Reset() {
    GuidState& state = State();
    const std::lock_guard lock(state.mutex);
    state.generator.seed(GuidState::SystemSeed());
}

}  // namespace engine::Guid
