/*
 * Locates the shipped data and the fixtures under roots set at build time, and fills a temporary
 * folder with a copy that tests can read and overwrite.
 */
#include "tests/game/data/DataFolder.h"

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/persistence/Files.h"

namespace data_test {

std::string ShippedDataFolder() { return std::string(HOLDOUT_ASSETS_DIR) + "/data"; }

std::string FixturesFolder() { return std::string(HOLDOUT_TEST_FIXTURES) + "/data"; }

DataCopy::DataCopy() {
    // The recursive option brings subfolders along; a failed copy throws, so the constructor never
    // leaves a partial DataCopy.
    std::filesystem::copy(ShippedDataFolder(), DataFolder(), std::filesystem::copy_options::recursive);
}

engine::Json DataCopy::Read(const std::string& file) const {
    return engine::Json::parse(engine::Files::ReadAllText(DataFolder() + "/" + file));
}

void DataCopy::Write(const std::string& file, const engine::Json& value) const {
    WriteText(file, value.dump(2));
}

void DataCopy::WriteText(const std::string& file, const std::string& text) const {
    engine::Files::WriteAllText(DataFolder() + "/" + file, text);
}

}  // namespace data_test
