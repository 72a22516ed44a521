#pragma once
// Random (version 4) identifiers, as the timer service names its timers. Its generator is its own,
// so asking for identifiers never shifts the game's random sequence.
#include <cstdint>
#include <string>

namespace engine::Guid {

// 36 lower-case characters, 8-4-4-4-12.
std::string NewGuid();
// Makes the sequence repeatable (tests).
void Seed(uint64_t seed);
// Back to a seed from the system's entropy source.
void Reset();

}  // namespace engine::Guid
