/*
 * Turns JSON into definition fields and collects problems instead of stopping at the first, so one
 * run can list many. An EntryReader fetches a key through Value, which also marks it as read, and
 * the typed readers check the kind and range before they write. Nested records and array elements
 * get a child reader with a longer path but the same tables and problem list. Finish compares the
 * marks with the keys present, so it must run after the last read. DataTables owns the definitions
 * and hands out raw pointers for references.
 */
#include "game/frame/data/DataReader.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

void DataProblems::Add(const std::string& file, const std::string& entry, const std::string& field,
                       const std::string& problem) {
    // Empty parts become "-" to keep four parts in the message: file "a.json" with no entry or
    // field gives "a.json: -: -: problem".
    list_.push_back(file + ": " + (entry.empty() ? "-" : entry) + ": " + (field.empty() ? "-" : field) + ": " + problem);
}

BaseScriptableObject* DataTables::Find(const std::string& table, const std::string& id) const {
    const auto t = byId_.find(table);
    if (t == byId_.end()) return nullptr;
    const auto it = t->second.find(id);
    return it == t->second.end() ? nullptr : it->second;
}

const std::vector<BaseScriptableObject*>& DataTables::Entries(const std::string& table) const {
    // Static, so the reference returned for an unknown table stays valid after the call.
    static const std::vector<BaseScriptableObject*> none;
    const auto it = ordered_.find(table);
    return it == ordered_.end() ? none : it->second;
}

bool DataTables::Add(const std::string& table, std::unique_ptr<BaseScriptableObject> object) {
    auto& ids = byId_[table];
    // Tested before Own, so a duplicate is destroyed on return and the first definition keeps the
    // Id. The Id must be set before this call.
    if (ids.count(object->Id)) return false;
    BaseScriptableObject* raw = Own(std::move(object));
    ids[raw->Id] = raw;
    ordered_[table].push_back(raw);
    return true;
}

BaseScriptableObject* DataTables::Own(std::unique_ptr<BaseScriptableObject> object) {
    // The vector may move its unique_ptrs as it grows, but the objects stay put, so raw pointers
    // given out earlier remain valid.
    owned_.push_back(std::move(object));
    return owned_.back().get();
}

std::string DescribeKind(const char* typeName) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeName, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeName;
    const bool vowel = !name.empty() && std::string("AEIOU").find(name.front()) != std::string::npos;
    return (vowel ? "an " : "a ") + name;
}

namespace {

std::string Describe(const engine::Json& v) {
    if (v.is_string()) return "text \"" + v.get<std::string>() + "\"";
    if (v.is_number() || v.is_boolean()) return std::string(v.type_name()) + " " + v.dump();
    // Objects, arrays and null show only their type name, which keeps messages short.
    return v.type_name();
}

std::string Number(double value) {
    // Whole values print without a fraction, and the 1e15 limit keeps the cast within int64_t. So
    // 2.0 gives "2" and 0.5 gives "0.5".
    if (value == std::trunc(value) && std::fabs(value) < 1e15) return fmt::format("{}", static_cast<int64_t>(value));
    return fmt::format("{}", value);
}

std::string Range(double min, double max) {
    // A maximum at or above the int limit counts as no limit in the message: 0 to 1 reads "from 0
    // to 1", but 0 to INT_MAX reads "at least 0".
    const bool noMax = max >= static_cast<double>(std::numeric_limits<int>::max());
    if (noMax) return "at least " + Number(min);
    return "from " + Number(min) + " to " + Number(max);
}

}  // namespace

EntryReader::EntryReader(DataTables& tables, DataProblems& problems, std::string file, std::string entry,
                         const engine::Json& value, std::string fieldPrefix)
    : tables_(tables),
      problems_(problems),
      file_(std::move(file)),
      entry_(std::move(entry)),
      value_(value),
      prefix_(std::move(fieldPrefix)) {}

std::string EntryReader::Path(const std::string& key) const {
    if (prefix_.empty()) return key;
    // An index joins without a dot: "craftingMaterials" and "[2]" give "craftingMaterials[2]", and
    // adding "item" then gives "craftingMaterials[2].item".
    if (!key.empty() && key.front() == '[') return prefix_ + key;
    return prefix_ + "." + key;
}

void EntryReader::Report(const std::string& key, const std::string& problem) {
    problems_.Add(file_, entry_, Path(key), problem);
}

bool EntryReader::Has(const char* key) const {
    // A null counts as absent here. The key is not marked as read, so testing it with Has alone
    // still leaves it for Finish to report.
    return value_.is_object() && value_.contains(key) && !value_.at(key).is_null();
}

void EntryReader::Skip(const char* key) { read_.insert(key); }

const engine::Json* EntryReader::Value(const char* key, Need need) {
    // Marked before any check, so a key with a bad value is not reported a second time as unknown.
    read_.insert(key);
    if (!value_.is_object()) return nullptr;
    const auto it = value_.find(key);
    if (it == value_.end()) {
        if (need == Need::Required) Report(key, "missing required field");
        return nullptr;
    }
    // Points into the caller's JSON, which must outlive the reader.
    return &*it;
}

void EntryReader::Int(const char* key, int& out, Need need, int min, int max) {
    // Seeded with the current value, so a missing or rejected field keeps its default. The int
    // bounds passed on make the narrowing below fit.
    int64_t wide = out;
    Int64(key, wide, need, min, max);
    out = static_cast<int>(wide);
}

void EntryReader::Int64(const char* key, int64_t& out, Need need, int64_t min, int64_t max) {
    const engine::Json* v = Value(key, need);
    if (!v) return;
    // Accepts a float with no fraction: 3.0 passes as 3, while 3.5 is reported.
    if (!v->is_number_integer() && !(v->is_number_float() && std::trunc(v->get<double>()) == v->get<double>())) {
        Report(key, "expected an integer, found " + Describe(*v));
        return;
    }
    const double asDouble = v->get<double>();
    if (asDouble < static_cast<double>(min) || asDouble > static_cast<double>(max)) {
        Report(key, "value " + v->dump() + " is out of range (" + Range(static_cast<double>(min), static_cast<double>(max)) + ")");
        return;
    }
    out = v->is_number_integer() ? v->get<int64_t>() : static_cast<int64_t>(asDouble);
}

void EntryReader::Float(const char* key, float& out, Need need, double min, double max) {
    const engine::Json* v = Value(key, need);
    if (!v) return;
    if (!v->is_number()) {
        Report(key, "expected a number, found " + Describe(*v));
        return;
    }
    const double value = v->get<double>();
    // Written as a negated test so that NaN, which fails both comparisons, is rejected too.
    if (!(value >= min && value <= max)) {
        Report(key, "value " + v->dump() + " is out of range (" + Range(min, max) + ")");
        return;
    }
    out = static_cast<float>(value);
}

void EntryReader::Bool(const char* key, bool& out, Need need) {
    const engine::Json* v = Value(key, need);
    if (!v) return;
    if (!v->is_boolean()) {
        Report(key, "expected true or false, found " + Describe(*v));
        return;
    }
    out = v->get<bool>();
}

void EntryReader::Text(const char* key, std::string& out, Need need) {
    const engine::Json* v = Value(key, need);
    if (!v) return;
    if (!v->is_string()) {
        Report(key, "expected a text, found " + Describe(*v));
        return;
    }
    out = v->get<std::string>();
    if (need == Need::Required && out.empty()) Report(key, "must not be empty");
}

void EntryReader::Texts(const char* key, std::vector<std::string>& out, Need need) {
    Array(key, need, [&](EntryReader& element, const char* elementKey) {
        std::string text;
        element.Text(elementKey, text, Need::Required);
        // Added even when the element was rejected, so list positions still match the JSON
        // indexes.
        out.push_back(text);
    });
}

void EntryReader::Sprite(const char* key, std::string& out, Need need) {
    Text(key, out, need);
    if (!out.empty()) tables_.sprites.insert(out);
}

void EntryReader::Sprites(const char* key, std::vector<std::string>& out, Need need) {
    Array(key, need, [&](EntryReader& element, const char* elementKey) {
        std::string text;
        element.Sprite(elementKey, text, Need::Required);
        out.push_back(text);
    });
}

bool EntryReader::EnumValue(const char* key, const engine::Json& v, const std::function<bool(int64_t)>& valid,
                            const std::function<bool(const std::string&, int64_t&)>& byName, int64_t& out) {
    if (v.is_string()) {
        if (byName(v.get<std::string>(), out)) return true;
        Report(key, "unknown value \"" + v.get<std::string>() + "\"");
        return false;
    }
    if (v.is_number_integer()) {
        out = v.get<int64_t>();
        // The 32-bit check comes first because valid() casts the number to the enum type, where a
        // larger one could wrap onto a listed value.
        if (out >= std::numeric_limits<int32_t>::min() && out <= std::numeric_limits<int32_t>::max() && valid(out))
            return true;
        Report(key, "unknown value " + v.dump());
        return false;
    }
    Report(key, "expected a name or an integer, found " + Describe(v));
    return false;
}

BaseScriptableObject* EntryReader::Resolve(const char* key, const engine::Json& v, const char* table) {
    // Lets Ref tell an Id that was not found, already reported here, from a definition of the
    // wrong class, which Ref reports itself.
    lastResolved_ = false;
    if (!v.is_string()) {
        Report(key, "expected an identifier, found " + Describe(v));
        return nullptr;
    }
    const std::string id = v.get<std::string>();
    BaseScriptableObject* found = tables_.Find(table, id);
    if (!found) {
        Report(key, "unknown " + std::string(table) + " identifier '" + id + "'");
        return nullptr;
    }
    lastResolved_ = true;
    return found;
}

void EntryReader::Array(const char* key, Need need, const std::function<void(EntryReader&, const char*)>& element) {
    const engine::Json* v = Value(key, need);
    if (!v || v->is_null()) return;
    if (!v->is_array()) {
        Report(key, "expected an array, found " + Describe(*v));
        return;
    }
    for (size_t i = 0; i < v->size(); ++i) {
        const std::string elementKey = "[" + std::to_string(i) + "]";
        // The typed readers look values up by key, so the element is wrapped in a one-key object
        // named after its index. The holder must live until the callback returns.
        engine::Json holder = engine::Json::object();
        holder[elementKey] = (*v)[i];
        EntryReader reader(tables_, problems_, file_, entry_, holder, Path(key));
        element(reader, elementKey.c_str());
    }
}

void EntryReader::RowsCounted(const char* key, Need need, size_t minCount,
                              const std::function<void(EntryReader&)>& element) {
    const engine::Json* v = Value(key, need);
    if (!v || v->is_null()) {
        // Covers only an absent optional key, since Value has already reported an absent required
        // one.
        if (minCount > 0 && !v && need == Need::Optional) Report(key, "needs at least " + std::to_string(minCount) + " rows");
        return;
    }
    if (!v->is_array()) {
        Report(key, "expected an array, found " + Describe(*v));
        return;
    }
    if (v->size() < minCount) Report(key, "needs at least " + std::to_string(minCount) + " rows");
    for (size_t i = 0; i < v->size(); ++i) {
        const engine::Json& item = (*v)[i];
        const std::string path = Path(key) + "[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            // Uses the problem list directly because path already includes the prefix, which
            // Report would add again. The bad row is skipped, so later rows move up in the output.
            problems_.Add(file_, entry_, path, "expected an object, found " + Describe(item));
            continue;
        }
        EntryReader reader(tables_, problems_, file_, entry_, item, path);
        element(reader);
        reader.Finish();
    }
}

void EntryReader::Record(const char* key, Need need, const std::function<void(EntryReader&)>& read) {
    const engine::Json* v = Value(key, need);
    if (!v || v->is_null()) {
        if (v && need == Need::Required) Report(key, "is required");
        return;
    }
    if (!v->is_object()) {
        Report(key, "expected an object, found " + Describe(*v));
        return;
    }
    EntryReader reader(tables_, problems_, file_, entry_, *v, Path(key));
    read(reader);
    // Runs after the callback, which must have read or skipped the keys it accepts, or they are
    // reported as unknown.
    reader.Finish();
}

void EntryReader::Finish() {
    if (!value_.is_object()) return;
    for (auto it = value_.begin(); it != value_.end(); ++it)
        if (!read_.count(it.key())) Report(it.key(), "unknown field");
}
