/*
 * Translates between layer names and bit indices, using a fixed table for the built-in layers and
 * a shared, changeable one for user layers. A name, once given, stays until Reset clears the user
 * table, so AddLayer neither renames a layer nor gives one name to two.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Empty entries are built-in slots without a name; AddLayer cannot fill them.
constexpr std::array<std::string_view, LayerMask::FirstUserLayer> kBuiltIn = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", ""};

struct LayerNames {
    std::array<std::string, 32> user;
};

LayerNames& S() {
    static LayerNames s;
    static const bool hooked = [] {
        Runtime::AddResetHook([] { LayerMask::Reset(); });
        return true;
    }();
    (void)hooked;
    return s;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed slot, index 3.
    if (name.empty()) return -1;
    for (int i = 0; i < FirstUserLayer; ++i)
        if (kBuiltIn[static_cast<size_t>(i)] == name) return i;
    const auto& user = S().user;
    for (int i = FirstUserLayer; i < 32; ++i)
        if (user[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    if (layer < FirstUserLayer) return std::string(kBuiltIn[static_cast<size_t>(layer)]);
    return S().user[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        // The shift is unsigned so that layer 31 can reach the top bit. "Default" and "UI" give 1
        // | 32 = 33.
        if (layer >= 0) mask |= static_cast<int>(1u << layer);
    }
    return mask;
}

int LayerMask::AddLayer(std::string_view name, int layer) {
    if (name.empty()) return -1;
    // A known name wins over the requested index: asking for "Water" at 10 returns 4 and leaves 10
    // as it was.
    if (const int existing = NameToLayer(name); existing >= 0) return existing;
    auto& user = S().user;
    if (layer == -1) {
        for (int i = FirstUserLayer; i < 32; ++i)
            if (user[static_cast<size_t>(i)].empty()) { layer = i; break; }
        if (layer == -1) return -1;
    }
    if (layer < FirstUserLayer || layer >= 32 || !user[static_cast<size_t>(layer)].empty()) return -1;
    user[static_cast<size_t>(layer)] = std::string(name);
    return layer;
}

void LayerMask::Reset() {
    for (auto& n : S().user) n.clear();
}

}  // namespace engine
