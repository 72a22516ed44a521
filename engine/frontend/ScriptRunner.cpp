#include "engine/frontend/ScriptRunner.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/frontend/Screenshot.h"
#include "engine/frontend/Session.h"
#include "engine/input/Input.h"
#include "engine/persistence/Files.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

enum class Op { Wait, Frames, Tap, Drag, Key, Focus, Pause, AdvanceClock, Screenshot, ExpectText, ExpectLog, Quit };

struct Command {
    int line = 0;
    std::string source;  // the line as written, for messages
    Op op = Op::Quit;
    std::vector<std::string> args;
    double number = 0;
    bool flag = false;
    KeyCode key = KeyCode::None;
};

// The bounds of the numbers a script may give: a year of waiting, a century of clock, and as many
// frames as --frames allows. Beyond them a run would not end, or a count would overflow.
constexpr double kMaxWaitSeconds = 365.0 * 86400;
constexpr double kMaxClockSeconds = 100 * kMaxWaitSeconds;

// Frames a drag takes between press and release.
constexpr int kDragSteps = 6;
// The finger scripted gestures use.
constexpr int kFinger = 0;

struct RunnerState {
    std::string name;
    std::vector<Command> commands;
    size_t next = 0;
    bool running = false;
    uint64_t generation = 0;
    // The command in progress.
    double waitLeft = 0;
    int framesLeft = 0;
    // A gesture in progress: frames done so far, and its screen points.
    int gestureFrame = -1;
    Vector2 from, to;
    double holdLeft = 0;  // seconds a drag still holds its press before it moves
    bool gestureIsKey = false;
    KeyCode gestureKey = KeyCode::None;
};

RunnerState& S() {
    static RunnerState s;
    return s;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// Reads one word, or a double-quoted string with \" and \\ escapes. False on an open quote.
bool ReadToken(std::string_view& rest, std::string* out) {
    rest = Trim(rest);
    out->clear();
    if (rest.empty()) return true;
    if (rest.front() != '"') {
        size_t end = 0;
        while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
        *out = std::string(rest.substr(0, end));
        rest.remove_prefix(end);
        return true;
    }
    for (size_t i = 1; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '\\' && i + 1 < rest.size()) {
            const char e = rest[++i];
            *out += e == 'n' ? '\n' : e;
            continue;
        }
        if (c == '"') {
            rest.remove_prefix(i + 1);
            return true;
        }
        *out += c;
    }
    return false;
}

// The rest of the line as one text: quoted (escapes read) or as written.
bool ReadText(std::string_view rest, std::string* out) {
    rest = Trim(rest);
    if (!rest.empty() && rest.front() == '"') {
        if (!ReadToken(rest, out)) return false;
        return Trim(rest).empty();
    }
    *out = std::string(rest);
    return true;
}

// A trailing " # ..." is a comment on commands whose arguments are not free text.
std::string_view StripTrailingComment(std::string_view s) {
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"' && (i == 0 || s[i - 1] != '\\')) quoted = !quoted;
        if (!quoted && s[i] == '#' && i > 0 && (s[i - 1] == ' ' || s[i - 1] == '\t')) return Trim(s.substr(0, i));
    }
    return s;
}

std::optional<double> ReadNumber(const std::string& token) {
    if (token.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(token.c_str(), &end);
    if (!end || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool Parse(const std::string& text, const std::string& name, std::vector<Command>* out, std::string* error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = name + ":" + std::to_string(lineNo) + ": " + why + ": " + std::string(Trim(raw));
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        Command c;
        c.line = lineNo;
        c.source = std::string(line);
        std::string verb;
        std::string_view rest = line;
        ReadToken(rest, &verb);
        const bool freeText = verb == "expect-text" || verb == "expect-log";
        if (!freeText) rest = StripTrailingComment(rest);
        auto tokens = [&](size_t count) {
            c.args.clear();
            for (size_t i = 0; i < count; ++i) {
                std::string t;
                if (!ReadToken(rest, &t)) return false;
                if (t.empty()) return false;
                c.args.push_back(t);
            }
            return Trim(rest).empty();
        };
        if (verb == "wait") {
            if (!tokens(1)) return fail("expected one number of seconds");
            const auto v = ReadNumber(c.args[0]);
            if (!v || *v < 0 || *v > kMaxWaitSeconds) return fail("expected a number of seconds from 0 to 31536000");
            c.op = Op::Wait;
            c.number = *v;
        } else if (verb == "advance-clock") {
            if (!tokens(1)) return fail("expected one number of seconds");
            const auto v = ReadNumber(c.args[0]);
            if (!v || std::fabs(*v) > kMaxClockSeconds) return fail("expected a number of seconds from -3153600000 to 3153600000");
            c.op = Op::AdvanceClock;
            c.number = *v;
        } else if (verb == "frames") {
            if (!tokens(1)) return fail("expected a number of frames");
            const auto v = ReadNumber(c.args[0]);
            if (!v || *v < 0 || std::floor(*v) != *v || *v > std::numeric_limits<int>::max())
                return fail("expected a whole number of frames from 0 to 2147483647");
            c.op = Op::Frames;
            c.number = *v;
        } else if (verb == "tap") {
            if (!tokens(1)) return fail("expected one object path");
            c.op = Op::Tap;
        } else if (verb == "drag") {
            // An optional third number holds the press that many seconds before moving.
            std::string_view copy = rest;
            if (!tokens(2)) {
                rest = copy;
                if (!tokens(3)) return fail("expected two object paths and an optional hold in seconds");
                const auto hold = ReadNumber(c.args[2]);
                if (!hold || *hold < 0 || *hold > kMaxWaitSeconds)
                    return fail("expected a hold of 0 to 31536000 seconds");
                c.number = *hold;
                c.args.pop_back();
            }
            c.op = Op::Drag;
        } else if (verb == "key") {
            if (!tokens(1)) return fail("expected one key name");
            const auto k = Input::KeyFromName(c.args[0]);
            if (!k) return fail("unknown key '" + c.args[0] + "'");
            c.op = Op::Key;
            c.key = *k;
        } else if (verb == "focus" || verb == "pause") {
            if (!tokens(1) || (c.args[0] != "on" && c.args[0] != "off")) return fail("expected on or off");
            c.op = verb == "focus" ? Op::Focus : Op::Pause;
            c.flag = c.args[0] == "on";
        } else if (verb == "screenshot") {
            if (!tokens(1)) return fail("expected one file name");
            c.op = Op::Screenshot;
        } else if (verb == "expect-text") {
            std::string path, expected;
            if (!ReadToken(rest, &path) || path.empty()) return fail("expected an object path and a text");
            if (!ReadText(rest, &expected)) return fail("the text has an open quote");
            c.op = Op::ExpectText;
            c.args = {path, expected};
        } else if (verb == "expect-log") {
            std::string expected;
            if (!ReadText(rest, &expected) || expected.empty()) return fail("expected a log text");
            c.op = Op::ExpectLog;
            c.args = {expected};
        } else if (verb == "quit") {
            if (!tokens(0)) return fail("quit takes no arguments");
            c.op = Op::Quit;
        } else {
            return fail("unknown command '" + verb + "'");
        }
        out->push_back(std::move(c));
    }
    return true;
}

std::string Where(const Command& c) { return S().name + ":" + std::to_string(c.line) + ": " + c.source; }

void Fail(const Command& c, const std::string& why) {
    auto& s = S();
    s.running = false;
    Session::Fail(1, "script failed at " + Where(c) + ": " + why);
}

// Where a tap on the object lands: its rect's centre, or its 2D collider's centre.
std::optional<Vector2> ScreenPointOf(const std::string& path, std::string* why) {
    GameObject* go = GameObject::Find(path);
    if (!go) {
        *why = "no active object at '" + path + "'";
        return std::nullopt;
    }
    UiSystem::UpdateCanvases();
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
        const Canvas* canvas = go->GetComponentInParent<Canvas>(true);
        if (canvas) {
            const Vector3 centre = rt->TransformPoint(rt->rect().center());
            return RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), centre);
        }
    }
    if (const auto* col = go->GetComponent<Collider2D>()) {
        const Camera* cam = Camera::main();
        if (!cam) {
            *why = "'" + path + "' has a 2D collider but there is no main camera";
            return std::nullopt;
        }
        const Rect b = col->bounds();
        const Vector3 s = cam->WorldToScreenPoint({b.center().x, b.center().y, go->transform()->position().z});
        return Vector2{s.x, s.y};
    }
    *why = "'" + path + "' is neither on a canvas nor has a 2D collider";
    return std::nullopt;
}

void PointerDown(Vector2 p) {
    Input::FeedMousePosition(p);
    Input::FeedMouseButton(0, true);
    Input::FeedTouch(kFinger, TouchPhase::Began, p);
}

void PointerMove(Vector2 p) {
    Input::FeedMousePosition(p);
    Input::FeedTouch(kFinger, TouchPhase::Moved, p);
}

void PointerUp(Vector2 p) {
    Input::FeedMousePosition(p);
    Input::FeedMouseButton(0, false);
    Input::FeedTouch(kFinger, TouchPhase::Ended, p);
}

// Warns when something else lies over the tapped object: the press goes to what is on top, as
// it would for a player, but the script's author likely meant otherwise.
void CheckTarget(const Command& c, const std::string& path, Vector2 p) {
    GameObject* target = GameObject::Find(path);
    const auto hits = EventSystem::RaycastAllAt(p);
    if (!target || hits.empty()) return;
    GameObject* top = hits.front().gameObject.get();
    if (!top) return;
    if (top->transform()->IsChildOf(target->transform()) || target->transform()->IsChildOf(top->transform())) return;
    Debug::LogWarning("script " + Where(c) + ": the pointer lands on '" + top->Path() + "'");
}

// Carries the gesture in progress one frame on; true when it is finished.
bool StepGesture(const Command& c) {
    auto& s = S();
    const int f = s.gestureFrame++;
    if (c.op == Op::Key) {
        if (f == 0) Input::FeedKey(c.key, true);
        else if (f == 1) Input::FeedKey(c.key, false);
        return f >= 1;
    }
    if (c.op == Op::Tap) {
        // Down in the first frame, up in the second; the click lands in that second frame, so
        // the next command runs one frame later.
        if (f == 0) PointerDown(s.from);
        else if (f == 1) PointerUp(s.from);
        return f >= 2;
    }
    // Drag: down, held still for its hold time, a few moves along the line, up on the target.
    if (f == 1 && s.holdLeft > 0) {
        s.holdLeft -= Time::unscaledDeltaTime();
        if (s.holdLeft > 1e-9) {
            s.gestureFrame = 1;  // this step again next frame
            return false;
        }
    }
    if (f == 0) {
        PointerDown(s.from);
        s.holdLeft = c.number;
    } else if (f <= kDragSteps) {
        PointerMove(Vector2::Lerp(s.from, s.to, static_cast<float>(f) / kDragSteps));
    } else if (f == kDragSteps + 1) {
        PointerUp(s.to);
    }
    return f >= kDragSteps + 2;
}

// Runs one command; false when it continues over later frames.
bool Execute(const Command& c) {
    auto& s = S();
    switch (c.op) {
    case Op::Wait:
        s.waitLeft = c.number;
        return s.waitLeft <= 0;
    case Op::Frames:
        s.framesLeft = static_cast<int>(c.number);
        return s.framesLeft <= 0;
    case Op::Tap:
    case Op::Drag: {
        std::string why;
        const auto from = ScreenPointOf(c.args[0], &why);
        if (!from) {
            Fail(c, why);
            return true;
        }
        s.from = s.to = *from;
        if (c.op == Op::Drag) {
            const auto to = ScreenPointOf(c.args[1], &why);
            if (!to) {
                Fail(c, why);
                return true;
            }
            s.to = *to;
        }
        CheckTarget(c, c.args[0], s.from);
        s.gestureFrame = 0;
        return StepGesture(c);
    }
    case Op::Key:
        s.gestureFrame = 0;
        return StepGesture(c);
    case Op::Focus:
        Application::SetFocus(c.flag);
        return true;
    case Op::Pause:
        Application::SetPause(c.flag);
        return true;
    case Op::AdvanceClock:
        Clock::Advance(c.number);
        return true;
    case Op::Screenshot:
        if (!Screenshot::Write(c.args[0])) Fail(c, "the screenshot could not be written to " + c.args[0]);
        return true;
    case Op::ExpectText: {
        // Compared with the text as written, rich-text tags included.
        GameObject* go = GameObject::Find(c.args[0]);
        if (!go) {
            Fail(c, "no active object at '" + c.args[0] + "'");
            return true;
        }
        const Text* t = go->GetComponent<Text>();
        if (!t) {
            Fail(c, "'" + c.args[0] + "' has no Text");
            return true;
        }
        if (t->text != c.args[1]) Fail(c, "expected \"" + c.args[1] + "\" but the text is \"" + t->text + "\"");
        return true;
    }
    case Op::ExpectLog:
        if (!Debug::Contains(c.args[0])) Fail(c, "no log line reads \"" + c.args[0] + "\"");
        return true;
    case Op::Quit:
        s.running = false;
        Application::Quit();
        return true;
    }
    return true;
}

void RunFrame() {
    auto& s = S();
    if (!s.running) return;
    // Continue what the last frame left open.
    if (s.next > 0 || s.gestureFrame >= 0 || s.waitLeft > 0 || s.framesLeft > 0) {
        if (s.gestureFrame >= 0) {
            if (!StepGesture(s.commands[s.next - 1])) return;
            s.gestureFrame = -1;
        } else if (s.waitLeft > 0) {
            s.waitLeft -= Time::unscaledDeltaTime();
            if (s.waitLeft > 1e-9) return;
            s.waitLeft = 0;
        } else if (s.framesLeft > 0) {
            if (--s.framesLeft > 0) return;
        }
    }
    while (s.running && s.next < s.commands.size()) {
        const Command& c = s.commands[s.next++];
        if (!Execute(c)) return;
        if (s.gestureFrame >= 0) s.gestureFrame = -1;
    }
    if (s.running && s.next >= s.commands.size()) {
        // The script is done: the run ends the way a quit does.
        s.running = false;
        Application::Quit();
    }
}

void EnsureSystem() {
    static const bool hooked = [] {
        Runtime::AddResetHook(&ScriptRunner::Reset);
        return true;
    }();
    (void)hooked;
    auto& s = S();
    if (s.generation == Runtime::Generation()) return;
    s.generation = Runtime::Generation();
    // Before the input roll, so what a command feeds is seen in this same frame.
    Runtime::AddSystem(FramePhase::Early, -2000, [] { RunFrame(); });
}

}  // namespace

bool ScriptRunner::BeginText(const std::string& text, const std::string& name, std::string* error) {
    std::vector<Command> commands;
    if (!Parse(text, name, &commands, error)) return false;
    auto& s = S();
    const uint64_t generation = s.generation;
    s = RunnerState{};
    s.generation = generation;
    s.name = name;
    s.commands = std::move(commands);
    s.running = true;
    EnsureSystem();
    return true;
}

bool ScriptRunner::Begin(const std::string& path, std::string* error) {
    // A folder opens as a stream that reads nothing; only a file is a script.
    std::string text;
    if (!Files::TryReadAllText(path, text)) {
        if (error) *error = "cannot read the script " + path + ": " + std::strerror(errno);
        return false;
    }
    return BeginText(text, path, error);
}

bool ScriptRunner::IsRunning() { return S().running; }

void ScriptRunner::Reset() {
    auto& s = S();
    const uint64_t generation = s.generation;
    s = RunnerState{};
    s.generation = generation;
}

}  // namespace engine
