#pragma once
// The analytics SDK stand-in, and the one sink that the attribution and social stand-ins write to.
// Nothing leaves the machine: every event becomes one JSON line appended to analytics.jsonl in the
// data folder, and is kept in memory for tests; only while the player's consent is given.
//
//   {"time":"2026-12-26T09:00:00.0000000Z","kind":"design","id":"player:deaths","value":1}
//   {"time":"…","kind":"design","id":"TD-level-win","fields":{"level":3,"defenseCoins":120}}
//   {"time":"…","kind":"custom","name":"StartGame","value":2,"version":1,"prefix":""}
//   {"time":"…","kind":"attribution","action":"connect","storeType":"googleplay",…}
//   {"time":"…","kind":"social","action":"activate"}
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

namespace engine {

// Integer custom fields of a design event, in the order given.
using AnalyticsFields = std::vector<std::pair<std::string, int64_t>>;

struct AnalyticsEvent {
    std::string kind;   // "design", "custom", "attribution", "social"
    std::string id;     // the design event's identifier, the custom event's name, or the action
    std::optional<double> value;
    AnalyticsFields fields;
    Json line;          // everything that was written, as written
};

class Analytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    // Starts the SDK; its configuration is its own, so there is nothing to pass.
    static void Initialize();
    static bool IsInitialized();

    // The player's privacy consent. Until it is given, and once it is withdrawn, nothing is
    // recorded, in memory or in the file: analytics, attribution and social reports alike. The SDK
    // may be started before. Not given at the start of a run.
    static void SetConsent(bool given);
    static bool HasConsent();

    // Design events: an identifier; with a value; with integer custom fields (each event carries
    // exactly the fields it was given, never merged with earlier ones).
    static void NewDesignEvent(const std::string& eventId);
    static void NewDesignEvent(const std::string& eventId, float value);
    static void NewDesignEvent(const std::string& eventId, const AnalyticsFields& customFields);

    // The engine's own analytics service: a named event with a value, an event version and a
    // name prefix.
    static void CustomEvent(const std::string& name, std::optional<double> value = std::nullopt, int version = 1,
                            const std::string& prefix = "");

    // For the attribution and social stand-ins: `payload` is written with "kind" and "action".
    static void Record(const std::string& kind, const std::string& action, Json payload = Json::object());

    static const std::vector<AnalyticsEvent>& Events();
    // The design events with that identifier, for tests.
    static std::vector<AnalyticsEvent> DesignEvents(const std::string& eventId);
    static std::string FilePath();
    // Forgets the events in memory (the file stays), the started state and the consent.
    static void Reset();
};

}  // namespace engine
