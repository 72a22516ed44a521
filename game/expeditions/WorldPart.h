#pragma once
// The width, in world units, of one background part of a location (its start part or its
// repeating loop part), set on the part's template.
#include <string>

#include "engine/runtime/Component.h"

class WorldPart : public engine::Component {
public:
    float width = 0;

    // What a loaded part template tells before it is instantiated: the scene code that registers
    // the template declares its width with it.
    static void DeclareTemplateWidth(const std::string& address, float width);
    // 0 for an address without a declared width.
    static float WidthOfTemplate(const std::string& address);
};
