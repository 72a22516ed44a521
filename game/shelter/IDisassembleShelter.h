#pragma once
// The room that takes items apart (the workshop): what its disassembly slots call on it. The
// workshop's disassembly comes with its issue.
#include <string>

struct InShelterDisassembleData;

class IDisassembleShelter {
public:
    virtual ~IDisassembleShelter() = default;
    virtual std::string AddItemToDisassemble(InShelterDisassembleData& job) = 0;
    virtual void SetReadyToCollectDisassemble(InShelterDisassembleData& job) = 0;
    virtual void RefreshItemDisassembleInfo(const InShelterDisassembleData& job) = 0;
    virtual void RemoveDissasembleDataItem(const InShelterDisassembleData& job) = 0;
};
