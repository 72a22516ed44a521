#pragma once
// Disassembly jobs of the workshop, saved and decoded like the crafting jobs.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/json/Json.h"
#include "game/shelter/InShelterDisassembleData.h"

struct DisassembleSaveModel {
    std::string shelterId;
    bool inAction = false;
    int count = 0;
    std::vector<bool> collectedSlots;
    std::string timerId;
    std::string itmedId;
};
HOLDOUT_JSON(DisassembleSaveModel, shelterId, inAction, count, collectedSlots, timerId, itmedId)

using DisassembleJobList = std::shared_ptr<std::vector<InShelterDisassembleData>>;

struct WorkshopDataStore {
    std::vector<DisassembleSaveModel> savedData;
    bool isDecode = false;
    std::unordered_map<std::string, DisassembleJobList> data;  // not saved

    void ResetData() { savedData.clear(); }
    void SaveDisassembleData(const InShelterDisassembleData& job, const std::string& roomId);
    // A decoded job gets its item, timer, collected rows and running flag; the saved count is not
    // read back (decoded jobs carry 0). A row with an unknown item is left out with an error line.
    void DecodeSavedData();
    bool GetDisassembleData(const std::string& roomId, DisassembleJobList& out);
};
HOLDOUT_JSON(WorkshopDataStore, savedData, isDecode)
