/*
 * Supplies the error reporting, float conversion, parsing and dumping behind the header's record
 * templates. A mismatch starts with an empty path deep inside a value. Each enclosing field or
 * array element then catches it and throws a copy with its own key or index in front, so the path
 * grows from the inside out.
 */
#include "engine/json/Json.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// A key gets a dot before it but an index does not: "id" becomes "[3].id", then "rows[3].id".
std::string Join(std::string_view outer, const std::string& inner) {
    std::string path(outer);
    if (!inner.empty()) {
        if (inner.front() != '[') path += '.';
        path += inner;
    }
    return path;
}

std::string Describe(const Json& value) {
    if (value.is_number() || value.is_boolean()) return std::string(value.type_name()) + " " + value.dump();
    return value.type_name();
}

}  // namespace

// The base is initialised first, so the message is built before the two strings are moved from.
JsonFieldException::JsonFieldException(std::string path, std::string reason)
    : JsonException(path.empty() ? "Invalid JSON value: " + reason
                                 : "Invalid JSON value for key '" + path + "': " + reason),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

JsonFieldException JsonFieldException::Within(std::string_view key) const {
    return JsonFieldException(Join(key, path_), reason_);
}

JsonFieldException JsonFieldException::WithinIndex(size_t index) const {
    return JsonFieldException(Join("[" + std::to_string(index) + "]", path_), reason_);
}

namespace json_detail {

Json ShortestFloat(float value) {
    if (!std::isfinite(value)) return Json(nullptr);
    // The shortest text that reads back as this float, stored as the double nearest to that text,
    // so that the writer's own shortest-double output prints the same digits (0.1f -> 0.1).
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Plain widening of 0.1f would print 0.10000000149011612; reading the short text back as a
    // double gives 0.1.
    double wide = static_cast<double>(value);
    std::from_chars(buffer, written.ptr, wide);
    return Json(wide);
}

void Mismatch(const char* expected, const Json& found) {
    throw JsonFieldException("", std::string("expected ") + expected + ", found " + Describe(found));
}

void OutOfRange(const Json& found) {
    throw JsonFieldException("", "the value " + found.dump() + " is out of range for the field");
}

void Rethrow(const std::exception& e) { throw JsonFieldException("", e.what()); }

Json Parse(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // TryFromJson catches only JsonException, so the parser's own exception type must not
        // escape.
        throw JsonException(e.what());
    }
}

std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace json_detail
}  // namespace engine
