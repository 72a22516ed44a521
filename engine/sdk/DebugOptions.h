#pragma once
// The in-game debug options panel: a registry of named options (actions and on/off switches, each
// in a category) that game code adds to, shown as a clickable list over the game. F1 opens and
// closes it. Only development builds (CMake option HOLDOUT_DEV_TOOLS) have it: in a release build
// registrations are accepted and dropped and the panel never shows.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Painter;

struct DebugOption {
    enum class Kind { Action, Switch };
    std::string category;
    std::string name;
    Kind kind = Kind::Action;
    std::function<void()> action;      // Action
    std::function<bool()> get;         // Switch
    std::function<void(bool)> set;     // Switch
    const void* owner = nullptr;
};

class DebugOptions {
public:
    static constexpr bool Available =
#if defined(HOLDOUT_DEV_TOOLS) && HOLDOUT_DEV_TOOLS
        true;
#else
        false;
#endif

    // A second registration of the same category and name replaces the first.
    static void AddAction(const std::string& category, const std::string& name, std::function<void()> action,
                          const void* owner = nullptr);
    static void AddSwitch(const std::string& category, const std::string& name, std::function<bool()> get,
                          std::function<void(bool)> set, const void* owner = nullptr);
    static void Remove(const std::string& category, const std::string& name);
    static void RemoveOwner(const void* owner);
    static const std::vector<DebugOption>& Options();

    // Runs the action or flips the switch, as a click on its row does; false when there is no such
    // option.
    static bool Invoke(const std::string& category, const std::string& name);

    // Makes F1 work from the first frame of a run, before anything registers an option
    // (idempotent; registering does it too).
    static void Install();

    static bool IsPanelOpen();
    static void SetPanelOpen(bool open);  // ignored in a release build

    // Where the panel's rows are on screen (pixels from the bottom-left): row i is option i of
    // the shown order (categories in order of first registration, options in registration
    // order within them). The category headings sit between them and do nothing.
    static std::vector<std::pair<Rect, const DebugOption*>> Layout();
    static void Draw(Painter& painter);

    static void Reset();
};

}  // namespace engine
