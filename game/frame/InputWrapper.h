#pragma once
// The thin layer through which the shelter camera reads touches. The window front end turns the
// mouse into a touch too, so a mouse drag scrolls the shelter like a finger.
#include "engine/input/Input.h"

namespace InputWrapper {

struct Input {
    static int touchCount() { return engine::Input::touchCount(); }
    static engine::Touch GetTouch(int index) { return engine::Input::GetTouch(index); }
};

}  // namespace InputWrapper
