/*
 * Holds the sound definitions and the fixed table through which code reaches them by field. An
 * AudioData is one playable sound with its clip names and volume, while AllAudio points at many of
 * them and carries the volume settings and the music clip. The pointers own nothing, so the
 * AudioData objects must outlive the table. Entries() pairs names with member pointers, which lets
 * a loop visit the sound fields without spelling out each one.
 */
#pragma once
// Sounds: an entry picks one of its clips at random per play. Clips are named after files under
// assets/audio ("button_click" is assets/audio/button_click.wav).
#include <string>
#include <utility>
#include <vector>

#include "game/frame/data/BaseScriptableObject.h"

// Not copyable because of its base, so other definitions refer to a sound by const pointer. A new
// object has no clips, and code that picks a random index must handle that case first.
struct AudioData : BaseScriptableObject {
    std::vector<std::string> clips;
    float volume = 1;
};

// The sound table. Every entry is an AudioData asset whose Id is the entry's name.
struct AllAudio : BaseScriptableObject {
    float inGameVolume = 1;  // master factor of every sound and music volume
    // Starts at 0, which means silence until a value is set.
    float msc_loop_vol = 0;  // the shelter music's volume
    // A plain string, so it cannot appear in Entries(), whose member pointers accept only const
    // AudioData* fields.
    std::string msc_loop;

    // These pointers start as null and stay so until something fills them. C++ does not tie a
    // field to its string in Entries(), so adding or renaming one means updating that list and the
    // asset Id too.
    const AudioData* destroy_building = nullptr;
    const AudioData* destroy_obstacle = nullptr;
    const AudioData* building_start = nullptr;
    const AudioData* distillery_open = nullptr;
    const AudioData* garden_open = nullptr;
    const AudioData* kitchen_open = nullptr;
    const AudioData* pharmacy_open = nullptr;
    const AudioData* radiostation_open = nullptr;
    const AudioData* sound_fail = nullptr;
    const AudioData* workshop = nullptr;
    const AudioData* workshop_repair = nullptr;
    const AudioData* button_click = nullptr;
    const AudioData* collect = nullptr;
    const AudioData* inventory_in = nullptr;
    const AudioData* inventory_out = nullptr;
    const AudioData* inventoryItem_down = nullptr;
    const AudioData* level_up = nullptr;
    const AudioData* map_open = nullptr;
    const AudioData* map_close = nullptr;
    const AudioData* trad_accept = nullptr;
    const AudioData* tutorial_completed = nullptr;
    const AudioData* radiostation_buy = nullptr;
    const AudioData* radiostation_sell = nullptr;
    const AudioData* premium_shop_buy = nullptr;
    const AudioData* collect_crafted_item = nullptr;
    const AudioData* destroy_item = nullptr;
    const AudioData* premium_accelerate = nullptr;
    const AudioData* claim_collect_task = nullptr;
    const AudioData* game_over = nullptr;
    const AudioData* jedzenie = nullptr;
    const AudioData* niskie_statystyki_loop = nullptr;
    const AudioData* picie = nullptr;
    const AudioData* bunkard_being_hit = nullptr;
    const AudioData* bunkard_hungry = nullptr;
    const AudioData* bunkard_passiv_cough = nullptr;
    const AudioData* bunkard_yawn = nullptr;
    const AudioData* zbyt_niski_poziom_statystyk = nullptr;
    const AudioData* baseball = nullptr;
    const AudioData* molotov_wybuch = nullptr;
    const AudioData* bron_zepsucie = nullptr;
    const AudioData* coltDesertEagle = nullptr;
    const AudioData* granat_odbicie = nullptr;
    const AudioData* granat_rzut = nullptr;
    const AudioData* granat_wybuch = nullptr;
    const AudioData* kilof_uderzenie = nullptr;
    const AudioData* noz_uderzenie = nullptr;
    const AudioData* rewolwer = nullptr;
    const AudioData* siekiera = nullptr;
    const AudioData* strzelba = nullptr;
    const AudioData* walka = nullptr;
    const AudioData* desert_short = nullptr;
    const AudioData* fight_shortLoop = nullptr;
    const AudioData* fort_short1 = nullptr;
    const AudioData* kopalnia = nullptr;
    const AudioData* las_ponury_loop_short = nullptr;
    const AudioData* las_loop_short = nullptr;
    const AudioData* las_noc_loop_short = nullptr;
    const AudioData* lighthouse = nullptr;
    const AudioData* pre_fort_short1 = nullptr;
    const AudioData* pre_fort_short2 = nullptr;
    const AudioData* shelter_sounds = nullptr;
    const AudioData* suburbs_edited = nullptr;
    const AudioData* wasterland_short = nullptr;
    const AudioData* wiatr_loop = nullptr;
    const AudioData* wysypisko_ambient_loop = nullptr;
    // With an Entry e made of "fight_win" and &AllAudio::fight_win, table.*(e.second) reads this
    // field.
    const AudioData* fight_win = nullptr;

    using Entry = std::pair<const char*, const AudioData* AllAudio::*>;
    // Every entry of the table in declaration order, by name.
    static const std::vector<Entry>& Entries();
};
