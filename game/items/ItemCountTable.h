#pragma once
// Items with a count each, in the order they were first entered (the trip's found items, say).
#include <utility>
#include <vector>

struct ItemData;

using ItemCountTable = std::vector<std::pair<const ItemData*, int>>;
