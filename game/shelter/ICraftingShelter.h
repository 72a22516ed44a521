#pragma once
// A room that crafts: what its crafting slots call on it. The crafting rooms come with their issues.
#include <string>

struct ItemData;
class Shelter;

class ICraftingShelter {
public:
    virtual ~ICraftingShelter() = default;
    // Starts a job; returns its timer identifier.
    virtual std::string AddItemToCraft(const ItemData* item) = 0;
    virtual void SetReadyToCollect(const ItemData* item) = 0;
    // False when nothing could take the product.
    virtual bool CollectItem(const ItemData* item) = 0;
    virtual Shelter* GetShelter() = 0;
};
