#pragma once
// Marks a button of the choice panel that holds one of the boxes on offer.
#include "engine/runtime/Component.h"

class ChoiceRoomButtonController : public engine::Component {};
