/*
 * Maps a location's difficulty value to fixed upper-case English text that does not depend on the
 * asset's own name.
 */
#include "game/frame/data/LocationSettingsData.h"

std::string LocationSettingsData::GetLocationLvlDificultyName() const {
    switch (locationLVLDificulty) {
        case LocationLVLDificulty::Low: return "LOW";
        case LocationLVLDificulty::Medium: return "MEDIUM";
        case LocationLVLDificulty::Hard: return "HARD";
    }
    return "";
}
