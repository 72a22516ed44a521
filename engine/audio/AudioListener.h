#pragma once
// The ears of the scene. Only the global volume and pause matter: our mixer does not place sounds
// in space, so where the listener stands changes nothing.
#include "engine/runtime/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    // Master volume in [0, 1], multiplied into every source.
    static float volume();
    static void setVolume(float value);
    // While set, every source holds its position and is silent; isPlaying stays as it was.
    static bool pause();
    static void setPause(bool value);

    static void Reset();  // volume 1, not paused
};

}  // namespace engine
