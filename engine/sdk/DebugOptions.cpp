/*
 * Keeps a list of named actions and switches and shows them in a panel that F1 opens and closes.
 * Tick, a system in the Early phase, reads the key and the mouse, finds the clicked row through
 * Layout and runs its option through Invoke. Draw uses the same Layout, so what is seen and what
 * is clickable agree. Options run arbitrary callbacks that may change the list, so pointers into
 * it must not be used after one has run.
 */
#include "engine/sdk/DebugOptions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdk/SdkOverlay.h"

namespace engine {

namespace {

// Sizes on a screen 960 pixels tall (sdk_detail::OverlayScale scales them).
constexpr float kPanelWidth = 360;
constexpr float kRowHeight = 30;
constexpr float kHeadingHeight = 26;
constexpr float kMargin = 12;
constexpr int kTextSize = 15;
constexpr int kTitleSize = 18;

float Scale() { return sdk_detail::OverlayScale(); }
// Rounds to the nearest whole size: at a scale of 1.5, size 15 gives 22.5 and becomes 23.
int TextSize(int size) { return static_cast<int>(std::lround(static_cast<float>(size) * Scale())); }

struct DebugState {
    std::vector<DebugOption> options;
    bool open = false;
    sdk_detail::OverlaySlot overlay;
    // The Runtime generation that Tick was last added for; a different one means it has to be
    // added again.
    uint64_t generation = 0;
    bool hookAdded = false;
};

DebugState& S() {
    static DebugState s;
    return s;
}

// The options in shown order: grouped by category, categories in order of first registration.
std::vector<const DebugOption*> ShownOrder() {
    // Registering A/x, B/y, A/z gives x, z, y. The result points into this vector, so it is valid
    // only until an option is added or removed.
    const auto& options = S().options;
    std::vector<std::string> categories;
    for (const auto& o : options)
        if (std::find(categories.begin(), categories.end(), o.category) == categories.end()) categories.push_back(o.category);
    std::vector<const DebugOption*> out;
    for (const auto& c : categories)
        for (const auto& o : options)
            if (o.category == c) out.push_back(&o);
    return out;
}

// A switch is set to the opposite of what its getter reports, or to true when it has no getter.
// Missing callbacks are skipped.
void Run(const DebugOption& option) {
    // Copies, so an option that re-registers itself while running stays valid.
    if (option.kind == DebugOption::Kind::Action) {
        auto action = option.action;
        if (action) action();
    } else {
        auto get = option.get;
        auto set = option.set;
        if (set) set(get ? !get() : true);
    }
}

void Tick() {
    auto& s = S();
    // The key comes first, so a click in the same frame meets the panel in its new state.
    if (Input::GetKeyDown(KeyCode::F1)) DebugOptions::SetPanelOpen(!s.open);
    if (!s.open || !Input::GetMouseButtonDown(0)) return;
    const Vector3 m = Input::mousePosition();
    const Vector2 point{m.x, m.y};
    for (const auto& [rect, option] : DebugOptions::Layout()) {
        if (!rect.Contains(point)) continue;
        // Invoke takes references, and the option they would point into may be replaced or removed
        // by its own callback, hence the copies.
        const std::string category = option->category;
        const std::string name = option->name;
        DebugOptions::Invoke(category, name);
        // Stops at once because the remaining rows may hold dangling pointers after the callback.
        return;
    }
}

// Does nothing when the options are not available. Otherwise the hook is added once per process
// and Tick once per generation; a second Tick would see the same F1 press and close the panel
// again.
void EnsureSystem() {
    if (!DebugOptions::Available) return;
    auto& s = S();
    if (!s.hookAdded) {
        s.hookAdded = true;
        Runtime::AddResetHook([] { DebugOptions::Reset(); });
    }
    if (s.generation == Runtime::Generation()) return;
    s.generation = Runtime::Generation();
    // After the advertisement overlay: the panel is a developer's tool and takes clicks first.
    Runtime::AddSystem(FramePhase::Early, 52, [] { Tick(); });
}

// Category and name together identify an option. Registering the pair again replaces the entry in
// place, so it keeps its position in the panel.
void Add(DebugOption option) {
    if (!DebugOptions::Available) return;
    EnsureSystem();
    auto& options = S().options;
    auto it = std::find_if(options.begin(), options.end(), [&](const DebugOption& o) {
        return o.category == option.category && o.name == option.name;
    });
    if (it != options.end()) *it = std::move(option);
    else options.push_back(std::move(option));
}

}  // namespace

void DebugOptions::AddAction(const std::string& category, const std::string& name, std::function<void()> action,
                             const void* owner) {
    DebugOption o;
    o.category = category;
    o.name = name;
    o.kind = DebugOption::Kind::Action;
    o.action = std::move(action);
    o.owner = owner;
    Add(std::move(o));
}

void DebugOptions::AddSwitch(const std::string& category, const std::string& name, std::function<bool()> get,
                             std::function<void(bool)> set, const void* owner) {
    DebugOption o;
    o.category = category;
    o.name = name;
    o.kind = DebugOption::Kind::Switch;
    o.get = std::move(get);
    o.set = std::move(set);
    o.owner = owner;
    Add(std::move(o));
}

void DebugOptions::Remove(const std::string& category, const std::string& name) {
    std::erase_if(S().options, [&](const DebugOption& o) { return o.category == category && o.name == name; });
}

void DebugOptions::RemoveOwner(const void* owner) {
    // Null is ignored, so it cannot sweep out the options registered without an owner.
    if (owner) std::erase_if(S().options, [&](const DebugOption& o) { return o.owner == owner; });
}

const std::vector<DebugOption>& DebugOptions::Options() { return S().options; }

bool DebugOptions::Invoke(const std::string& category, const std::string& name) {
    for (const auto& o : S().options) {
        if (o.category != category || o.name != name) continue;
        Debug::Log("Debug option: " + category + " / " + name);
        // The callback may change the list and so destroy `o`, so a copy is run. Returning
        // straight after keeps the loop from going on over a changed vector.
        const DebugOption copy = o;
        Run(copy);
        return true;
    }
    return false;
}

// Makes F1 work even before an option is registered.
void DebugOptions::Install() { EnsureSystem(); }

bool DebugOptions::IsPanelOpen() { return S().open; }

void DebugOptions::SetPanelOpen(bool open) {
    if (!Available) return;
    EnsureSystem();
    auto& s = S();
    s.open = open;
    // The state's address identifies the panel as the one blocking; Reset passes the same pointer
    // to release it.
    sdk_detail::BlockUiInput(&s, open);
    // Closing leaves the overlay in place, and Draw returns early until the panel opens again.
    if (open) s.overlay.Ensure(sdk_detail::DebugPanelOverlayOrder, [](Painter& p) { DebugOptions::Draw(p); });
}

// Rows are placed from the top down, with y growing upward. At scale 1 and height 960, y starts at
// 960 - 24 - 26 = 910; the first heading takes it to 884 and the first row to 854. That row is 26
// high, leaving a gap of 4 to its neighbour. The pointers in the result last only until the list
// changes.
std::vector<std::pair<Rect, const DebugOption*>> DebugOptions::Layout() {
    const float k = Scale(), margin = kMargin * k, heading = kHeadingHeight * k, row = kRowHeight * k;
    std::vector<std::pair<Rect, const DebugOption*>> rows;
    float y = static_cast<float>(Screen::height()) - margin * 2 - heading;  // below the title
    const std::string* category = nullptr;
    for (const DebugOption* o : ShownOrder()) {
        // The null pointer makes the first row start a heading; after that, only a change of
        // category does.
        if (!category || *category != o->category) {
            category = &o->category;
            y -= heading;
        }
        y -= row;
        rows.emplace_back(Rect(margin * 2, y, kPanelWidth * k - margin * 2, row - 4 * k), o);
    }
    return rows;
}

void DebugOptions::Draw(Painter& painter) {
    auto& s = S();
    if (!s.open) return;
    const float k = Scale(), margin = kMargin * k, heading = kHeadingHeight * k;
    const int text = TextSize(kTextSize), title = TextSize(kTitleSize);
    const float h = static_cast<float>(painter.height());
    const auto rows = Layout();
    // The last row is the lowest, so the panel ends one margin beneath it: with a single row at
    // 854, the bottom is 842. Without rows there is space for the title and one line of text.
    const float bottom = rows.empty() ? h - margin * 3 - heading * 2 : rows.back().first.y - margin;
    const Rect panel(margin, bottom, kPanelWidth * k, h - margin - bottom);
    painter.FillRect(panel, Color{0.08f, 0.08f, 0.1f, 0.92f});
    painter.DrawText("Debug options (F1)", {margin * 2, h - margin * 2 - static_cast<float>(title) + 2 * k}, title,
                     Color::white(), true);
    if (rows.empty()) {
        painter.DrawText("No options registered", {margin * 2, h - margin * 2 - heading - static_cast<float>(title)}, text,
                         Color{0.7f, 0.7f, 0.7f, 1});
        return;
    }
    const std::string* category = nullptr;
    for (const auto& [rect, option] : rows) {
        if (!category || *category != option->category) {
            category = &option->category;
            // The text goes in the strip that Layout left free above the first row of a category.
            painter.DrawText(option->category, {rect.x, rect.yMax() + 8 * k}, text, Color{0.95f, 0.75f, 0.2f, 1}, true);
        }
        painter.FillRect(rect, Color{0.2f, 0.2f, 0.24f, 1});
        std::string label = option->name;
        // The getter is asked on every draw, so the label follows changes made elsewhere. Without
        // a getter it reads off.
        if (option->kind == DebugOption::Kind::Switch) label += (option->get && option->get()) ? "   [on]" : "   [off]";
        painter.DrawText(label, {rect.x + 10 * k, rect.y + 8 * k}, text, Color::white());
    }
}

// Releases the input block and removes the overlay as well, since an open panel would otherwise go
// on blocking the UI after its options are gone.
void DebugOptions::Reset() {
    auto& s = S();
    s.options.clear();
    s.open = false;
    sdk_detail::BlockUiInput(&s, false);
    s.overlay.Remove();
}

}  // namespace engine
