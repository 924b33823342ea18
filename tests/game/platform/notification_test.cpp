// Local notifications against the JVM and the stand-in notification service of tests/java.
#include <sstream>

#include "game/platform/services/android_notification_sender.h"
#include "game/platform/services/notification_sender.h"
#include "game/platform/services/notification_sender_manager.h"
#include "platform_fixture.h"
#include "test_jvm.h"

namespace Morvane {
namespace {

const std::string kService = "com.morvane.ads_api.NotificationService.";
const std::string kReset =
    kService + "CancelAllNotifications()\n" + kService +
    "RegisterNotificationChannel(\"channel_id\", \"Default Channel\", \"Generic notifications\", "
    "4, true, true, false, false, 1)";

std::string Scheduled(int id, const std::string& title, const std::string& text, const std::string& at) {
    return kService + "SendNotification(\"channel_id\", " + std::to_string(id) + ", \"" + title + "\", \"" +
           text + "\", null, null, \"" + at + "\")";
}

class NotificationTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        ASSERT_NE(marrow::testing::TestJvm(), nullptr);
        marrow::testing::ResetTestHost();
    }

    // The app loses focus for a frame and regains it, on the given day at 09:00.
    void RegainFocusOn(int day) {
        game->clock.epochStart = marrow::DateTime{2021, 3, day, 9, 0, 0}.SecondsSinceEpoch() -
                                 static_cast<std::int64_t>(game->clock.seconds);
        game->engine->input().focused = false;
        game->Frame();
        game->engine->input().focused = true;
        game->Frame();
    }
};

TEST_F(NotificationTest, TheDaysTwoRemindersAreNumberedAndRescheduledOnFocus) {
    StartGame({2021, 3, 3, 10, 0, 0});
    game->Frame();
    NotificationSenderManager::Init();
    ASSERT_EQ(AndroidNotificationSender::_notificationInfos.size(), 2u);
    const NotificationInfo noon = AndroidNotificationSender::_notificationInfos[0];
    const NotificationInfo evening = AndroidNotificationSender::_notificationInfos[1];
    EXPECT_EQ(noon.hour, 12);
    EXPECT_EQ(evening.hour, 19);
    for (const NotificationInfo* info : {&noon, &evening}) {
        const auto at = std::find(NotificationSenderManager::titles.begin(),
                                  NotificationSenderManager::titles.end(), info->title);
        ASSERT_NE(at, NotificationSenderManager::titles.end());
        EXPECT_EQ(info->text, NotificationSenderManager::descs[static_cast<std::size_t>(
                                  at - NotificationSenderManager::titles.begin())]);
    }
    EXPECT_EQ(marrow::testing::TakeHostCalls(),
              kReset + "\n" + Scheduled(1, noon.title, noon.text, "2021-03-03T12:00:00") + "\n" +
                  Scheduled(2, evening.title, evening.text, "2021-03-03T19:00:00"));
    EXPECT_NE(marrow::Engine::Current().FindObject("NotificationBehaviour"), nullptr);

    // The next day both are cancelled and scheduled again as 1 and 2, from the new day.
    RegainFocusOn(4);
    EXPECT_EQ(marrow::testing::TakeHostCalls(),
              kReset + "\n" + Scheduled(1, noon.title, noon.text, "2021-03-04T12:00:00") + "\n" +
                  Scheduled(2, evening.title, evening.text, "2021-03-04T19:00:00"));

    // A second sender Init does nothing; a second manager Init adds two more.
    AndroidNotificationSender::Init();
    EXPECT_EQ(marrow::testing::TakeHostCalls(), "");
    NotificationSenderManager::Init();
    EXPECT_EQ(AndroidNotificationSender::_notificationInfos.size(), 4u);
    EXPECT_EQ(AndroidNotificationSender::_notificationId, 5);
}

TEST_F(NotificationTest, AReminderForTomorrowMovesOnEachDayFocusReturns) {
    StartGame({2021, 3, 3, 20, 0, 0});
    game->Frame();
    NotificationSenderManager::SendNotificationAtHour("t", "x", 19);  // 19:00 has passed: tomorrow
    EXPECT_EQ(marrow::testing::TakeHostCalls(),
              kReset + "\n" + Scheduled(1, "t", "x", "2021-03-04T19:00:00"));
    RegainFocusOn(4);
    EXPECT_EQ(marrow::testing::TakeHostCalls(),
              kReset + "\n" + Scheduled(1, "t", "x", "2021-03-05T19:00:00"));
    // Month ends roll over.
    AndroidNotificationSender::SendNotification("m", "y", 30, 8, 15, 30, "", "");
    EXPECT_EQ(marrow::testing::TakeHostCalls(), Scheduled(2, "m", "y", "2021-04-03T08:15:30"));
}

TEST_F(NotificationTest, AReminderWhoseHourHasPassedIsForTomorrow) {
    struct Case {
        marrow::DateTime now;
        int hour;
        int delay;
    };
    const Case cases[] = {
        {{2021, 3, 3, 11, 59, 59}, 12, 0}, {{2021, 3, 3, 12, 0, 0}, 12, 1},   {{2021, 3, 3, 12, 0, 1}, 12, 1},
        {{2021, 3, 3, 0, 0, 0}, 12, 0},    {{2021, 12, 31, 23, 0, 0}, 19, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.hour * 10000 + c.now.minute * 100 + c.now.second);
        EXPECT_EQ(NotificationSenderManager::DayDelay(c.now, c.hour), c.delay);
    }
}

TEST_F(NotificationTest, FocusWithNothingRememberedSchedulesNothing) {
    StartGame();
    AndroidNotificationSender::Init();
    marrow::testing::TakeHostCalls();
    RegainFocusOn(5);
    EXPECT_EQ(marrow::testing::TakeHostCalls(), "");
}

}  // namespace
}  // namespace Morvane
