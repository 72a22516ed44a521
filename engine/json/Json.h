#pragma once
// JSON of plain records. A record's fields are listed once, after the struct, and that list drives
// both directions:
//
//     struct UpgradeRow { UpgradeKind upgrade = {}; int level = 0; std::string timerID; };
//     HOLDOUT_JSON(UpgradeRow, upgrade, level, timerID)
//
//     struct Derived : Base { float speed = 1; };
//     HOLDOUT_JSON_DERIVED(Derived, Base, speed)        // the base's fields come first
//
// The macros go at namespace scope in the record's own namespace (they are found by argument-
// dependent lookup). Writing: keys in declaration order; enums as integers; vectors as arrays;
// an empty optional as null; a float in its shortest round-trip form (0.1f is written 0.1).
// Reading: a missing key keeps the field's default; null or {} for a nested record keeps its
// defaults; null keeps a vector's default, reads as an empty text for a string (other writers put
// null for an unset text), as an empty optional, and as NaN for a float (NaN and infinities are
// written as null). Any other value of the wrong JSON type throws JsonException naming the key.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {

using Json = nlohmann::ordered_json;

// A value of the wrong type somewhere inside a record; Path() reads like "savedTimers.rows[3].id".
class JsonFieldException : public JsonException {
public:
    JsonFieldException(std::string path, std::string reason);
    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }
    // The same failure, one level further out.
    JsonFieldException Within(std::string_view key) const;
    JsonFieldException WithinIndex(size_t index) const;

private:
    std::string path_;
    std::string reason_;
};

namespace json_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Declared so that the unqualified calls below are dependent look-ups; the real overloads are
// defined by the macros next to each record and found by argument-dependent lookup.
void holdout_json_write_fields() = delete;
void holdout_json_read_fields() = delete;

template <class T>
concept Record = requires(Json& out, const Json& in, const T& constValue, T& value) {
    holdout_json_write_fields(out, constValue);
    holdout_json_read_fields(in, value);
};

Json ShortestFloat(float value);
[[noreturn]] void Mismatch(const char* expected, const Json& found);
[[noreturn]] void OutOfRange(const Json& found);
[[noreturn]] void Rethrow(const std::exception& e);

template <class I>
I ReadInteger(const Json& j) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) OutOfRange(j);
        return static_cast<I>(v);
    }
    if (j.is_number_integer()) {
        const auto v = j.get<int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max())) OutOfRange(j);
        } else {
            if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) OutOfRange(j);
        }
        return static_cast<I>(v);
    }
    if (j.is_number_float()) {
        // 5.0 is taken for 5, as other writers may produce it; 5.5 is not an integer.
        const double v = j.get<double>();
        if (std::trunc(v) != v) Mismatch("an integer", j);
        // max() + 1.0 is a power of two, so the comparison is exact at every width.
        if (!(v >= static_cast<double>(std::numeric_limits<I>::min()) &&
              v < static_cast<double>(std::numeric_limits<I>::max()) + 1.0)) {
            OutOfRange(j);
        }
        return static_cast<I>(v);
    }
    Mismatch("an integer", j);
}

template <class T>
Json ToValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return ShortestFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToValue(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToValue(element));
        return array;
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        holdout_json_write_fields(object, value);
        return object;
    } else {
        return Json(value);  // anything with its own nlohmann conversion, Json itself included
    }
}

template <class T>
void FromValue(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Mismatch("a boolean", j);
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j));
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>(j);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_null()) {
            out = std::numeric_limits<T>::quiet_NaN();
        } else {
            if (!j.is_number()) Mismatch("a number", j);
            out = static_cast<T>(j.get<double>());
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) {
            out.clear();
        } else {
            if (!j.is_string()) Mismatch("a string", j);
            out = j.get<std::string>();
        }
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename T::value_type value{};
            FromValue(j, value);
            out = std::move(value);
        }
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) return;
        if (!j.is_array()) Mismatch("an array", j);
        T result;
        result.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type element{};
            try {
                FromValue(j[i], element);
            } catch (const JsonFieldException& e) {
                throw e.WithinIndex(i);
            }
            result.push_back(std::move(element));
        }
        out = std::move(result);
    } else if constexpr (Record<T>) {
        if (j.is_null()) return;
        if (!j.is_object()) Mismatch("an object", j);
        holdout_json_read_fields(j, out);
    } else {
        try {
            j.get_to(out);
        } catch (const JsonFieldException&) {
            throw;
        } catch (const std::exception& e) {
            Rethrow(e);
        }
    }
}

template <class T>
void WriteField(Json& object, const char* key, const T& value) {
    object[key] = ToValue(value);
}

template <class T>
void ReadField(const Json& object, const char* key, T& value) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    try {
        FromValue(*it, value);
    } catch (const JsonFieldException& e) {
        throw e.Within(key);
    }
}

Json Parse(std::string_view text);  // throws JsonException with the parser's message
std::string Dump(const Json& value);

}  // namespace json_detail

// Compact UTF-8 text (no indentation); invalid UTF-8 in a text is replaced by U+FFFD.
template <class T>
std::string ToJson(const T& value) {
    return json_detail::Dump(json_detail::ToValue(value));
}

// Throws JsonException: the parser's message for malformed text, the key for a wrong type.
template <class T>
T FromJson(std::string_view text) {
    const Json parsed = json_detail::Parse(text);
    T value{};
    json_detail::FromValue(parsed, value);
    return value;
}

// Leaves `out` untouched on failure.
template <class T>
bool TryFromJson(std::string_view text, T& out, std::string* error = nullptr) {
    try {
        out = FromJson<T>(text);
        return true;
    } catch (const JsonException& e) {
        if (error != nullptr) *error = e.what();
        return false;
    }
}

}  // namespace engine

// A for-each over macro arguments by repeated rescanning (4^4 = 256 passes: far more fields than
// any record has).
#define HOLDOUT_JSON_PARENS ()
#define HOLDOUT_JSON_EXPAND(...) HOLDOUT_JSON_EXPAND3(HOLDOUT_JSON_EXPAND3(HOLDOUT_JSON_EXPAND3(HOLDOUT_JSON_EXPAND3(__VA_ARGS__))))
#define HOLDOUT_JSON_EXPAND3(...) HOLDOUT_JSON_EXPAND2(HOLDOUT_JSON_EXPAND2(HOLDOUT_JSON_EXPAND2(HOLDOUT_JSON_EXPAND2(__VA_ARGS__))))
#define HOLDOUT_JSON_EXPAND2(...) HOLDOUT_JSON_EXPAND1(HOLDOUT_JSON_EXPAND1(HOLDOUT_JSON_EXPAND1(HOLDOUT_JSON_EXPAND1(__VA_ARGS__))))
#define HOLDOUT_JSON_EXPAND1(...) __VA_ARGS__
#define HOLDOUT_JSON_FOR_EACH(macro, ...) __VA_OPT__(HOLDOUT_JSON_EXPAND(HOLDOUT_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define HOLDOUT_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(HOLDOUT_JSON_FOR_EACH_AGAIN HOLDOUT_JSON_PARENS(macro, __VA_ARGS__))
#define HOLDOUT_JSON_FOR_EACH_AGAIN() HOLDOUT_JSON_FOR_EACH_STEP

#define HOLDOUT_JSON_WRITE_ONE(field) ::engine::json_detail::WriteField(holdout_json, #field, holdout_value.field);
#define HOLDOUT_JSON_READ_ONE(field) ::engine::json_detail::ReadField(holdout_json, #field, holdout_value.field);

#define HOLDOUT_JSON_FUNCTIONS(Type, WRITE_BASE, READ_BASE, ...)                                       \
    [[maybe_unused]] inline void holdout_json_write_fields(::engine::Json& holdout_json,                 \
                                                           const Type& holdout_value) {                  \
        WRITE_BASE HOLDOUT_JSON_FOR_EACH(HOLDOUT_JSON_WRITE_ONE, __VA_ARGS__)                            \
    }                                                                                                    \
    [[maybe_unused]] inline void holdout_json_read_fields(const ::engine::Json& holdout_json,            \
                                                          Type& holdout_value) {                         \
        READ_BASE HOLDOUT_JSON_FOR_EACH(HOLDOUT_JSON_READ_ONE, __VA_ARGS__)                              \
    }                                                                                                    \
    [[maybe_unused]] inline void to_json(::engine::Json& holdout_json, const Type& holdout_value) {      \
        holdout_json = ::engine::json_detail::ToValue(holdout_value);                                    \
    }                                                                                                    \
    [[maybe_unused]] inline void from_json(const ::engine::Json& holdout_json, Type& holdout_value) {    \
        ::engine::json_detail::FromValue(holdout_json, holdout_value);                                   \
    }

#define HOLDOUT_JSON(Type, ...) HOLDOUT_JSON_FUNCTIONS(Type, , , __VA_ARGS__)

#define HOLDOUT_JSON_DERIVED(Type, BaseType, ...)                                                      \
    HOLDOUT_JSON_FUNCTIONS(Type, holdout_json_write_fields(holdout_json, static_cast<const BaseType&>(holdout_value));, \
                           holdout_json_read_fields(holdout_json, static_cast<BaseType&>(holdout_value));,  \
                           __VA_ARGS__)
