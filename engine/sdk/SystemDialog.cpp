/*
 * Keeps a first-in, first-out queue of title and message pairs and paints the front one over the
 * game. Show queues a box, makes sure Tick is registered with the runtime, blocks UI input and
 * sets up the overlay that calls Draw. Tick looks for Escape or a click on the button and has
 * Close drop the front entry, which brings up the next one. Positions and line breaks are worked
 * out afresh from the screen size at each call, and Draw and Tick share the same functions, so the
 * painted button and the clickable one agree.
 */
#include "engine/sdk/SystemDialog.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdk/SdkOverlay.h"

namespace engine {

namespace {

// The one state shared by all the functions here. Its address also serves as the owner token in
// the calls that block and release UI input, so the same object must be passed to both.
struct DialogState {
    std::deque<std::pair<std::string, std::string>> queue;  // title, message; the front one shows
    sdk_detail::OverlaySlot overlay;
    // The runtime generation in which Tick was last registered; hookAdded, by contrast, is set
    // once and kept through resets.
    uint64_t generation = 0;
    bool hookAdded = false;
};

DialogState& S() {
    // Allocated once and never deleted, so it can still be reached while other statics are being
    // destroyed at exit.
    static auto* s = new DialogState();
    return *s;
}

// Sizes follow the screen's height, so the box reads the same on every screen.
float Unit() { return static_cast<float>(Screen::height()) / 100.0f; }
// At a screen height of 1000 a unit is 10 pixels, which gives a title of 30, a body of 23 and a
// padding of 25. The lower limits take over on small screens: at a height of 300 the title would
// be 9 and becomes 12.
int TitleSize() { return std::max(12, static_cast<int>(std::lround(Unit() * 3.0f))); }
int BodySize() { return std::max(10, static_cast<int>(std::lround(Unit() * 2.3f))); }
float Padding() { return Unit() * 2.5f; }
float BoxWidth() { return static_cast<float>(Screen::width()) * 0.84f; }

float Width(const std::string& text, int size, bool bold = false) {
    return (bold ? Font::Bold() : Font::Regular()).MeasureWidth(DecodeUtf8(text), size);
}

// Words onto lines no wider than `width`; a word wider than a line (an address) is cut.
std::vector<std::string> Wrap(const std::string& text, int size, float width) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        // Without another space, find gives npos and the word runs to the end of the text.
        // Neighbouring spaces yield empty words, which the inner loop skips, so a run of spaces
        // counts as one.
        const size_t end = std::min(text.find(' ', at), text.size());
        std::string word = text.substr(at, end - at);
        at = end + 1;
        // Each pass either puts the word on the line, flushes the line and tries the word again
        // alone, or cuts a piece off its front.
        while (!word.empty()) {
            const std::string joined = line.empty() ? word : line + " " + word;
            if (Width(joined, size) <= width) {
                line = joined;
                break;
            }
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
                continue;
            }
            // Alone and still too wide: as much of it as fits (whole UTF-8 characters).
            size_t cut = word.size();
            // Bytes of the form 10xxxxxx continue a character, so the cut steps back past them. It
            // stops at 1, so each cut takes something off the word and the loop ends.
            while (cut > 1 && Width(word.substr(0, cut), size) > width) {
                --cut;
                while (cut > 1 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
            }
            // An address breaks best after one of its separators.
            const size_t soft = word.find_last_of("/-.?&", cut - 1);
            // With a cut at 30, a separator at index 19 moves it to 20 and stays at the end of the
            // line. One that would leave 10 bytes or fewer is passed over, since the line would be
            // too short.
            if (soft != std::string::npos && soft + 1 > cut / 3 && soft + 1 < cut) cut = soft + 1;
            lines.push_back(word.substr(0, cut));
            word.erase(0, cut);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The UI stays blocked while another box is waiting; input and overlay are let go only with the
// last one.
void Close() {
    auto& s = S();
    if (!s.queue.empty()) s.queue.pop_front();
    if (s.queue.empty()) {
        sdk_detail::BlockUiInput(&s, false);
        s.overlay.Remove();
    }
}

void Tick() {
    if (!SystemDialog::IsShowing()) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Close();
        // Returning here keeps Escape and a click in the same frame from closing two boxes.
        return;
    }
    if (!Input::GetMouseButtonDown(0)) return;
    const Vector3 m = Input::mousePosition();
    if (SystemDialog::OkButtonRect().Contains({m.x, m.y})) Close();
}

void EnsureSystem() {
    auto& s = S();
    if (!s.hookAdded) {
        s.hookAdded = true;
        Runtime::AddResetHook([] { SystemDialog::Reset(); });
    }
    // Later calls in the same generation stop here. A second Tick in one frame could close two
    // boxes on a single click.
    if (s.generation == Runtime::Generation()) return;
    s.generation = Runtime::Generation();
    // After the debug panel, which a developer's clicks reach first.
    Runtime::AddSystem(FramePhase::Early, 53, [] { Tick(); });
}

}  // namespace

void SystemDialog::Show(const std::string& title, const std::string& message) {
    EnsureSystem();
    auto& s = S();
    s.queue.emplace_back(title, message);
    sdk_detail::BlockUiInput(&s, true);
    s.overlay.Ensure(sdk_detail::DialogOverlayOrder, [](Painter& p) { SystemDialog::Draw(p); });
}

bool SystemDialog::IsShowing() { return !S().queue.empty(); }
std::string SystemDialog::Title() { return IsShowing() ? S().queue.front().first : std::string(); }
std::string SystemDialog::Message() { return IsShowing() ? S().queue.front().second : std::string(); }

std::vector<std::string> SystemDialog::MessageLines() {
    // BoxRect counts these lines and Draw paints them, so the height fits the text as long as both
    // come from here.
    return Wrap(Message(), BodySize(), BoxWidth() - 2 * Padding());
}

Rect SystemDialog::BoxRect() {
    const float pad = Padding();
    // An empty message wraps to no lines but still gets the room of one.
    const float lines = static_cast<float>(std::max<size_t>(1, MessageLines().size()));
    // From the top: padding, title, a gap of 0.6 padding, the message, padding, the button,
    // padding. At a screen height of 1000 that is 150 pixels plus the text lines.
    const float height = pad + static_cast<float>(Font::Bold().LineHeight(TitleSize())) + pad * 0.6f +
                         lines * static_cast<float>(Font::Regular().LineHeight(BodySize())) + pad + Unit() * 6 + pad;
    const float w = BoxWidth();
    return Rect((static_cast<float>(Screen::width()) - w) * 0.5f, (static_cast<float>(Screen::height()) - height) * 0.5f, w,
                height);
}

Rect SystemDialog::OkButtonRect() {
    const Rect box = BoxRect();
    // The height of 6 units is also counted in BoxRect; change both together, or the message and
    // the button may collide.
    const float w = Unit() * 16, h = Unit() * 6;
    return Rect(box.x + (box.width - w) * 0.5f, box.y + Padding(), w, h);
}

void SystemDialog::Draw(Painter& painter) {
    if (!IsShowing()) return;
    const float u = Unit(), pad = Padding();
    const Rect box = BoxRect();
    // Painted from back to front: the dimmed screen, a shadow shifted right and down, the dark
    // frame, then the light face inset by the edge so that the frame shows as a rim.
    painter.FillRect(Rect(0, 0, static_cast<float>(painter.width()), static_cast<float>(painter.height())), Color(0, 0, 0, 0.55f));
    painter.FillRect(Rect(box.x + u * 0.4f, box.y - u * 0.6f, box.width, box.height), Color(0, 0, 0, 0.35f));
    painter.FillRect(box, Color::FromRgba8(52, 54, 60));
    const float edge = std::max(1.0f, u * 0.3f);
    painter.FillRect(Rect(box.x + edge, box.y + edge, box.width - 2 * edge, box.height - 2 * edge), Color::FromRgba8(238, 236, 230));

    const int title = TitleSize(), body = BodySize();
    Font& bold = Font::Bold();
    Font& regular = Font::Regular();
    // Y grows upwards, so the text starts at the top edge and the baseline goes down by
    // subtraction.
    float baseline = box.yMax() - pad - static_cast<float>(bold.Ascent(title));
    painter.DrawText(Title(), {box.x + pad, baseline}, title, Color::FromRgba8(30, 30, 34), true);
    // From the title's baseline to the first message baseline: what is left of the title's line,
    // the gap, then the ascent of the body font. These are the spacings BoxRect reserves.
    baseline -= static_cast<float>(bold.LineHeight(title)) - static_cast<float>(bold.Ascent(title)) + pad * 0.6f +
                static_cast<float>(regular.Ascent(body));
    for (const std::string& line : MessageLines()) {
        painter.DrawText(line, {box.x + pad, baseline}, body, Color::FromRgba8(70, 70, 78));
        baseline -= static_cast<float>(regular.LineHeight(body));
    }

    // The one action, in the accent colour of actions.
    const Rect ok = OkButtonRect();
    painter.FillRect(ok, Color::FromRgba8(150, 96, 24));
    painter.FillRect(Rect(ok.x + edge, ok.y + edge, ok.width - 2 * edge, ok.height - 2 * edge), Color::FromRgba8(240, 170, 60));
    const float labelWidth = Width("OK", body, true);
    painter.DrawText("OK", {ok.x + (ok.width - labelWidth) * 0.5f, ok.y + (ok.height - static_cast<float>(bold.Ascent(body))) * 0.5f},
                     body, Color::FromRgba8(40, 26, 8), true);
}

void SystemDialog::Reset() {
    auto& s = S();
    // Drops the waiting boxes too, where Close would bring up the next one.
    s.queue.clear();
    sdk_detail::ReleaseUiInput(&s);
    s.overlay.Remove();
}

}  // namespace engine
