#pragma once
// Trade offers of the radio stations. The rows are rewritten at every save.
#include <string>
#include <vector>

#include "engine/json/Json.h"

struct OffersSaveModel {
    std::string shelterId;
    std::vector<int> buyCount;
    std::vector<int> sellCount;
    std::string timerId;
    std::string offerId;
    bool isComplete = false;
};
HOLDOUT_JSON(OffersSaveModel, shelterId, buyCount, sellCount, timerId, offerId, isComplete)

struct OffersDataStore {
    std::vector<OffersSaveModel> data;
    bool isInit = false;  // set by the first reset

    void ResetData() {
        data.clear();
        isInit = true;
    }
    void SaveOfferData(const OffersSaveModel& row) { data.push_back(row); }
    // Copies of the room's rows in order; answers whether the store was ever reset, rows or not.
    bool GetSaveOfferData(const std::string& roomId, std::vector<OffersSaveModel>& out) const {
        out.clear();
        for (const auto& row : data)
            if (row.shelterId == roomId) out.push_back(row);
        return isInit;
    }
};
HOLDOUT_JSON(OffersDataStore, data, isInit)
