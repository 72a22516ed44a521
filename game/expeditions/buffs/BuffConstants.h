#pragma once
// The buff panel's reward text and how many buffs it offers.
namespace Buff::Constants {

inline constexpr const char* BuffText = "+{0}{1}";
inline constexpr int BuffsNumber = 3;

}  // namespace Buff::Constants
