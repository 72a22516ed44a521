// One data file of the game replaced by arbitrary bytes: the input's first line names the file
// ("items/foods.json"; another line picks one by its hash), the rest is its new content. Loading
// the data folder reports every problem with the file, entry and field, and never crashes.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/persistence/Files.h"
#include "game/frame/data/GameDataLoader.h"

namespace {

struct DataCopy {
    std::string folder;
    std::vector<std::string> files;  // relative paths, sorted
};

const DataCopy& Copy() {
    static const DataCopy copy = [] {
        DataCopy made;
        std::string pattern = (std::filesystem::temp_directory_path() / "holdout-fuzz-data-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        made.folder = pattern + "/data";
        std::filesystem::copy(std::string(HOLDOUT_ASSETS_DIR) + "/data", made.folder,
                              std::filesystem::copy_options::recursive);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(made.folder))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                made.files.push_back(std::filesystem::relative(entry.path(), made.folder).string());
        std::sort(made.files.begin(), made.files.end());
        return made;
    }();
    return copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const DataCopy& copy = Copy();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t newline = std::min(input.find('\n'), input.size());
    const std::string name = input.substr(0, newline);
    const auto named = std::find(copy.files.begin(), copy.files.end(), name);
    const std::string& relative =
        named != copy.files.end() ? *named : copy.files[std::hash<std::string>{}(name) % copy.files.size()];
    const std::string file = engine::Files::Combine(copy.folder, relative);
    const std::string original = engine::Files::ReadAllText(file);
    engine::Files::WriteAllText(file, input.substr(std::min(newline + 1, input.size())));
    for (const std::string& problem : GameDataLoader::CheckFolder(copy.folder))
        if (problem.empty()) std::abort();
    engine::Files::WriteAllText(file, original);
    return 0;
}
