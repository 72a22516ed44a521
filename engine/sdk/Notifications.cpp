/*
 * Keeps channels and sent notifications in one process-wide state, mirrors them to a JSON file,
 * and turns entries that come due into banners. The calls that read or change the schedule enter
 * through Loaded(), which hooks into the runtime and reads the file once before handing out the
 * state. Each frame Tick delivers what is due, then shows and counts down the front banner of the
 * queue. A change rewrites the whole file, while banners live in memory only and are gone after a
 * reload.
 */
#include "engine/sdk/Notifications.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"
#include "engine/render/Painter.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/sdk/SdkOverlay.h"

namespace engine {

namespace {

// One sent notification. It stays in the list after delivery, so its status can still be asked for
// until a cancel removes it.
struct Entry {
    int id = 0;
    std::string channel;
    Notification notification;
    NotificationStatus status = NotificationStatus::Scheduled;
};

// Holds its own copy of the notification, so erasing entries cannot leave a banner pointing at
// nothing. Only the front banner of the queue loses time.
struct Banner {
    Notification notification;
    double remaining = Notifications::BannerSeconds;
};

// The schedule proper (ids, channels, entries) comes from the file. The overlay slot, the
// generation and the hook flag describe ties to the runtime and have to outlive a reload.
struct NotificationState {
    // Means that reading was attempted, not that it succeeded: a missing or damaged file is not
    // tried again until Reload clears this.
    bool loaded = false;
    int nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<Entry> entries;
    std::deque<Banner> banners;
    sdk_detail::OverlaySlot overlay;
    // Set when a damaged file could not be moved away; Save then does nothing, so the file's
    // contents are not overwritten.
    bool saveBlocked = false;
    // The runtime generation in which Tick was registered. A different current generation means
    // that registration has to be made again.
    uint64_t generation = 0;
    bool hookAdded = false;
};

NotificationState& S() {
    static NotificationState s;
    return s;
}

const char* StatusName(NotificationStatus status) {
    return status == NotificationStatus::Delivered ? "Delivered" : "Scheduled";
}

// The keys written here must match those ParseFile looks up. Banners are left out, so one that was
// still waiting is not shown again after a restart.
Json ToFileJson(const NotificationState& s) {
    Json root = Json::object();
    root["nextId"] = s.nextId;
    Json channels = Json::array();
    for (const auto& c : s.channels) {
        channels.push_back(Json{{"id", c.id}, {"name", c.name}, {"description", c.description},
                                {"importance", static_cast<int>(c.importance)}, {"canShowBadge", c.canShowBadge},
                                {"enableLights", c.enableLights}, {"enableVibration", c.enableVibration},
                                {"canBypassDnd", c.canBypassDnd}});
    }
    root["channels"] = std::move(channels);
    Json list = Json::array();
    for (const auto& e : s.entries) {
        list.push_back(Json{{"id", e.id}, {"channel", e.channel}, {"title", e.notification.title},
                            {"text", e.notification.text}, {"fireTime", e.notification.fireTime.ToRoundTripString()},
                            {"status", StatusName(e.status)}});
    }
    root["notifications"] = std::move(list);
    return root;
}

// A failed write is logged and not thrown: the change stays in memory, and the next successful
// save writes it along with the rest.
void Save(const NotificationState& s) {
    if (s.saveBlocked) return;
    try {
        // The replace handler swaps invalid UTF-8 in a title or text for a replacement character;
        // the default handler would throw and the whole save would be lost.
        Files::WriteAllTextAtomic(Notifications::FilePath(),
                                  ToFileJson(s).dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Could not save the scheduled notifications: ") + e.what());
    }
}

// Reads the file into `s`; throws with a message naming what is wrong.
void ParseFile(const std::string& text, NotificationState& s) {
    // Missing optional keys get defaults, but a missing id, channel or fireTime throws and so
    // rejects the whole file, not just that record. Loaded passes a scratch state, so records read
    // before the throw are discarded.
    const Json root = json_detail::Parse(text);
    if (!root.is_object()) throw JsonException("the file is not a JSON object");
    s.nextId = root.value("nextId", 1);
    for (const auto& c : root.value("channels", Json::array())) {
        NotificationChannel ch;
        ch.id = c.at("id").get<std::string>();
        ch.name = c.value("name", std::string());
        ch.description = c.value("description", std::string());
        ch.importance = static_cast<Importance>(c.value("importance", 3));
        ch.canShowBadge = c.value("canShowBadge", false);
        ch.enableLights = c.value("enableLights", false);
        ch.enableVibration = c.value("enableVibration", false);
        ch.canBypassDnd = c.value("canBypassDnd", false);
        s.channels.push_back(std::move(ch));
    }
    for (const auto& n : root.value("notifications", Json::array())) {
        Entry e;
        e.id = n.at("id").get<int>();
        e.channel = n.at("channel").get<std::string>();
        e.notification.title = n.value("title", std::string());
        e.notification.text = n.value("text", std::string());
        const std::string fire = n.at("fireTime").get<std::string>();
        const auto when = DateTime::TryParseRoundTrip(fire);
        if (!when) throw JsonException("notification " + std::to_string(e.id) + " has a bad fireTime \"" + fire + "\"");
        e.notification.fireTime = *when;
        e.status = n.value("status", std::string("Scheduled")) == "Delivered" ? NotificationStatus::Delivered
                                                                                 : NotificationStatus::Scheduled;
        // Keeps the counter above each loaded id, even if the stored nextId is missing or too low:
        // nextId 3 with an entry of id 7 gives 8.
        s.nextId = std::max(s.nextId, e.id + 1);
        s.entries.push_back(std::move(e));
    }
}

void Draw(Painter& painter);

// Runs early in each frame. Banners that come due together are shown one after another, each for
// its full time, because only the front one is counted down.
void Tick() {
    Notifications::DeliverDue();
    auto& s = S();
    if (s.banners.empty()) return;
    // Does nothing while the overlay is still registered in this generation. It stays registered
    // when the queue runs empty, which is why Draw checks for that itself.
    s.overlay.Ensure(sdk_detail::BannerOverlayOrder, [](Painter& p) { Draw(p); });
    // Unscaled time lets the banner run out even while the game's time scale is zero.
    s.banners.front().remaining -= Time::unscaledDeltaTime();
    if (s.banners.front().remaining <= 0) s.banners.pop_front();
}

// Gives the state after making sure that the reset hook, the frame system and the file contents
// are in place. Tick itself comes here through DeliverDue, so the part before the loaded check has
// to stay cheap and repeatable.
NotificationState& Loaded() {
    auto& s = S();
    if (!s.hookAdded) {
        s.hookAdded = true;
        Runtime::AddResetHook([] { Notifications::Reset(); });
    }
    if (s.generation != Runtime::Generation()) {
        s.generation = Runtime::Generation();
        Runtime::AddSystem(FramePhase::Early, 55, [] { Tick(); });
    }
    if (s.loaded) return s;
    // Set before the reading starts, so each early return below leaves an empty but usable
    // schedule instead of a new attempt and a new error every frame.
    s.loaded = true;
    std::string path;
    try {
        path = Notifications::FilePath();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("No data folder for the scheduled notifications: ") + e.what());
        return s;
    }
    std::string text;
    if (!Files::TryReadAllText(path, text)) return s;
    NotificationState parsed;
    try {
        ParseFile(text, parsed);
    } catch (const std::exception& e) {
        // The damaged file is set aside rather than overwritten by the next change.
        std::string aside = path + ".damaged";
        // Finds the first free name, so earlier damaged copies are kept: ".damaged", then
        // ".damaged2", ".damaged3" and so on.
        for (int n = 2; Files::Exists(aside); ++n) aside = path + ".damaged" + std::to_string(n);
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        if (ec) {
            // It cannot be moved: leave it alone and keep the schedule in memory only.
            s.saveBlocked = true;
            Debug::LogError("The notifications file " + path + " is damaged (" + e.what() +
                            "); it is left as it is and nothing is saved this run");
        } else {
            Debug::LogError("The notifications file " + path + " is damaged (" + e.what() + "); it was kept as " +
                            aside + " and the schedule starts empty");
        }
        return s;
    }
    // Only the three parsed members are moved over. Assigning the whole struct would wipe the hook
    // flag, the generation and the overlay slot, and the hook and system would be registered
    // twice.
    s.nextId = parsed.nextId;
    s.channels = std::move(parsed.channels);
    s.entries = std::move(parsed.entries);
    // What came due while the game was closed was delivered by the system meanwhile.
    const DateTime now = Clock::UtcNow();
    bool changed = false;
    // These entries change status without a banner, unlike those handled in DeliverDue. A fireTime
    // equal to now counts as due in both places.
    for (auto& e : s.entries) {
        if (e.status == NotificationStatus::Scheduled && e.notification.fireTime <= now) {
            e.status = NotificationStatus::Delivered;
            changed = true;
        }
    }
    if (changed) Save(s);
    return s;
}

void Draw(Painter& painter) {
    auto& s = S();
    if (s.banners.empty()) return;
    const Notification& n = s.banners.front().notification;
    const float w = static_cast<float>(painter.width());
    const float h = static_cast<float>(painter.height());
    const float k = sdk_detail::OverlayScale();
    // Up to 520 scaled pixels wide, but with at least 10 on each side: at scale 1, a 400 pixel
    // screen gives 380 and a 1000 pixel screen gives 520.
    const float bw = std::min(w - 20.f * k, 520.f * k);
    const float bh = 64 * k;
    // The origin is at the bottom-left, so the box is placed down from the top edge: at scale 1
    // and height 960 its y is 960 - 64 - 10 = 886.
    const Rect box((w - bw) / 2, h - bh - 10 * k, bw, bh);
    painter.FillRect(box, Color{0.12f, 0.12f, 0.14f, 0.94f});
    painter.FillRect(Rect(box.x, box.y, 6 * k, box.height), Color{0.95f, 0.75f, 0.2f, 1});
    painter.DrawText(n.title, {box.x + 18 * k, box.yMax() - 26 * k}, static_cast<int>(std::lround(18 * k)), Color::white(), true);
    painter.DrawText(n.text, {box.x + 18 * k, box.yMax() - 50 * k}, static_cast<int>(std::lround(15 * k)),
                     Color{0.85f, 0.85f, 0.88f, 1});
}

}  // namespace

// Getting the data folder can throw; Loaded and Save both call this inside a try for that reason.
std::string Notifications::FilePath() { return Files::Combine(DataFolder::Path(), FileName); }

// A channel whose id is already known is replaced in place, so the list keeps its order and holds
// one channel per id.
void Notifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    auto& s = Loaded();
    auto it = std::find_if(s.channels.begin(), s.channels.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != s.channels.end()) *it = channel;
    else s.channels.push_back(channel);
    Save(s);
}

std::vector<NotificationChannel> Notifications::Channels() { return Loaded().channels; }

int Notifications::SendNotification(const Notification& notification, const std::string& channelId) {
    auto& s = Loaded();
    const bool known = std::any_of(s.channels.begin(), s.channels.end(), [&](const auto& c) { return c.id == channelId; });
    if (!known) {
        Debug::LogError("Notification sent on the unregistered channel \"" + channelId + "\"");
        return -1;
    }
    Entry e;
    // The id is taken only after the channel check, so a rejected send uses none up. The raised
    // counter is saved with the entry, which keeps ids unique across restarts.
    e.id = s.nextId++;
    e.channel = channelId;
    e.notification = notification;
    // A fireTime in the past is accepted and is delivered by the next DeliverDue.
    s.entries.push_back(e);
    Save(s);
    return e.id;
}

NotificationStatus Notifications::CheckScheduledNotificationStatus(int id) {
    const auto& s = Loaded();
    for (const auto& e : s.entries)
        if (e.id == id) return e.status;
    return NotificationStatus::Unknown;
}

namespace {
// Removes entries by status and writes the file only if something was removed.
void CancelWhere(bool scheduled, bool delivered) {
    auto& s = Loaded();
    const size_t before = s.entries.size();
    std::erase_if(s.entries, [&](const Entry& e) {
        return (scheduled && e.status == NotificationStatus::Scheduled) ||
               (delivered && e.status == NotificationStatus::Delivered);
    });
    // Banners belong to delivered entries, so this also takes down the one on screen and those
    // waiting. Cancelling only scheduled entries leaves them alone.
    if (delivered) s.banners.clear();
    if (s.entries.size() != before) Save(s);
}
}  // namespace

void Notifications::CancelAllNotifications() { CancelWhere(true, true); }
void Notifications::CancelAllDisplayedNotifications() { CancelWhere(false, true); }
void Notifications::CancelAllScheduledNotifications() { CancelWhere(true, false); }

// Banners are queued in the order of sending, not by fireTime. The status changes at once, so a
// second call does not deliver the same entry again, and a batch costs a single save.
int Notifications::DeliverDue() {
    auto& s = Loaded();
    const DateTime now = Clock::UtcNow();
    int count = 0;
    for (auto& e : s.entries) {
        if (e.status != NotificationStatus::Scheduled || e.notification.fireTime > now) continue;
        e.status = NotificationStatus::Delivered;
        s.banners.push_back(Banner{e.notification, BannerSeconds});
        ++count;
    }
    if (count > 0) Save(s);
    return count;
}

bool Notifications::IsBannerShowing() { return !Loaded().banners.empty(); }

Notification Notifications::CurrentBanner() {
    const auto& s = Loaded();
    return s.banners.empty() ? Notification{} : s.banners.front().notification;
}

// Leaves the hook flag, the generation and the overlay slot as they are, since the runtime
// registrations still stand. The file is not touched.
void Notifications::Reload() {
    auto& s = S();
    s.loaded = false;
    s.nextId = 1;
    s.channels.clear();
    s.entries.clear();
    s.banners.clear();
    s.saveBlocked = false;
}

// Also runs as the runtime's reset hook. The slot ignores an id from an older generation, so
// removing it here cannot hit another module's overlay.
void Notifications::Reset() {
    Reload();
    S().overlay.Remove();
}

}  // namespace engine
