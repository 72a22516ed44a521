#pragma once
// The SVG rasteriser we decode with reads a gradient's bare-number coordinates as user-space
// lengths even when they are fractions of the shape's box (the default units), so every such
// gradient collapses into its last colour. Written as percentages they are read correctly; this
// rewrites them so, leaving gradients in user-space units untouched.
#include <string>

namespace engine {

std::string SvgWithBoxGradientsAsPercentages(const std::string& svg);

}  // namespace engine
