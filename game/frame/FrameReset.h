#pragma once
// The game's static event lists and observer lists outlive every object; a runtime reset (tests)
// must empty them too, or a handler of a destroyed object would be called later.
void RegisterFrameResetHook();
