/*
 * Works on the SVG as plain text, not as parsed XML: the outer function finds each gradient's
 * opening tag and copies what lies between unchanged, while RewriteTag walks the tag's attributes
 * and turns bare fractions into percentages.
 */
#include "engine/render/SvgGradients.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr std::array<std::string_view, 9> kBoxCoordinates = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};

bool IsBoxCoordinate(std::string_view name) {
    for (std::string_view c : kBoxCoordinates)
        if (c == name) return true;
    return false;
}

// One gradient's opening tag with its coordinates rewritten, unless it is in user-space units.
std::string RewriteTag(std::string_view tag) {
    if (tag.find("userSpaceOnUse") != std::string_view::npos) return std::string(tag);
    std::string out;
    out.reserve(tag.size() + 16);
    size_t i = 0;
    while (i < tag.size()) {
        // An attribute is a name, '=', and a quoted value.
        const size_t eq = tag.find('=', i);
        // Text that does not continue as name="value" ends the loop, and the append after it
        // copies the remainder as it stands.
        if (eq == std::string_view::npos || eq + 1 >= tag.size()) break;
        const char quote = tag[eq + 1];
        if (quote != '"' && quote != '\'') break;
        const size_t close = tag.find(quote, eq + 2);
        if (close == std::string_view::npos) break;
        size_t nameStart = eq;
        while (nameStart > i && tag[nameStart - 1] != ' ' && tag[nameStart - 1] != '\t' && tag[nameStart - 1] != '\n')
            --nameStart;
        const std::string_view name = tag.substr(nameStart, eq - nameStart);
        const std::string value(tag.substr(eq + 2, close - eq - 2));
        // Copies the separator, name, '=' and opening quote, so only the value itself can change.
        out.append(tag.substr(i, eq + 2 - i));
        char* end = nullptr;
        const double number = std::strtod(value.c_str(), &end);
        // The number must fill the whole value: "0.5" becomes "50%", while "50%" stops the parse
        // at its '%' and is kept, so a second pass changes nothing.
        const bool bare = !value.empty() && end && *end == '\0';
        if (IsBoxCoordinate(name) && bare) out += fmt::format("{:g}%", number * 100.0);
        else out += value;
        out += quote;
        i = close + 1;
    }
    out.append(tag.substr(i));
    return out;
}

}  // namespace

std::string SvgWithBoxGradientsAsPercentages(const std::string& svg) {
    std::string out;
    out.reserve(svg.size() + 64);
    size_t i = 0;
    while (true) {
        const size_t linear = svg.find("<linearGradient", i);
        const size_t radial = svg.find("<radialGradient", i);
        // npos is the largest size_t, so min picks the nearer tag, or npos once neither kind is
        // left.
        const size_t start = std::min(linear, radial);
        if (start == std::string::npos) break;
        const size_t end = svg.find('>', start);
        if (end == std::string::npos) break;
        out.append(svg, i, start - i);
        out += RewriteTag(std::string_view(svg).substr(start, end - start));
        // Resumes on the '>' itself, which was not passed to RewriteTag and is copied with the
        // text that follows.
        i = end;
    }
    out.append(svg, i, std::string::npos);
    return out;
}

}  // namespace engine
