#pragma once
// Reading definitions out of JSON with every problem reported as "<file>: <entry>: <field>: <problem>".
// A reader reads one entry (or one nested record of it); fields name themselves by their key path
// ("craftingMaterials[2].item"), so the message points at the very value that is wrong.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/frame/data/BaseScriptableObject.h"

// Every problem found, in the order found.
class DataProblems {
public:
    void Add(const std::string& file, const std::string& entry, const std::string& field, const std::string& problem);
    const std::vector<std::string>& List() const { return list_; }
    bool Empty() const { return list_.empty(); }

private:
    std::vector<std::string> list_;
};

// The definitions by table and Id, and everything the bundle owns.
class DataTables {
public:
    // The definition, or nullptr.
    BaseScriptableObject* Find(const std::string& table, const std::string& id) const;
    // Entries of a table in load order.
    const std::vector<BaseScriptableObject*>& Entries(const std::string& table) const;
    // Takes ownership; returns false (and keeps nothing in the table) when the Id is taken.
    bool Add(const std::string& table, std::unique_ptr<BaseScriptableObject> object);
    // Takes ownership of a nested definition that no table lists.
    BaseScriptableObject* Own(std::unique_ptr<BaseScriptableObject> object);

    std::set<std::string> sprites;  // every sprite name the data references

private:
    std::vector<std::unique_ptr<BaseScriptableObject>> owned_;
    std::map<std::string, std::map<std::string, BaseScriptableObject*>> byId_;
    std::map<std::string, std::vector<BaseScriptableObject*>> ordered_;
};

enum class Need { Optional, Required };

class EntryReader {
public:
    EntryReader(DataTables& tables, DataProblems& problems, std::string file, std::string entry, const engine::Json& value,
                std::string fieldPrefix = "");

    bool Has(const char* key) const;
    void Int(const char* key, int& out, Need need = Need::Optional, int min = 0,
             int max = std::numeric_limits<int>::max());
    void Int64(const char* key, int64_t& out, Need need = Need::Optional, int64_t min = 0,
               int64_t max = std::numeric_limits<int64_t>::max());
    void Float(const char* key, float& out, Need need = Need::Optional, double min = 0,
               double max = std::numeric_limits<double>::max());
    void Bool(const char* key, bool& out, Need need = Need::Optional);
    void Text(const char* key, std::string& out, Need need = Need::Optional);
    void Texts(const char* key, std::vector<std::string>& out, Need need = Need::Optional);
    // A sprite name under assets/sprites; recorded for the art list.
    void Sprite(const char* key, std::string& out, Need need = Need::Optional);
    void Sprites(const char* key, std::vector<std::string>& out, Need need = Need::Optional);

    // An enumeration written as its name ("Garden") or its integer value. `name` gives a value's
    // name, "" for a value the enumeration does not list.
    template <class E>
    void Enum(const char* key, E& out, const char* (*name)(E), Need need = Need::Optional) {
        const engine::Json* v = Value(key, need);
        if (!v) return;
        int64_t raw = 0;
        if (!EnumValue(key, *v, [&](int64_t candidate) { return *name(static_cast<E>(candidate)) != '\0'; },
                       [&](const std::string& text, int64_t& found) {
                           for (int64_t c = -1; c <= 1024; ++c)
                               if (text == name(static_cast<E>(c))) return (found = c), true;
                           return false;
                       },
                       raw))
            return;
        out = static_cast<E>(raw);
    }
    template <class E>
    void Enums(const char* key, std::vector<E>& out, const char* (*name)(E), Need need = Need::Optional) {
        Array(key, need, [&](EntryReader& element, const char* elementKey) {
            E value{};
            element.Enum(elementKey, value, name, Need::Required);
            out.push_back(value);
        });
    }

    // A reference to a definition of `table` by Id, which must be a T.
    template <class T>
    void Ref(const char* key, const T*& out, const char* table, Need need = Need::Optional) {
        const engine::Json* v = Value(key, need);
        if (!v || v->is_null()) {
            if (v && need == Need::Required) Report(key, "is required");
            return;
        }
        out = dynamic_cast<const T*>(Resolve(key, *v, table));
        if (!out && LastResolved()) Report(key, "'" + v->get<std::string>() + "' is not " + KindName<T>());
    }
    template <class T>
    void Refs(const char* key, std::vector<const T*>& out, const char* table, Need need = Need::Optional) {
        Array(key, need, [&](EntryReader& element, const char* elementKey) {
            const T* found = nullptr;
            element.Ref(elementKey, found, table, Need::Required);
            if (found) out.push_back(found);
        });
    }

    // A nested record read by `read`.
    void Record(const char* key, Need need, const std::function<void(EntryReader&)>& read);
    // An array of nested records; `read` gets a reader for each element.
    template <class Row>
    void Rows(const char* key, std::vector<Row>& out, Need need, const std::function<void(EntryReader&, Row&)>& read,
              size_t minCount = 0) {
        RowsCounted(key, need, minCount, [&](EntryReader& element) {
            Row row{};
            read(element, row);
            out.push_back(std::move(row));
        });
    }
    // A nested definition owned by the bundle (no table lists it), written inline as an object.
    template <class T>
    void Owned(const char* key, const T*& out, Need need, const std::function<void(EntryReader&, T&)>& read) {
        Record(key, need, [&](EntryReader& nested) {
            auto object = std::make_unique<T>();
            object->Id = Entry() + "." + nested.Prefix();
            object->name = object->Id;
            read(nested, *object);
            out = static_cast<const T*>(Tables().Own(std::move(object)));
        });
    }
    template <class T>
    void OwnedList(const char* key, std::vector<const T*>& out, Need need,
                   const std::function<void(EntryReader&, T&)>& read) {
        RowsCounted(key, need, 0, [&](EntryReader& nested) {
            auto object = std::make_unique<T>();
            object->Id = Entry() + "." + nested.Prefix();
            object->name = object->Id;
            read(nested, *object);
            out.push_back(static_cast<const T*>(Tables().Own(std::move(object))));
        });
    }

    // A problem with a field of this entry (key relative to this reader).
    void Report(const std::string& key, const std::string& problem);
    // Reports every key that no read asked for (a misspelt field would otherwise be ignored).
    void Finish();
    // Marks keys as read without reading them.
    void Skip(const char* key);

    const std::string& File() const { return file_; }
    const std::string& Entry() const { return entry_; }
    const std::string& Prefix() const { return prefix_; }
    DataTables& Tables() { return tables_; }
    DataProblems& Problems() { return problems_; }

private:
    const engine::Json* Value(const char* key, Need need);
    std::string Path(const std::string& key) const;
    BaseScriptableObject* Resolve(const char* key, const engine::Json& value, const char* table);
    bool LastResolved() const { return lastResolved_; }
    bool EnumValue(const char* key, const engine::Json& v, const std::function<bool(int64_t)>& valid,
                   const std::function<bool(const std::string&, int64_t&)>& byName, int64_t& out);
    void Array(const char* key, Need need, const std::function<void(EntryReader&, const char*)>& element);
    void RowsCounted(const char* key, Need need, size_t minCount, const std::function<void(EntryReader&)>& element);
    template <class T>
    static std::string KindName();

    DataTables& tables_;
    DataProblems& problems_;
    std::string file_;
    std::string entry_;
    const engine::Json& value_;
    std::string prefix_;
    std::set<std::string> read_;
    bool lastResolved_ = false;
};

// "a WeaponItemData" for messages.
std::string DescribeKind(const char* typeName);
template <class T>
std::string EntryReader::KindName() {
    return DescribeKind(typeid(T).name());
}
