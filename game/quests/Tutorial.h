#pragma once
// The shelter tutorial. Built so far: the static list that switches every tutorial arrow off, which
// both tutorials raise. Still to come with the tutorials issue: the tutorial's steps themselves.
#include "engine/core/Event.h"

class Tutorial {
public:
    static inline engine::Event<> HideAllArrow;
};
