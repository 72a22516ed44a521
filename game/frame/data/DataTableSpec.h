#pragma once
// How each table of definitions is made and read. A table is filled from the files the data
// manifest lists for it; `make` creates the right class for an entry (items by "kind", rooms by
// "type") before any entry is read, so references may point forwards.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/DataReader.h"

struct TableSpec {
    std::string table;
    bool single = false;  // exactly one entry
    // Makes the entry's object; nullptr after reporting a problem.
    std::function<std::unique_ptr<BaseScriptableObject>(EntryReader&)> make;
    std::function<void(EntryReader&, BaseScriptableObject&)> read;
};

template <class T>
TableSpec MakeTable(std::string table, bool single, std::function<void(EntryReader&, T&)> read) {
    TableSpec layout;
    layout.table = std::move(table);
    layout.single = single;
    layout.make = [](EntryReader&) { return std::make_unique<T>(); };
    layout.read = [read](EntryReader& r, BaseScriptableObject& object) { read(r, static_cast<T&>(object)); };
    return layout;
}

// Tables in the order they are read.
void AddItemTables(std::vector<TableSpec>& layouts);
void AddShelterTables(std::vector<TableSpec>& layouts);
void AddExpeditionTables(std::vector<TableSpec>& layouts);
void AddSettingsTables(std::vector<TableSpec>& layouts);

// Shared row readers.
struct ItemCraftingMaterials;
struct RecipesCraftingMaterials;
void ReadMaterials(EntryReader& r, ItemCraftingMaterials& row);
void ReadRecipeRow(EntryReader& r, RecipesCraftingMaterials& row);
