#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Base64 {

std::string Encode(std::span<const uint8_t> bytes);
// Decodes with the acceptance rules of the runtime the save files came from: spaces, tabs, CR and
// LF are skipped wherever they stand, up to two "=" close the text, and the bits past the last
// whole byte are ignored. Throws FormatException.
std::vector<uint8_t> Decode(std::string_view text);

}  // namespace engine::Base64
