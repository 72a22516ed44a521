#pragma once
// The local notification scheduler stand-in. What is scheduled is kept in notifications.json in
// the data folder (written atomically on every change), so it survives a restart as the system
// scheduler's queue would. A notification whose time comes is delivered: while the game runs in
// the window it shows as a small banner at the top of the screen for a few seconds; one that
// came due while the game was closed counts as delivered when the file is next read.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace engine {

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    bool canBypassDnd = false;
};

struct Notification {
    std::string title;
    std::string text;
    DateTime fireTime;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

class Notifications {
public:
    static constexpr const char* FileName = "notifications.json";
    static constexpr double BannerSeconds = 4.0;

    static void RegisterNotificationChannel(const NotificationChannel& channel);
    static std::vector<NotificationChannel> Channels();

    // Schedules the notification on the channel and returns its id (ids are never reused).
    // An unknown channel is logged as an error and gives -1.
    static int SendNotification(const Notification& notification, const std::string& channelId);
    // Unknown for an id that was never sent or has been cancelled.
    static NotificationStatus CheckScheduledNotificationStatus(int id);

    static void CancelAllNotifications();           // scheduled and delivered
    static void CancelAllDisplayedNotifications();  // delivered only
    static void CancelAllScheduledNotifications();  // scheduled only

    // Delivers every scheduled notification whose time has come (the frame loop does this each
    // frame); returns how many.
    static int DeliverDue();
    // The banner on screen now, if any (empty title and text when none).
    static bool IsBannerShowing();
    static Notification CurrentBanner();

    // Forgets what is in memory; the file is read again on next use, as after a restart.
    static void Reload();
    static void Reset();
    static std::string FilePath();
};

}  // namespace engine
