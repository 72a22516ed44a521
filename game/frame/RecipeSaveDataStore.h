#pragma once
// The recipes the player knows, one row per recipe.
#include <string>
#include <vector>

#include "engine/json/Json.h"

struct RecipeSaveModel {
    std::string recipeId;
    int count = 0;
};
HOLDOUT_JSON(RecipeSaveModel, recipeId, count)

struct RecipeSaveDataStore {
    std::vector<RecipeSaveModel> data;

    // A row whose recipe is already stored is ignored: that row keeps its count.
    void SaveRow(const RecipeSaveModel& row) {
        for (const auto& r : data)
            if (r.recipeId == row.recipeId) return;
        data.push_back(row);
    }
    void Clear() { data.clear(); }
    const std::vector<RecipeSaveModel>& GetData() const { return data; }
};
HOLDOUT_JSON(RecipeSaveDataStore, data)
