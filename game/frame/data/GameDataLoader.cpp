/*
 * Loads the game's JSON tables from a folder into one GameDataBundle of linked objects. A run
 * reads the manifest, creates an object for each entry, fills in the fields, checks rules across
 * entries and finally sets the bundle's typed pointers. Problems are collected along the way:
 * CheckFolder returns the whole list, while LoadFrom throws a DataError with the first. Get loads
 * on first use and keeps the bundle until Reset, which a runtime hook also calls.
 */
#include "game/frame/data/GameDataLoader.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/persistence/Files.h"
#include "engine/runtime/Runtime.h"
#include "game/frame/data/DataReader.h"
#include "game/frame/data/DataTableSpec.h"
#include "game/frame/data/ShelterKinds.h"

// Owns the tables behind the bundle's raw pointers, so those pointers last only as long as the
// bundle.
struct GameDataBundle::Storage {
    DataTables tables;
};

GameDataBundle::GameDataBundle() : storage(std::make_unique<Storage>()) {}
// Defined here and not in the class because destroying the unique_ptr needs the complete Storage
// type.
GameDataBundle::~GameDataBundle() = default;

const BaseScriptableObject* GameDataBundle::Find(const std::string& table, const std::string& id) const {
    return storage->tables.Find(table, id);
}

namespace {

// The manifest: every table and the files it is read from, in order.
constexpr const char* kManifest = "GameData.json";

// Tables whose entries players see by their asset name must author it; elsewhere it defaults to Id.
bool NameRequired(const std::string& table) { return table == "items" || table == "locations"; }

// Built once and left unchanged, which matters because the manifest check and the pending entries
// keep pointers to its elements. The order of the Add calls is the order in which tables are
// created and their fields read.
const std::vector<TableSpec>& Specs() {
    static const std::vector<TableSpec> layouts = [] {
        std::vector<TableSpec> all;
        AddItemTables(all);
        AddSettingsTables(all);
        AddShelterTables(all);
        AddExpeditionTables(all);
        return all;
    }();
    return layouts;
}

// Carries an entry from the creation pass to the field pass. It owns nothing it points to: the
// layout lives in Specs(), the JSON in documents_ and the object in the tables.
struct PendingEntry {
    const TableSpec* layout;
    std::string file;
    std::string entry;
    const engine::Json* json;
    BaseScriptableObject* object;
};

// The cast is not checked at run time, so T must be the type, or a base of the type, that the
// table's layout creates. Entries keep the order of the table.
template <class T>
std::vector<const T*> TableAs(const DataTables& tables, const std::string& table) {
    std::vector<const T*> out;
    for (BaseScriptableObject* object : tables.Entries(table)) out.push_back(static_cast<const T*>(object));
    return out;
}

// Returns null for an empty table and otherwise the first entry. The same unchecked cast as in
// TableAs applies.
template <class T>
const T* SingleAs(const DataTables& tables, const std::string& table) {
    const auto& entries = tables.Entries(table);
    return entries.empty() ? nullptr : static_cast<const T*>(entries.front());
}

// Holds the state of a single run. The parsed documents go away with this object while the bundle
// lives on, so loaded entries must not keep pointers into the JSON.
class Loading {
public:
    explicit Loading(std::string folder) : folder_(std::move(folder)) {}

    std::unique_ptr<GameDataBundle> Run(DataProblems& problems) {
        auto bundle = std::make_unique<GameDataBundle>();
        DataTables& tables = bundle->storage->tables;
        const std::map<std::string, std::vector<std::string>> files = ReadManifest(problems);
        // With a faulty manifest no table is opened, so the list shows only the manifest's
        // problems and not errors that follow from them. The returned bundle is still empty.
        if (!problems.Empty()) return bundle;

        // First every entry's object, so that references may point at entries read later.
        std::vector<PendingEntry> pending;
        for (const TableSpec& layout : Specs()) {
            const auto it = files.find(layout.table);
            if (it == files.end()) continue;
            size_t made = 0;
            for (const std::string& file : it->second) {
                const engine::Json* json = ReadFile(file, problems);
                if (!json) continue;
                // A file holds either a list of entries or one entry as a bare object. A list of 3
                // gives indexes 0 to 2, an object gives index 0, and an empty list adds nothing.
                const bool isList = json->is_array();
                const size_t count = isList ? json->size() : 1;
                for (size_t i = 0; i < count; ++i) {
                    const engine::Json& value = isList ? (*json)[i] : *json;
                    if (MakeEntry(layout, file, i, value, tables, problems, pending)) ++made;
                }
            }
            // The count runs over all files of the table and includes only entries that were
            // created. Two files with one entry each give 2 and are reported; so is a lone entry
            // that MakeEntry rejected, with 0.
            if (layout.single && made != 1)
                problems.Add(kManifest, "-", layout.table,
                             "needs exactly 1 entry, found " + std::to_string(made));
        }

        // Then the fields, table by table in the order of Specs().
        for (const PendingEntry& p : pending) {
            EntryReader reader(tables, problems, p.file, p.entry, *p.json);
            // Id and name were already taken by MakeEntry, so the reader passes over them before
            // the layout reads its own fields.
            reader.Skip("Id");
            reader.Skip("name");
            p.layout->read(reader, *p.object);
            reader.Finish();
        }

        // Runs after the field pass because it compares values that the layouts have just filled
        // in.
        CheckAcrossEntries(tables, problems);
        Assemble(*bundle);
        return bundle;
    }

private:
    // Checks the manifest in both directions: a key without a layout is reported, and so is a
    // layout without a key. A new table therefore needs an entry in the manifest as soon as its
    // layout is added.
    std::map<std::string, std::vector<std::string>> ReadManifest(DataProblems& problems) {
        std::map<std::string, std::vector<std::string>> files;
        const engine::Json* manifest = ReadFile(kManifest, problems);
        if (!manifest) return files;
        if (!manifest->is_object()) {
            problems.Add(kManifest, "-", "-", "expected an object of tables");
            return files;
        }
        std::map<std::string, const TableSpec*> known;
        for (const TableSpec& layout : Specs()) known[layout.table] = &layout;
        for (auto it = manifest->begin(); it != manifest->end(); ++it) {
            if (!known.count(it.key())) {
                problems.Add(kManifest, "-", it.key(), "unknown table");
                continue;
            }
            // An empty list counts as an error as well, so a table cannot be switched off by
            // listing no files.
            if (!it->is_array() || it->empty()) {
                problems.Add(kManifest, "-", it.key(), "expected a list of files");
                continue;
            }
            for (const engine::Json& file : *it) {
                if (!file.is_string() || file.get<std::string>().empty())
                    problems.Add(kManifest, "-", it.key(), "expected a file name, found " + file.dump());
                else
                    files[it.key()].push_back(file.get<std::string>());
            }
        }
        // Looks only at whether the key exists, so a table whose value was already reported above
        // is not reported a second time.
        for (const TableSpec& layout : Specs())
            if (!manifest->contains(layout.table)) problems.Add(kManifest, "-", layout.table, "missing required field");
        return files;
    }

    // Returns null after reporting a file that cannot be read or parsed. Each document has its own
    // allocation, so the pointers handed out stay valid when documents_ grows.
    const engine::Json* ReadFile(const std::string& file, DataProblems& problems) {
        std::string text;
        if (!engine::Files::TryReadAllText(engine::Files::Combine(folder_, file), text)) {
            problems.Add(file, "-", "-", "cannot be read");
            return nullptr;
        }
        try {
            documents_.push_back(std::make_unique<engine::Json>(engine::Json::parse(text)));
        } catch (const engine::Json::exception& e) {
            problems.Add(file, "-", "-", std::string("is not valid JSON: ") + e.what());
            return nullptr;
        }
        return documents_.back().get();
    }

    // Creates the object for one entry and queues it for the field pass; the result tells Run
    // whether to count it. Only Id and name are set here, because other fields may refer to
    // entries that do not exist yet.
    bool MakeEntry(const TableSpec& layout, const std::string& file, size_t index, const engine::Json& value,
                   DataTables& tables, DataProblems& problems, std::vector<PendingEntry>& pending) {
        const std::string position = "#" + std::to_string(index);
        if (!value.is_object()) {
            problems.Add(file, position, "-", "expected an object");
            return false;
        }
        std::string id;
        std::string name;
        {
            // The Id is not known yet, so this first reader labels problems by position, counted
            // from zero: the third entry of a list appears as "#2". The second reader uses the Id.
            EntryReader head(tables, problems, file, position, value);
            head.Text("Id", id, Need::Required);
            if (id.empty()) return false;
        }
        EntryReader head(tables, problems, file, id, value);
        head.Text("name", name, NameRequired(layout.table) ? Need::Required : Need::Optional);
        std::unique_ptr<BaseScriptableObject> object = layout.make(head);
        if (!object) return false;
        // Both are set before Add, which receives only the table name and the object and so has to
        // find the Id there.
        object->Id = id;
        object->name = name.empty() ? id : name;
        // The plain pointer is taken before the move, since object is empty afterwards and the
        // field pass still needs the address.
        BaseScriptableObject* raw = object.get();
        if (!tables.Add(layout.table, std::move(object))) {
            problems.Add(file, id, "Id", "duplicate identifier '" + id + "' in " + layout.table);
            return false;
        }
        // The table name is part of the key because an Id has to be unique only within its table.
        fileOfId_[layout.table + "/" + id] = file;
        pending.push_back(PendingEntry{&layout, file, id, &value, raw});
        return true;
    }

    // Rules that join several entries.
    void CheckAcrossEntries(const DataTables& tables, DataProblems& problems) {
        // The registry keys the special-weapon settings by their type.
        std::map<SpecialItemType, std::string> byType;
        for (const SpecialWeaponsSettings* s : TableAs<SpecialWeaponsSettings>(tables, "specialWeapons")) {
            // When the type is already present, emplace leaves the map alone and returns the
            // earlier element. If a and b have the same type, the problem is filed against b and
            // its text ends with "(also a)".
            const auto [it, added] = byType.emplace(s->type, s->Id);
            if (!added)
                problems.Add(FileOf("specialWeapons", s->Id), s->Id, "type",
                             std::string("duplicate special-weapon type ") + ToString(s->type) + " (also " + it->second + ")");
        }
    }

    std::string FileOf(const std::string& table, const std::string& id) const {
        const auto it = fileOfId_.find(table + "/" + id);
        return it == fileOfId_.end() ? std::string(kManifest) : it->second;
    }

    // Points the bundle's members at objects in the tables without copying them. It runs even when
    // problems were found, so single entries may be null; LoadFrom does not return such a bundle.
    void Assemble(GameDataBundle& b) {
        const DataTables& t = b.storage->tables;
        b.itemsGameData.Id = b.itemsGameData.name = "ItemsGameData";
        b.itemsGameData.path = "data/items";
        b.itemsGameData.items = TableAs<ItemData>(t, "items");
        b.itemsGameData.specialWeaponsSettings = TableAs<SpecialWeaponsSettings>(t, "specialWeapons");
        b.offersGameData.Id = b.offersGameData.name = "OffersGameData";
        b.offersGameData.path = "data/offers";
        b.offersGameData.offers = TableAs<OfferData>(t, "offers");
        b.sheltersGameData.Id = b.sheltersGameData.name = "SheltersGameData";
        b.sheltersGameData.path = "data/rooms";
        b.sheltersGameData.shelters = TableAs<ShelterData>(t, "rooms");
        b.questGameData.Id = b.questGameData.name = "QuestGameData";
        b.questGameData.path = "data/quests";
        b.questGameData.quests = TableAs<QuestData>(t, "quests");
        b.commonGameData.Id = b.commonGameData.name = "CommonGameData";
        b.commonGameData.playerData = SingleAs<PlayerStats>(t, "playerStats");
        b.commonGameData.terrainObstacles = TableAs<TerrainObstacleData>(t, "obstacles");
        b.commonGameData.terrainObstacleSettings = SingleAs<TerrainObstacleSettings>(t, "obstacleSettings");
        b.commonGameData.expeditionsSettings = SingleAs<ExpeditionsSettings>(t, "expeditionsSettings");
        b.commonGameData.playerUpgrade = SingleAs<PlayerUpgrade>(t, "trainings");
        b.inGameSettingsGameData.Id = b.inGameSettingsGameData.name = "InGameSettingsGameData";
        b.inGameSettingsGameData.gameUiPanelsAddresses = SingleAs<GameUiPanelsAddresses>(t, "panels");
        b.inGameSettingsGameData.iAPSettings = SingleAs<IAPSettings>(t, "iapSettings");
        b.locationGameData.Id = b.locationGameData.name = "LocationGameData";
        b.locationGameData.roomBuffSetings = SingleAs<BuffSettings>(t, "buffSettings");
        b.locationGameData.path = "data/locations";
        b.locationGameData.locations = TableAs<LocationSettingsData>(t, "locations");

        b.cheatsGameData = SingleAs<CheatsGameData>(t, "cheats");
        b.audio = SingleAs<AllAudio>(t, "allAudio");
        // Shares the pointer set a few lines above, so this assignment has to stay after the one
        // to inGameSettingsGameData.
        b.iapSettings = b.inGameSettingsGameData.iAPSettings;
        b.informationInGameSettings = SingleAs<InformationsInGame>(t, "informations");
        b.skillsSettings = SingleAs<SkillsSettings>(t, "skillsSettings");
        // SingleAs returns a const pointer, but these settings are lent out as a changeable
        // resource. Changes go straight into the object held by the bundle.
        b.gameSettings = const_cast<GameSettings*>(SingleAs<GameSettings>(t, "gameSettings"));
        b.gardenPlants = TableAs<GardenPlantAsset>(t, "gardenPlants");
        b.playerAnimations = TableAs<PlayerAnimationData>(t, "playerAnimations");
        b.buttonAnimSettings = SingleAs<ButtonAnimSettingData>(t, "buttonAnim");
    }

    std::string folder_;
    std::vector<std::unique_ptr<engine::Json>> documents_;
    std::map<std::string, std::string> fileOfId_;
};

std::unique_ptr<GameDataBundle>& Cached() {
    static std::unique_ptr<GameDataBundle> bundle;
    return bundle;
}

// The initializer registers the hook during static initialisation, so a runtime reset drops the
// cached bundle without any call from game code.
const bool kResetRegistered = [] {
    engine::Runtime::AddResetHook([] { GameDataLoader::Reset(); });
    return true;
}();

}  // namespace

// Returns a bundle only when no problem was found. Otherwise the exception carries the first
// problem and the partly built bundle is destroyed.
std::unique_ptr<GameDataBundle> GameDataLoader::LoadFrom(const std::string& dataFolder) {
    DataProblems problems;
    std::unique_ptr<GameDataBundle> bundle = Loading(dataFolder).Run(problems);
    if (!problems.Empty()) throw DataError(problems.List().front());
    return bundle;
}

std::vector<std::string> GameDataLoader::CheckFolder(const std::string& dataFolder) {
    DataProblems problems;
    Loading(dataFolder).Run(problems);
    return problems.List();
}

// If LoadFrom throws, the cache stays empty and the next call tries again. The reference is valid
// until Reset.
const GameDataBundle& GameDataLoader::Get() {
    if (!Cached()) Cached() = LoadFrom(engine::Resources::PathOf("data"));
    return *Cached();
}

// Reads the files anew each time and leaves the cached bundle as it is.
std::vector<std::string> GameDataLoader::Check() { return CheckFolder(engine::Resources::PathOf("data")); }

void GameDataLoader::RegisterResources() {
    (void)kResetRegistered;
    engine::Resources::Register<GameSettings>("GameSettings", []() -> std::shared_ptr<GameSettings> {
        // The settings live in the bundle; the resource only lends them out. Data that cannot be
        // loaded leaves the resource missing, which its readers report.
        try {
            // The empty deleter keeps the shared_ptr from freeing an object the bundle owns.
            // Holding the pointer does not keep the bundle alive, so it must not be used after
            // Reset.
            return std::shared_ptr<GameSettings>(Get().gameSettings, [](GameSettings*) {});
        } catch (const DataError& e) {
            engine::Debug::LogError(std::string("GameSettings: ") + e.what());
            return nullptr;
        }
    });
}

// Destroys the bundle with its tables, which ends the life of each pointer obtained through Get.
// The next Get loads from disk again.
void GameDataLoader::Reset() { Cached().reset(); }
