// The local notification stand-in: what is scheduled survives a restart, comes due by the clock,
// and each of the three cancels removes exactly its part.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/persistence/Files.h"
#include "engine/sdk/Notifications.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Notification;
using engine::Notifications;
using engine::NotificationStatus;

// Schedules notifications against the engine clock, moves time on by stepping frames or advancing
// the clock, and reads each one's status back by the id that sending returned. Reload stands for a
// restart of the game, so a status checked after it has to come from the saved file. A channel
// must be registered before anything can be sent on it, which SetUp does for every test.
class NotificationsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::NotificationChannel channel;
        channel.id = "sleeping_notifi";
        channel.name = "Sleeping Notification";
        channel.description = "Inform about energy status";
        channel.importance = engine::Importance::Default;
        Notifications::RegisterNotificationChannel(channel);
    }
    // The due time is counted from the clock at the moment of the call, so two calls with the same
    // delay on either side of a clock change come due at different times. Returns the id that the
    // status checks take.
    int SendIn(double seconds, const std::string& title = "Energy restored") {
        return Notifications::SendNotification(
            Notification{title, "Your survivor is rested", engine::Clock::Now().AddSeconds(seconds)}, "sleeping_notifi");
    }
};

TEST_F(NotificationsTest, ScheduledNotificationsSurviveARestart) {
    // 7245 seconds is a little over two hours, so this one is still ahead after the 60 seconds
    // that pass below, while the 45-second one is 15 seconds overdue.
    const int first = SendIn(7245);
    const int second = SendIn(45);
    EXPECT_NE(first, second);
    EXPECT_EQ(Notifications::CheckScheduledNotificationStatus(first), NotificationStatus::Scheduled);

    Notifications::Reload();  // the next start of the game reads the file
    EXPECT_EQ(Notifications::CheckScheduledNotificationStatus(first), NotificationStatus::Scheduled);
    EXPECT_EQ(Notifications::CheckScheduledNotificationStatus(second), NotificationStatus::Scheduled);
    ASSERT_EQ(Notifications::Channels().size(), 1u);
    EXPECT_EQ(Notifications::Channels()[0].description, "Inform about energy status");
    // Ids go on from where the last run stopped.
    const int third = SendIn(10);
    EXPECT_GT(third, second);

    // Closed for a minute: the 45-second one was shown by the system meanwhile.
    engine::Clock::Advance(60);
    // No frame runs between the clock change and this reload, so the overdue notification is found
    // while loading and not during play.
    Notifications::Reload();
    EXPECT_EQ(Notifications::CheckScheduledNotificationStatus(second), NotificationStatus::Delivered);
    EXPECT_EQ(Notifications::CheckScheduledNotificationStatus(first), NotificationStatus::Scheduled);
    EXPECT_FALSE(Notifications::IsBannerShowing());  // it was not shown in the game
}

TEST_F(NotificationsTest, DueWhileRunningIsDeliveredWithABannerForAFewSeconds) {
    const int id = SendIn(2, "Energy restored");
    Step(60);  // one second: not yet
    EXPECT_EQ(Notifications::CheckScheduledNotificationStatus(id), NotificationStatus::Scheduled);
    // 60 + 61 = 121 frames, one more than the two seconds need at 60 frames a second, so rounding
    // in the frame times cannot leave it just short.
    Step(61);
    EXPECT_EQ(Notifications::CheckScheduledNotificationStatus(id), NotificationStatus::Delivered);
    EXPECT_TRUE(Notifications::IsBannerShowing());
    EXPECT_EQ(Notifications::CurrentBanner().title, "Energy restored");
    // The banner's whole time in frames, plus two to get past its end and make up for the fraction
    // the cast drops.
    Step(static_cast<int>(Notifications::BannerSeconds * 60) + 2);
    EXPECT_FALSE(Notifications::IsBannerShowing());
    // The delivery has to be saved as well, or the notification would come back as scheduled.
    Notifications::Reload();
    EXPECT_EQ(Notifications::CheckScheduledNotificationStatus(id), NotificationStatus::Delivered);
}

TEST_F(NotificationsTest, EachCancelRemovesItsPart) {
    struct Case {
        const char* name;
        void (*cancel)();
        // The status each notification must have after the cancel and a reload; Unknown means that
        // it was removed.
        NotificationStatus delivered;
        NotificationStatus scheduled;
    };
    const Case cases[] = {
        {"all", &Notifications::CancelAllNotifications, NotificationStatus::Unknown, NotificationStatus::Unknown},
        {"displayed", &Notifications::CancelAllDisplayedNotifications, NotificationStatus::Unknown,
         NotificationStatus::Scheduled},
        {"scheduled", &Notifications::CancelAllScheduledNotifications, NotificationStatus::Delivered,
         NotificationStatus::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous round left, so each cancel starts with just the two
        // notifications sent below.
        Notifications::CancelAllNotifications();
        const int delivered = SendIn(1);
        const int scheduled = SendIn(3600);
        // 70 frames are about 1.17 seconds: past the one-second notification and far short of the
        // one-hour one.
        Step(70);
        ASSERT_EQ(Notifications::CheckScheduledNotificationStatus(delivered), NotificationStatus::Delivered);
        c.cancel();
        Notifications::Reload();  // and it holds after a restart
        EXPECT_EQ(Notifications::CheckScheduledNotificationStatus(delivered), c.delivered);
        EXPECT_EQ(Notifications::CheckScheduledNotificationStatus(scheduled), c.scheduled);
    }
}

TEST_F(NotificationsTest, UnknownChannelAndUnknownId) {
    // The due time is valid here, so the -1 comes from the channel alone.
    EXPECT_EQ(Notifications::SendNotification(Notification{"t", "x", engine::Clock::Now()}, "nope"), -1);
    EXPECT_EQ(Notifications::CheckScheduledNotificationStatus(12345), NotificationStatus::Unknown);
}

TEST_F(NotificationsTest, DamagedFileIsReportedAndKeptAside) {
    const std::string path = Notifications::FilePath();
    // Cut off in the middle of an entry. Id 1 can be read in the text, but the entry must not be
    // half accepted, so its status is Unknown below.
    const std::string damaged = R"({"nextId": 3, "notifications": [{"id": 1, "channel": )";
    engine::Files::WriteAllText(path, damaged);
    Notifications::Reload();
    // Cleared after Reload and before the first query, so the error looked for below must come
    // from that query: the file is read on first use, not by Reload itself.
    engine::Debug::ClearEntries();
    EXPECT_EQ(Notifications::CheckScheduledNotificationStatus(1), NotificationStatus::Unknown);
    bool reported = false;
    for (const auto& e : engine::Debug::Entries())
        reported |= e.type == engine::LogType::Error && e.text.find(path) != std::string::npos;
    EXPECT_TRUE(reported);
    EXPECT_EQ(engine::Files::ReadAllText(path + ".damaged"), damaged);

    // Working on from an empty schedule does not touch the damaged copy.
    SetUp();
    // SetUp has just registered the channel again; on an unknown channel this would return -1 and
    // schedule nothing.
    SendIn(10);
    EXPECT_EQ(engine::Files::ReadAllText(path + ".damaged"), damaged);
}

}  // namespace
