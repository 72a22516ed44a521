#pragma once
// Told when the survivor dies, respawns, revives and wakes to respawn, in that slot order. Panels
// close or reset themselves on these; the survivor's manager keeps the listeners in registration
// order.
class IPlayerDeathListener {
public:
    virtual ~IPlayerDeathListener() = default;
    virtual void OnPlayerDie() = 0;
    virtual void OnPlayerRespawn() = 0;
    virtual void OnPlayerRevive() = 0;
    virtual void AwakeRespawn() = 0;
};
