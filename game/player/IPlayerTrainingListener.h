#pragma once
// Told when the dexterity training changes, with its new value, so that running production jobs
// can shorten.
class IPlayerTrainingListener {
public:
    virtual ~IPlayerTrainingListener() = default;
    virtual void OnDexterityTrain(float value) = 0;
};
