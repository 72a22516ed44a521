/*
 * Builds the table that pairs the name of each listed audio field with a pointer to that member of
 * AllAudio, so that code can go through the sounds or look one up by name without a line per
 * field. The table holds names and member pointers, not the sounds themselves. Since the names are
 * the field identifiers, renaming a field changes its text in the table as well.
 */
#include "game/frame/data/AudioData.h"

// Text and member pointer come from one word, so they cannot drift apart: `collect` becomes
// Entry{"collect", &AllAudio::collect}. A word that is no member of AllAudio does not compile.
#define HOLDOUT_AUDIO_ENTRY(entry) Entry{#entry, &AllAudio::entry}

const std::vector<AllAudio::Entry>& AllAudio::Entries() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls. A field added to AllAudio appears here only once it is listed.
    static const std::vector<Entry> entries = {
        HOLDOUT_AUDIO_ENTRY(destroy_building), HOLDOUT_AUDIO_ENTRY(destroy_obstacle),
        HOLDOUT_AUDIO_ENTRY(building_start), HOLDOUT_AUDIO_ENTRY(distillery_open),
        HOLDOUT_AUDIO_ENTRY(garden_open), HOLDOUT_AUDIO_ENTRY(kitchen_open),
        HOLDOUT_AUDIO_ENTRY(pharmacy_open), HOLDOUT_AUDIO_ENTRY(radiostation_open),
        HOLDOUT_AUDIO_ENTRY(sound_fail), HOLDOUT_AUDIO_ENTRY(workshop),
        HOLDOUT_AUDIO_ENTRY(workshop_repair), HOLDOUT_AUDIO_ENTRY(button_click),
        HOLDOUT_AUDIO_ENTRY(collect), HOLDOUT_AUDIO_ENTRY(inventory_in),
        HOLDOUT_AUDIO_ENTRY(inventory_out), HOLDOUT_AUDIO_ENTRY(inventoryItem_down),
        HOLDOUT_AUDIO_ENTRY(level_up), HOLDOUT_AUDIO_ENTRY(map_open),
        HOLDOUT_AUDIO_ENTRY(map_close), HOLDOUT_AUDIO_ENTRY(trad_accept),
        HOLDOUT_AUDIO_ENTRY(tutorial_completed), HOLDOUT_AUDIO_ENTRY(radiostation_buy),
        HOLDOUT_AUDIO_ENTRY(radiostation_sell), HOLDOUT_AUDIO_ENTRY(premium_shop_buy),
        HOLDOUT_AUDIO_ENTRY(collect_crafted_item), HOLDOUT_AUDIO_ENTRY(destroy_item),
        HOLDOUT_AUDIO_ENTRY(premium_accelerate), HOLDOUT_AUDIO_ENTRY(claim_collect_task),
        HOLDOUT_AUDIO_ENTRY(game_over), HOLDOUT_AUDIO_ENTRY(jedzenie),
        HOLDOUT_AUDIO_ENTRY(niskie_statystyki_loop), HOLDOUT_AUDIO_ENTRY(picie),
        HOLDOUT_AUDIO_ENTRY(bunkard_being_hit), HOLDOUT_AUDIO_ENTRY(bunkard_hungry),
        HOLDOUT_AUDIO_ENTRY(bunkard_passiv_cough), HOLDOUT_AUDIO_ENTRY(bunkard_yawn),
        HOLDOUT_AUDIO_ENTRY(zbyt_niski_poziom_statystyk), HOLDOUT_AUDIO_ENTRY(baseball),
        HOLDOUT_AUDIO_ENTRY(molotov_wybuch), HOLDOUT_AUDIO_ENTRY(bron_zepsucie),
        HOLDOUT_AUDIO_ENTRY(coltDesertEagle), HOLDOUT_AUDIO_ENTRY(granat_odbicie),
        HOLDOUT_AUDIO_ENTRY(granat_rzut), HOLDOUT_AUDIO_ENTRY(granat_wybuch),
        HOLDOUT_AUDIO_ENTRY(kilof_uderzenie), HOLDOUT_AUDIO_ENTRY(noz_uderzenie),
        HOLDOUT_AUDIO_ENTRY(rewolwer), HOLDOUT_AUDIO_ENTRY(siekiera),
        HOLDOUT_AUDIO_ENTRY(strzelba), HOLDOUT_AUDIO_ENTRY(walka),
        HOLDOUT_AUDIO_ENTRY(desert_short), HOLDOUT_AUDIO_ENTRY(fight_shortLoop),
        HOLDOUT_AUDIO_ENTRY(fort_short1), HOLDOUT_AUDIO_ENTRY(kopalnia),
        HOLDOUT_AUDIO_ENTRY(las_ponury_loop_short), HOLDOUT_AUDIO_ENTRY(las_loop_short),
        HOLDOUT_AUDIO_ENTRY(las_noc_loop_short), HOLDOUT_AUDIO_ENTRY(lighthouse),
        HOLDOUT_AUDIO_ENTRY(pre_fort_short1), HOLDOUT_AUDIO_ENTRY(pre_fort_short2),
        HOLDOUT_AUDIO_ENTRY(shelter_sounds), HOLDOUT_AUDIO_ENTRY(suburbs_edited),
        HOLDOUT_AUDIO_ENTRY(wasterland_short), HOLDOUT_AUDIO_ENTRY(wiatr_loop),
        HOLDOUT_AUDIO_ENTRY(wysypisko_ambient_loop), HOLDOUT_AUDIO_ENTRY(fight_win),
    };
    return entries;
}

#undef HOLDOUT_AUDIO_ENTRY
