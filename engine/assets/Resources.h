#pragma once
// Built-in resources by name, and the folder the shipped assets live in.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class Resources {
public:
    // The assets folder: --assets, else HOLDOUT_ASSETS_DIR, else the folder the build was made from.
    static const std::string& AssetsPath();
    static void SetAssetsPath(const std::string& path);
    // Full path of a file under the assets folder.
    static std::string PathOf(const std::string& relative);

    // A loader runs on first Load of its name; the result is kept for the run.
    template <class T>
    static void Register(const std::string& name, std::function<std::shared_ptr<T>()> loader) {
        Loaders().insert_or_assign(name, Entry{std::type_index(typeid(T)), [loader] { return std::static_pointer_cast<void>(loader()); }, nullptr});
    }
    // The resource of that name, or nullptr when there is none or it is of another type.
    template <class T>
    static T* Load(const std::string& name) {
        auto it = Loaders().find(name);
        if (it == Loaders().end() || it->second.type != std::type_index(typeid(T))) return nullptr;
        if (!it->second.value) it->second.value = it->second.load();
        return static_cast<T*>(it->second.value.get());
    }
    static bool Has(const std::string& name) { return Loaders().count(name) > 0; }
    static void Reset();

private:
    struct Entry {
        std::type_index type;
        std::function<std::shared_ptr<void>()> load;
        std::shared_ptr<void> value;
    };
    static std::map<std::string, Entry>& Loaders();
};

}  // namespace engine
