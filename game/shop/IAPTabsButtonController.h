#pragma once
// The shop window's tab bar (resources, currency). It makes no tab active by itself: the window
// does, whenever it switches pages.
#include "game/frame/BaseTabsButtonController.h"

class IAPTabsButtonController : public BaseTabsButtonController {};
