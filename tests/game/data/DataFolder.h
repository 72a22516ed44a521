#pragma once
// A copy of the shipped data in a temporary folder, for tests that damage it.
#include <string>

#include "engine/json/Json.h"
#include "tests/support/EngineTest.h"

namespace data_test {

// The shipped data folder (<assets>/data).
std::string ShippedDataFolder();
// The folder of the broken-data fixtures.
std::string FixturesFolder();

// A temporary assets folder whose data/ is a copy of the shipped data.
class DataCopy {
public:
    DataCopy();
    const std::string& AssetsFolder() const { return assets_.path(); }
    std::string DataFolder() const { return assets_.path() + "/data"; }
    engine::Json Read(const std::string& file) const;
    void Write(const std::string& file, const engine::Json& value) const;
    void WriteText(const std::string& file, const std::string& text) const;

private:
    testing_support::TempDir assets_;
};

}  // namespace data_test
