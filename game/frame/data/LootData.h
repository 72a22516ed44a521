#pragma once
// Loot boxes and resource boxes of the locations.
#include <memory>
#include <string>
#include <vector>

#include "game/frame/data/AudioData.h"
#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/ItemData.h"

struct LocationItemData {
    const ItemData* item = nullptr;
    int minDropAmount = 0;
    int maxDropAmount = 0;
};

struct LootBoxData : BaseScriptableObject {
    std::string lootBox_Prefab;  // template of the box
    const AudioData* sound_click_LootBox = nullptr;
    std::vector<LocationItemData> dropItems;
    std::vector<LocationItemData> AdDropItems;  // the extra given for watching an advertisement
    float chanceToDrop = 0;                      // 0 to 1
    std::string LootName;
};

struct LootBoxExtendedData {
    const ::LootBoxData* LootBoxData = nullptr;
    float PercentProbability = 0;  // weight of a weighted random choice
};

struct ResourceLootData : BaseScriptableObject {
    std::string LootResourcesPrefab;
    const AudioData* SoundClickLootBox = nullptr;
    const ItemData* Resource = nullptr;
    std::string LootName;
};

struct LootResourceExtendedData {
    const ::ResourceLootData* ResourceLootData = nullptr;
    int MinDropAmount = 0;
    int MaxDropAmount = 0;
    float PercentProbability = 0;

    // A box made at run time: the resource's template and sound, one drop row, no advertisement
    // extra, a sure drop and no name.
    std::unique_ptr<::LootBoxData> GetLootBoxData() const;
};
