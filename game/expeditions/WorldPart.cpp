/*
 * Keeps the declared widths in one table shared by the whole program; declaring an address again
 * replaces its width.
 */
#include "game/expeditions/WorldPart.h"

#include <map>

namespace {
// Built on first use, so it is ready however early a width is declared.
std::map<std::string, float>& Widths() {
    static std::map<std::string, float> widths;
    return widths;
}
}  // namespace

void WorldPart::DeclareTemplateWidth(const std::string& address, float width) { Widths()[address] = width; }

float WorldPart::WidthOfTemplate(const std::string& address) {
    const auto it = Widths().find(address);
    return it == Widths().end() ? 0 : it->second;
}
