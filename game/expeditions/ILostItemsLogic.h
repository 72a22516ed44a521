#pragma once
// What is taken away from the found items when the survivor goes home after a death or retreat.
struct ItemData;

class ILostItemsLogic {
public:
    virtual ~ILostItemsLogic() = default;
    // An item already listed is refused (logged): each item is listed once per opening.
    virtual void AddItemToRemove(const ItemData* item, int count) = 0;
    virtual void RemoveItems() = 0;
    virtual void ClearDictionaryToRemove() = 0;
    virtual bool HasAnyToRemove() const = 0;
};
