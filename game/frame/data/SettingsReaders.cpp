// Reading of the survivor's rules, trainings, global settings, texts, shop, trades and cheats.
#include "game/frame/data/CheatsGameData.h"
#include "game/frame/data/DataTableSpec.h"
#include "game/frame/data/GameSettings.h"
#include "game/frame/data/InformationsInGame.h"
#include "game/frame/data/OfferData.h"
#include "game/frame/data/PlayerStats.h"
#include "game/frame/data/PlayerUpgrade.h"
#include "game/frame/data/RootGameData.h"
#include "game/frame/data/ShopOffers.h"

namespace {

// A week in seconds, 604800, used below as the upper bound for durations.
constexpr int kWeek = 7 * 24 * 3600;

// Fills the survivor's rules. Amounts and rates are fractions of a full bar and are held to 0 to
// 1, durations to at most a week; the price and reward fields pass no range of their own.
void ReadPlayerStats(EntryReader& r, PlayerStats& d) {
    r.Float("startHungerAmount", d.startHungerAmount, Need::Required, 0, 1);
    r.Float("lossHungerRateOnline", d.lossHungerRateOnline, Need::Required, 0, 1);
    r.Float("lossHungerRateOffline", d.lossHungerRateOffline, Need::Required, 0, 1);
    r.Float("minHungerWhenOffline", d.minHungerWhenOffline, Need::Required, 0, 1);
    // Optional, as are the health loss rate and the offline health minimum further down; the other
    // numbers of this record are required.
    r.Float("lossHungerRateWhenSleep", d.lossHungerRateWhenSleep, Need::Optional, 0, 1);
    r.Float("startEnergyAmount", d.startEnergyAmount, Need::Required, 0, 1);
    r.Float("lossEnergyRateOnline", d.lossEnergyRateOnline, Need::Required, 0, 1);
    r.Float("lossEnergyRateOffline", d.lossEnergyRateOffline, Need::Required, 0, 1);
    r.Float("minEnergyWhenOffline", d.minEnergyWhenOffline, Need::Required, 0, 1);
    // The lower bound of 1 rules out a full sleep that takes no time.
    // RestShelterData::RestoreTimeAtLevel takes a value of this name as its starting point and
    // shortens it per bedroom upgrade.
    r.Int64("timeToFullRestoreEnergySleepOffline", d.timeToFullRestoreEnergySleepOffline, Need::Required, 1, kWeek);
    r.Int("refillStartPrice", d.refillStartPrice, Need::Required);
    r.Int("refillIncrementPrice", d.refillIncrementPrice, Need::Required);
    r.Int("refillMaxPrice", d.refillMaxPrice, Need::Required);
    // Compares two fields, so it has to come after both reads. With a start price of 20 and a
    // maximum of 10, GetRefillPrice would cut even the first refill to 10 and the increment would
    // have no effect.
    if (d.refillMaxPrice < d.refillStartPrice) r.Report("refillMaxPrice", "must not be below refillStartPrice");
    r.Int("maxAdRefillCount", d.maxAdRefillCount, Need::Required, 0, 100);
    r.Int("timeToResetAdReffill", d.timeToResetAdReffill, Need::Required, 0, kWeek);
    r.Text("sleepNotifi_tittle", d.sleepNotifi_tittle);
    r.Text("sleepNotifi_description", d.sleepNotifi_description);
    // The lower bound is 0.01 and not 0, so a survivor cannot be set to start with an empty health
    // bar.
    r.Float("startHealthAmount", d.startHealthAmount, Need::Required, 0.01, 1);
    r.Float("lossHealthRate", d.lossHealthRate, Need::Optional, 0, 1);
    r.Float("minHealthWhenOffline", d.minHealthWhenOffline, Need::Optional, 0, 1);
    r.Float("preparednessAmount", d.preparednessAmount, Need::Required, 0, 1);
    r.Float("lossPreparednessRate", d.lossPreparednessRate, Need::Required, 0, 1);
    r.Float("percentToStartPreparednessRegenForAllStats", d.percentToStartPreparednessRegenForAllStats, Need::Required, 0, 1);
    r.Float("baseDmgValue", d.baseDmgValue, Need::Required, 0, 1);
    // Names an entry of the skins table, which AddSettingsTables does not register itself.
    r.Ref("defaultPlayerSkinSettings", d.defaultPlayerSkinSettings, "skins", Need::Required);
    r.Int("startMoneyValue", d.startMoneyValue, Need::Required);
    r.Int("startPremiumValue", d.startPremiumValue, Need::Required);
    r.Int("addToMoneyPerLvlValue", d.addToMoneyPerLvlValue, Need::Required);
    r.Int("addToPremiumPerLvlValue", d.addToPremiumPerLvlValue, Need::Required);
    // Until remote configuration runs, the values in use are the authored ones.
    d.startHealthAmountFromRC = d.startHealthAmount;
    // Both copies have to follow the reads of startHealthAmount and baseDmgValue; placed earlier,
    // they would keep the fields' initial 0.
    d.baseDmgValueFromRC = d.baseDmgValue;
}

// Reads the gym's trainings in two nested levels, one entry per attribute and one row per training
// level, then checks across the entries that no attribute is trained twice.
void ReadTrainings(EntryReader& r, PlayerUpgrade& d) {
    // The trainings are written inside this record, so each is read in place by the callback
    // instead of being looked up in another table as Ref does.
    r.OwnedList<PlayerSingleUpgrade>("upgrade", d.upgrade, Need::Required, [](EntryReader& e, PlayerSingleUpgrade& u) {
        e.Enum("upgrade", u.upgrade, &ToString, Need::Required);
        // The name is derived from the attribute, so the enum must be read first; before that,
        // upgrade still holds its default, Vigor, and the entry would be named after it.
        u.name = ToString(u.upgrade);
        e.Rows<UpgradePlayerGroup>("group", u.group, Need::Required, [](EntryReader& g, UpgradePlayerGroup& row) {
            g.Int("gymLvlRequired", row.gymLvlRequired, Need::Required, 1, 100);
            g.Float("lvlUpgradeValue", row.lvlUpgradeValue, Need::Required, 0, 10);
            g.Int("learnTime", row.learnTime, Need::Required, 0, kWeek);
            g.Int("learnPrice", row.learnPrice, Need::Required);
            g.Int("skipPrice", row.skipPrice, Need::Required);
            g.Enum("lostParam", row.lostParam, &ToString, Need::Required);
            g.Float("lostParamValue", row.lostParamValue, Need::Required, 0, 1);
        }, 1);
    });
    // Remembers the attributes met so far. emplace refuses a key that is already present, so the
    // later entry is the one reported: with Strength at positions 0 and 2, the message points to
    // upgrade[2].upgrade. The duplicate is only reported here and stays in the list.
    std::map<PLayerUpgradeEnum, size_t> seen;
    for (size_t i = 0; i < d.upgrade.size(); ++i)
        if (!seen.emplace(d.upgrade[i]->upgrade, i).second)
            r.Report("upgrade[" + std::to_string(i) + "].upgrade",
                     std::string("duplicate training ") + ToString(d.upgrade[i]->upgrade));
}

// Fills the global settings. Shares such as the retreat loss are held to 0 to 1, and counts and
// times have caps of their own.
void ReadGameSettings(EntryReader& r, GameSettings& d) {
    r.Bool("debug", d.debug);
    r.Float("clickOnShelterSensitiv", d.clickOnShelterSensitiv, Need::Required, 0, 1000);
    r.Int("totalRoomsCount", d.totalRoomsCount, Need::Required, 1, 100);
    r.Int("skipTimeForAdValue", d.skipTimeForAdValue, Need::Required, 0, kWeek);
    r.Int("revivePrice", d.revivePrice, Need::Required);
    r.Float("addConditionByAd", d.addConditionByAd, Need::Required, 0, 1);
    r.Float("reatreatPercentMoneyLost", d.reatreatPercentMoneyLost, Need::Required, 0, 1);
    r.Float("holdTimeToStartDragItemInStorage", d.holdTimeToStartDragItemInStorage, Need::Required, 0, 10);
    r.Float("dragTresholdInStorage", d.dragTresholdInStorage, Need::Required, 0, 10000);
    r.Bool("isTutorialEnd", d.isTutorialEnd);
    // From here through the spawn distances the lower bound is 0.01 instead of 0, so a zero
    // maximum or a zero spacing is out of range.
    r.Float("maxFoodValue", d.maxFoodValue, Need::Required, 0.01, 100);
    r.Float("maxShieldValue", d.maxShieldValue, Need::Required, 0.01, 100);
    r.Float("maxAmmoValue", d.maxAmmoValue, Need::Required, 0.01, 100);
    r.Float("maxHealthValue", d.maxHealthValue, Need::Required, 0.01, 100);
    r.Float("spawnItemDistance", d.spawnItemDistance, Need::Required, 0.01, 100);
    r.Float("spawnEnemyDistance", d.spawnEnemyDistance, Need::Required, 0.01, 100);
    r.Float("spawnNpcDistance", d.spawnNpcDistance, Need::Required, 0.01, 100);
    r.Int("playerLevelToSwitchOffWithoutAdsOption", d.playerLevelToSwitchOffWithoutAdsOption, Need::Required, 0, 100);
}

void ReadInformations(EntryReader& r, InformationsInGame& d) {
    r.Text("popup_lock_backpack", d.popup_lock_backpack, Need::Required);
    r.Text("popup_lock_onhand", d.popup_lock_onhand, Need::Required);
    r.Text("popup_lock_storage", d.popup_lock_storage, Need::Required);
    r.Text("popup_preparedness_info", d.popup_preparedness_info, Need::Required);
}

void ReadButtonAnim(EntryReader& r, ButtonAnimSettingData& d) {
    r.Float("increaseScale", d.increaseScale, Need::Required, 0, 10);
    // A scale of 0 is accepted above, but the speed has to be greater than 0.
    r.Float("animSpeed", d.animSpeed, Need::Required, 0.01, 100);
}

void ReadPanels(EntryReader& r, GameUiPanelsAddresses& d) {
    r.Text("levelupUI", d.levelupUI, Need::Required);
    r.Text("lootingUI", d.lootingUI, Need::Required);
    r.Text("rodo_info", d.rodo_info, Need::Required);
}

// Reads one trade row and serves both the buy and the sell list of ReadOffer, so a changed bound
// affects both directions.
void ReadBuyRow(EntryReader& e, ItemBuyData& row) {
    e.Ref("item", row.item, "items", Need::Required);
    // This count is what GetBuyItemIndexMax and GetSellItemIndexMax return as the trade limit; the
    // minimum of 1 keeps a listed row tradable.
    e.Int("count", row.count, Need::Required, 1, 10000);
    e.Int("price", row.price, Need::Required, 1, 1000000);
}

// Reads a trade offer. Rows are later addressed by their position in each list, so the order in
// the data matters to the callers of the index getters.
void ReadOffer(EntryReader& r, OfferData& d) {
    r.Text("Name", d.Name, Need::Required);
    r.Int("secondsToOfferEnd", d.secondsToOfferEnd, Need::Required, 1, kWeek);
    r.Rows<ItemBuyData>("itemsToBuy", d.itemsToBuy, Need::Required, ReadBuyRow);
    r.Rows<ItemBuyData>("itemsToSell", d.itemsToSell, Need::Required, ReadBuyRow);
    // Either list may be empty alone, which makes an offer that only buys or only sells. Just the
    // case of two empty lists is reported, under itemsToBuy.
    if (d.itemsToBuy.empty() && d.itemsToSell.empty()) r.Report("itemsToBuy", "an offer needs a row to buy or to sell");
}

// Fills one entry of the itemOffers table. The seven category lists in ReadIap all point into this
// table, so a change to one offer shows in each category that names it.
void ReadItemOffer(EntryReader& r, ItemOffer_iap& d) {
    r.Ref("item", d.item, "items", Need::Required);
    r.Int("count", d.count, Need::Required, 1, 10000);
    r.Int("price", d.price, Need::Required, 1, 100000);
}

void ReadMoneyOffer(EntryReader& r, MoneyOffer_iap& d) {
    r.Sprite("icon", d.icon, Need::Required);
    r.Int("count", d.count, Need::Required, 1, 10000000);
    r.Int("price", d.price, Need::Required, 1, 100000);
    r.Bool("displayBestText", d.displayBestText);
    // displayBestText decides whether this text is required, so the flag must be read first. With
    // the flag on, a missing text is an error; with it off, the text may be left out.
    r.Text("bestTextValue", d.bestTextValue, d.displayBestText ? Need::Required : Need::Optional);
    r.Int("extraCount", d.extraCount);
}

// Follows ReadMoneyOffer, including the order of flag before text, but reads no price.
void ReadGemsOffer(EntryReader& r, GemsOffer_iap& d) {
    r.Sprite("icon", d.icon, Need::Required);
    r.Int("count", d.count, Need::Required, 1, 1000000);
    r.Bool("displayBestText", d.displayBestText);
    r.Text("bestTextValue", d.bestTextValue, d.displayBestText ? Need::Required : Need::Optional);
    r.Int("extraCount", d.extraCount);
}

// A set lists entries of the gemsOffers table, and iapSettings in turn lists sets.
void ReadGemsSet(EntryReader& r, GemsOfferSet& d) {
    r.Refs("gemsOffers_iap", d.gemsOffers_iap, "gemsOffers", Need::Required);
    // Refs is given no minimum count, so an empty set is reported by hand.
    if (d.gemsOffers_iap.empty()) r.Report("gemsOffers_iap", "needs at least 1 offer");
}

// The money counterpart of ReadGemsSet, pointing into moneyOffers with the same check for an empty
// set.
void ReadMoneySet(EntryReader& r, MoneyOfferSet& d) {
    r.Refs("moneyOffers_iap", d.moneyOffers_iap, "moneyOffers", Need::Required);
    if (d.moneyOffers_iap.empty()) r.Report("moneyOffers_iap", "needs at least 1 offer");
}

void ReadBeginnerPack(EntryReader& r, BeginnerPackSet& d) {
    r.Text("publicPackageName", d.publicPackageName, Need::Required);
    // Pack items use the same ReadMaterials row reader as the recovery pack and the cheat start
    // items, so their rows share one format.
    r.Rows<ItemCraftingMaterials>("beginnerPackItems", d.beginnerPackItems, Need::Required, ReadMaterials, 1);
}

// The top of the shop data. It links to the gems and money sets, which link on to their offers,
// and directly to the beginner packs and the item offers. The names passed to Ref and Refs have to
// match the table names in AddSettingsTables or another registered table.
void ReadIap(EntryReader& r, IAPSettings& d) {
    r.Float("beginnerPackSecondsTimer", d.beginnerPackSecondsTimer, Need::Required, 1, kWeek);
    // An empty list is not reported here, unlike the gems and money sets below, so code that uses
    // the packs cannot count on there being one.
    r.Refs("beginnerPackSets", d.beginnerPackSets, "beginnerPacks", Need::Required);
    r.Float("recoveryPackSecondsTimer", d.recoveryPackSecondsTimer, Need::Required, 1, kWeek);
    r.Int("recoveryPackCashRewardCount", d.recoveryPackCashRewardCount, Need::Required);
    r.Rows<ItemCraftingMaterials>("recoveryPackItems", d.recoveryPackItems, Need::Required, ReadMaterials, 1);
    r.Ref("specialOffer_item1", d.specialOffer_item1, "items", Need::Required);
    r.Ref("specialOffer_item2", d.specialOffer_item2, "items", Need::Required);
    // The floor of 60 keeps the rotation from running more often than once a minute.
    r.Int("rotationTimeInSeconds", d.rotationTimeInSeconds, Need::Required, 60, kWeek);
    r.Refs("gemsOfferSets", d.gemsOfferSets, "gemsOfferSets", Need::Required);
    if (d.gemsOfferSets.empty()) r.Report("gemsOfferSets", "needs at least 1 set");
    r.Int("dailyPremiumCoinsReward", d.dailyPremiumCoinsReward, Need::Required);
    // The seven category lists from here to resourcesOffers have no check for being empty, so a
    // category without offers passes.
    r.Refs("equipmentOffers", d.equipmentOffers, "itemOffers", Need::Required);
    r.Refs("drinksOffers", d.drinksOffers, "itemOffers", Need::Required);
    r.Refs("cookingOffers", d.cookingOffers, "itemOffers", Need::Required);
    r.Refs("medicinesOffers", d.medicinesOffers, "itemOffers", Need::Required);
    r.Refs("foodsOffers", d.foodsOffers, "itemOffers", Need::Required);
    r.Refs("seedsOffers", d.seedsOffers, "itemOffers", Need::Required);
    r.Refs("resourcesOffers", d.resourcesOffers, "itemOffers", Need::Required);
    r.Refs("moneyOfferSets", d.moneyOfferSets, "moneyOfferSets", Need::Required);
    if (d.moneyOfferSets.empty()) r.Report("moneyOfferSets", "needs at least 1 set");
}

// Reads the cheats as three nested records. The callbacks capture d because Record hands them just
// a reader, not the object to fill.
void ReadCheats(EntryReader& r, CheatsGameData& d) {
    r.Record("cheatsSettings", Need::Required, [&](EntryReader& e) {
        // The switch must be written out in the data, while debug and isTutorialEnd in
        // ReadGameSettings are read without Need::Required.
        e.Bool("enableCheats", d.cheatsSettings.enableCheats, Need::Required);
        e.Int("playerLvL", d.cheatsSettings.playerLvL, Need::Optional, 0, 100);
    });
    // The starting items and the recipes below are optional both as records and as lists, so data
    // without them is valid.
    r.Record("startItemsCheat", Need::Optional, [&](EntryReader& e) {
        e.Rows<ItemCraftingMaterials>("items", d.startItemsCheat.items, Need::Optional, ReadMaterials);
    });
    r.Record("startRecipesCheat", Need::Optional, [&](EntryReader& e) {
        e.Rows<RecipesCraftingMaterials>("recipes", d.startRecipesCheat.recipes, Need::Optional, ReadRecipeRow);
    });
}

}  // namespace

// Appends the fifteen tables of this area to the list and leaves the entries already there
// untouched. Each table name is also the key that the readers' references use, so renaming one
// means changing the matching Ref and Refs calls too.
void AddSettingsTables(std::vector<TableSpec>& specs) {
    specs.push_back(MakeTable<PlayerStats>("playerStats", true, ReadPlayerStats));
    specs.push_back(MakeTable<PlayerUpgrade>("trainings", true, ReadTrainings));
    specs.push_back(MakeTable<GameSettings>("gameSettings", true, ReadGameSettings));
    specs.push_back(MakeTable<InformationsInGame>("informations", true, ReadInformations));
    specs.push_back(MakeTable<ButtonAnimSettingData>("buttonAnim", true, ReadButtonAnim));
    specs.push_back(MakeTable<GameUiPanelsAddresses>("panels", true, ReadPanels));
    specs.push_back(MakeTable<OfferData>("offers", false, ReadOffer));
    // Tables that others refer to are added before the tables that name them: offers before their
    // sets, and sets, packs and item offers before iapSettings. Keep this order when adding a
    // table.
    specs.push_back(MakeTable<ItemOffer_iap>("itemOffers", false, ReadItemOffer));
    specs.push_back(MakeTable<MoneyOffer_iap>("moneyOffers", false, ReadMoneyOffer));
    specs.push_back(MakeTable<GemsOffer_iap>("gemsOffers", false, ReadGemsOffer));
    specs.push_back(MakeTable<GemsOfferSet>("gemsOfferSets", false, ReadGemsSet));
    specs.push_back(MakeTable<MoneyOfferSet>("moneyOfferSets", false, ReadMoneySet));
    specs.push_back(MakeTable<BeginnerPackSet>("beginnerPacks", false, ReadBeginnerPack));
    specs.push_back(MakeTable<IAPSettings>("iapSettings", true, ReadIap));
    specs.push_back(MakeTable<CheatsGameData>("cheats", true, ReadCheats));
}
