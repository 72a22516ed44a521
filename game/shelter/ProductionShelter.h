#pragma once
// The part the production rooms share while their production is still to come: the room keeps
// the job rows the save holds for it and writes them back unchanged at every save (the save
// empties the job stores and lets every room write its rows again), and it refuses to be destroyed
// while those rows hold a running or uncollected job, which would otherwise be lost silently.
#include "game/frame/UserPreferences.h"
#include "game/shelter/SavedJobRows.h"
#include "game/shelter/ShelterKind.h"

template <class Data>
class ProductionShelter : public ShelterKind<Data> {
public:
    void SetupStart() override {
        ShelterKind<Data>::SetupStart();
        LoadShelter();
    }
    void LoadShelter() override { savedRows_.Take(UserPreferences::instance().playerData, this->uniqId); }
    void SaveShelter() override { savedRows_.PutBack(UserPreferences::instance().playerData); }
    bool CanDestroyShelter() override { return !savedRows_.HoldsWork(); }
    bool DestroyShelter() override { return CanDestroyShelter() ? Shelter::DestroyShelter() : false; }

protected:
    SavedJobRows savedRows_;
};
