#pragma once
// The device's own message box, as a phone shows one when no app can open a link: a title, a
// message and an OK button over the game, one box at a time. The UI gets no pointer input while
// one is up; a click on OK (or Escape, a phone's back button) closes it.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Painter;

class SystemDialog {
public:
    // Shown at once, or after the boxes already waiting.
    static void Show(const std::string& title, const std::string& message);
    static bool IsShowing();
    static std::string Title();
    static std::string Message();

    // Where the box and its button are (screen pixels from the bottom-left), and the message's
    // lines as drawn.
    static Rect BoxRect();
    static Rect OkButtonRect();
    static std::vector<std::string> MessageLines();
    static void Draw(Painter& painter);

    static void Reset();
};

}  // namespace engine
