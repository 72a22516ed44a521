#pragma once
// Told when the survivor's armour changes, with the skin worn until now and the new one, so that a
// figure of the survivor can be re-dressed (PlayerManager::ChangeArmor).
struct PlayerSkinSettings;

class IArmorChangeLisener {
public:
    virtual ~IArmorChangeLisener() = default;
    virtual void OnChangeArmor(const PlayerSkinSettings* oldSkin, const PlayerSkinSettings* newSkin) = 0;
};
