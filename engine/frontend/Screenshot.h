#pragma once
// Writes the current frame, drawn by the software painter, as a PNG (--screenshot FILE).
#include <string>

namespace engine {

class Screenshot {
public:
    static bool Write(const std::string& path);
};

}  // namespace engine
