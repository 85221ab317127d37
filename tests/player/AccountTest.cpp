/*
 * Plays the start of the game against a backend that fails on request, then reads the requests,
 * the log and the telemetry files to see what happened. Login comes first: profile data and the
 * clock throw until they are ready. Restart keeps the data folder, so a second start shows what
 * was remembered. The analytics tests turn game objects into events and look for the expected
 * fields in the lines written.
 */
#include "platform/backend/BackendClient.h"
#include "platform/device/DeviceId.h"
#include "platform/device/Preferences.h"
#include "player/PlayerTest.h"
#include "player/interfaces/AnalyticsSender.h"
#include "player/interfaces/IAppsFlyerAnalytics.h"
#include "player/interfaces/IDebugMode.h"
#include "player/interfaces/ITitleData.h"
#include "player/interfaces/IUnbiasedTime.h"

namespace dishwave::test {
namespace {

using namespace player;
using namespace testing;

using AccountTest = PlayerTest;
using AnalyticsTest = PlayerTest;

TEST_F(AccountTest, LoginWaitsForConsentThenRetriesAndKeepsTheDeviceIdSecret) {
    log.Expect("Login error: The backend is busy.");
    log.Expect("Will retry auth in * seconds");
    screen.hasConsented = false;
    Line().Inject("LoginWithCustomID", BackendFault::Fail, 3);
    int failures = 0;
    const auto counting = Profile().OnAuthFailed().Subscribe([&] { ++failures; });
    const auto first = Profile().Initialize();
    // Both calls must share one login: with three failures injected, the four requests are those
    // three and the success, where two logins would send more.
    const auto second = Profile().Initialize();
    Pass(3s);
    EXPECT_THAT(Requests("LoginWithCustomID"), IsEmpty());
    EXPECT_THROW((void)Profile().GetGenericData(), std::logic_error);

    screen.hasConsented = true;
    Pass(5s);
    EXPECT_FALSE(first.IsDone());
    Finish(second);
    EXPECT_EQ(failures, 3);
    EXPECT_THAT(Requests("LoginWithCustomID"), SizeIs(4));
    EXPECT_TRUE(log.Has("Login success!"));
    EXPECT_FALSE(log.Has(Get<DeviceId>().Value()));

    const std::string attribution = Read("telemetry/attribution.jsonl");
    EXPECT_THAT(attribution, HasSubstr("af_complete_registration"));
    Restart();
    // The file is appended to across starts, so cutting off its earlier length leaves what the
    // second start wrote. Registration is reported once.
    EXPECT_THAT(Read("telemetry/attribution.jsonl").substr(attribution.size()), Not(HasSubstr("registration")));
}

TEST_F(AccountTest, TheLinkChoosesTheTitleOnlyWithLettersAndDigits) {
    log.Expect("The link's environment is ignored: it may hold only letters and digits.");
    // The first of two equal keys wins, so ABC beats XYZ. A part without an equals sign (flag) or
    // with two (a=b=c) is left out.
    Restart("dishwave://debugTools?environment=ABC&debug_panel=1&environment=XYZ&flag&a=b=c");
    EXPECT_EQ(Get<IDebugMode>().GetDebugModeArguments(), (TextMap{{"environment", "ABC"}, {"debug_panel", "1"}}));
    EXPECT_EQ(Get<BackendClient>().TitleId(), "ABC");

    // One character outside letters and digits drops the whole value, and the usual title stays.
    Restart("dishwave://debugTools?environment=evil.example/");
    EXPECT_EQ(Get<BackendClient>().TitleId(), "DISHWAVE");
}

TEST_F(AccountTest, TheLinkForgesNoLinesOfTheLog) {
    Restart("dishwave://debugTools?a=1\n[E] injected\r\x1b[0m\\");
    (void)Get<IDebugMode>().GetDebugModeArguments();
    // Control characters are logged as visible escapes, and a backslash is doubled so that it
    // cannot be taken for the start of one.
    EXPECT_TRUE(log.Has(R"(Start deep link: dishwave://debugTools?a=1\n[E] injected\r\x1b[0m\\)"));
    EXPECT_FALSE(log.Has("\n[E] injected"));
}

TEST_F(AccountTest, TheTesterMarkTravelsWithTheAccountAndSilencesAttribution) {
    Load();
    EXPECT_FALSE(Profile().IsTestUser());
    Restart("dishwave://debugTools");
    Pass(2s);

    // With the local preferences gone, only the account can bring the mark back; the wait before
    // this gives it time to reach the backend.
    Get<Preferences>().DeleteAll();
    Restart();
    EXPECT_TRUE(Profile().IsTestUser());
    EXPECT_EQ(Get<Preferences>().GetInt("WasStartedFromDebugLink"), 1);
    Get<IAppsFlyerAnalytics>().SendEvent("late_event");
    EXPECT_THAT(Read("telemetry/attribution.jsonl"), Not(HasSubstr("late_event")));
    EXPECT_THAT(Read("telemetry/analytics.jsonl"), ContainsRegex("EndSession.*\n.*0de7"));
}

TEST_F(AccountTest, TheClockIsTheBackendsAndTitleDataIsAskedForUntilItComes) {
    log.Expect("Error while time syncing... Will retry in 1 second");
    log.Expect("Error when trying to get title data for keys minimumClientVersion,unknown. Retrying...");
    const auto answering = Line().Answering.Subscribe([](const BackendRequest& request, HttpResponse& response) {
        if (request.Operation() == "GetTime" && response.IsSuccess()) {
            response.body = R"({"code":200,"status":"OK","data":{"Time":"2031-05-05T00:00:00Z"}})";
        }
    });
    Line().Inject("GetTime", BackendFault::Fail, 2);
    Line().Inject("GetTitleData", BackendFault::Fail, 3);
    const auto& time = Get<IUnbiasedTime>();
    const auto titleData = Get<ITitleData>().GetTitleData({"minimumClientVersion", "unknown"});
    EXPECT_THROW((void)time.Now(), std::logic_error);

    Finish(Profile().Initialize());
    Await([&] { return time.Inited(); });
    // Await stops in the frame where the clock is set, so exactly ten seconds are added to the
    // backend's time.
    loop->Tick(10s);
    EXPECT_EQ(time.Now(), std::chrono::sys_days(std::chrono::year(2031) / 5 / 5) + 10s);
    EXPECT_THAT(Finish(titleData), ElementsAre(Key("minimumClientVersion")));
}

TEST_F(AnalyticsTest, EventsAreBuiltFromTheGamesObjects) {
    using catalogue::LimitType;
    auto& analytics = Get<IAnalytics>();
    // The order becomes "level" (22) and the id "level in world". Of two limits of the same type
    // the first counts, so "limit time" is 60, not 90.
    const catalogue::Level level{
        .id = "2", .order = 22, .limits = {{LimitType::TimeSecondsLimit, 60}, {LimitType::TimeSecondsLimit, 90}}};
    AnalyticsSender::SendLevelStartedAnalyticsEvent(analytics, 3, level, {.id = "world/italy", .order = 2},
                                                    {catalogue::KnownItems::BoosterFailShield});
    AnalyticsSender::SendItemUpgradedAnalyticsEvent(analytics, {4, 2, "world/italy", "world/italy/oven", 1, false});
    AnalyticsSender::SendPlayPressAnalyticsEvent(analytics);
    Get<IAppsFlyerAnalytics>().PurchaseStatusEvent({"pack", "EUR", 4.99}, AppsFlyerPurchaseStatus::Completed, "offer");

    EXPECT_THAT(Read("telemetry/analytics.jsonl"),
                AllOf(HasSubstr(R"("attempt":3,"level":22,"level in world":"2","world order":2)"),
                      HasSubstr(R"("is booster x2":false,"is booster shield":true)"),
                      HasSubstr(R"("goal dishes count":0,"limit time":60,"is limit perfect dishes":false)"),
                      HasSubstr(R"("currency HA":-4)"), HasSubstr(R"("item id":"italyoven")"),
                      Not(HasSubstr("PlayPress"))));
    EXPECT_THAT(Read("telemetry/attribution.jsonl"),
                HasSubstr(R"("af_purchase","parameters":{"af_revenue":"4.99","af_price":"4.99","af_currency":"EUR")"));
}

TEST(AnalyticsNumbers, AreRoundedAsTheyReadInDecimal) {
    using namespace AnalyticsSender;
    EXPECT_EQ(RoundTo00(1.005F), 1.0);
    // The float lies just below its decimal reading, at about 1.01499999, and would round down to
    // 1.01. Read as 1.015 it is a tie, which goes to the even digit: 1.02, just as 1.005 goes to
    // 1.00.
    EXPECT_EQ(RoundTo00(1.015F), 1.02);
    // Shortest, longest, mean and median: 2.0 / 4 = 0.5, and the middle two of 0.2, 0.4, 0.5, 0.9
    // give 0.45.
    EXPECT_EQ(CalculateSwipeTimes({0.5F, 0.2F, 0.9F, 0.4F}), (SwipeTimes{0.2, 0.9, 0.5, 0.45}));
    EXPECT_EQ(CalculateSwipeTimes({0.3F}), (SwipeTimes{0.3, 0.3, 0.3, 0.3}));
    EXPECT_EQ(CalculateSwipeTimes({}), SwipeTimes{});
}

} // namespace
} // namespace dishwave::test
