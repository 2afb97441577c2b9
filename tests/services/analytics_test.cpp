#include "analytics/levels/level_event_data.h"
#include "engine/system/preferences.h"
#include "platform/stand_ins/service_journal.h"
#include "services/analytics/analytic.h"
#include "services/analytics/dev2dev/dev2dev_levels_analytics.h"
#include "services/analytics/revenue_event_data.h"
#include "support/game/services_test.h"

using namespace services;
using namespace testing;

namespace {

/// A record that writes the parameters it was given.
class Probe final : public IAnalyticsEventData {
public:
    explicit Probe(EventParameters parameters) : _parameters(std::move(parameters)) {}

    void GetData(EventParameters& data) const override {
        // Set replaces the value of a key that is already there, so when several records are
        // merged the last one wins.
        for (const auto& [key, value] : _parameters) data.Set(key, value);
    }

private:
    EventParameters _parameters;
};

// Includes services that do not implement TrackEvent, so that a test can see them warn instead of
// recording an event.
constexpr EAnalytic ALL = EAnalytic::APPSFLYER | EAnalytic::FACEBOOK | EAnalytic::APPMETRICA | EAnalytic::FIREBASE |
                          EAnalytic::GAMEANALYTICS | EAnalytic::DEV2DEV;

} // namespace

class AnalyticsTest : public ServicesTest {
protected:
    AnalyticsTest() {
        // Listening starts before any Launch, so warnings from start-up land in the same list. A
        // test that compares the whole list has to clear it just before the step it checks.
        Log::Listen(this, [this](ELogLevel level, std::string_view line) {
            if (level == ELogLevel::Warning) warnings.emplace_back(line);
        });
    }

    std::vector<std::string> Heard(std::string_view name) const {
        std::vector<std::string> services;
        // The result follows the order of this list and not the order of the calls, which lets the
        // tests compare it with ElementsAre.
        for (const char* service : {"AppMetrica", "AppsFlyer", "DevToDev", "Facebook", "Firebase"}) {
            if (!Calls(service, name).empty()) services.emplace_back(service);
        }
        return services;
    }

    std::vector<std::string> warnings;
};

TEST_F(AnalyticsTest, AnEventReachesTheServicesOfItsMaskWithItsRecordsMerged) {
    Launch();
    const Probe first({{"key", 1}, {"flag", true}, {"empty", ""}});
    const Probe second({{"key", 2}});
    // The null record is passed over, and the others merge in the order given: key is 1 after the
    // first and 2 after the second, while flag and empty survive from the first.
    Analytic::TrackEvent("probe", Analytic::ALL_EVENT_SERVICES, {&first, nullptr, &second});
    Analytic::TrackEvent("nowhere", EAnalytic::NONE, {&first});
    // Drops what the launch and the two events above have logged, so that the list checked below
    // belongs to the last event alone.
    warnings.clear();
    Analytic::TrackEvent("everywhere", ALL);

    EXPECT_THAT(Heard("probe"), ElementsAre("AppMetrica", "DevToDev", "Firebase"));
    // The same merged record reaches each service in its own form: AppMetrica gets it unchanged,
    // Firebase gets the flag as the text "True", and DevToDev loses the parameter whose text is
    // empty.
    EXPECT_THAT(Calls("AppMetrica", "probe"), ElementsAre(R"({"key":2,"flag":true,"empty":""})"));
    EXPECT_THAT(Calls("Firebase", "probe"), ElementsAre(R"({"key":2,"flag":"True","empty":""})"));
    EXPECT_THAT(Calls("DevToDev", "probe"), ElementsAre(R"({"key":2,"flag":true})"));
    EXPECT_THAT(Heard("nowhere"), IsEmpty());
    EXPECT_THAT(Heard("everywhere"), ElementsAre("AppMetrica", "DevToDev", "Firebase"));
    EXPECT_THAT(warnings, ElementsAre("AppsFlyerAnalyticsWrapper->TrackEvent: Not implemented",
                                      "FacebookAnalyticsWrapper->TrackEvent: Not implemented"));

    warnings.clear();
    // Firebase is in the mask but cannot flush, so it adds a warning while the other two each
    // record one call.
    Analytic::FlushBuffer(EAnalytic::APPMETRICA | EAnalytic::FIREBASE | EAnalytic::DEV2DEV);
    EXPECT_THAT(Calls("AppMetrica", "SendEventsBuffer"), SizeIs(1));
    EXPECT_THAT(Calls("DevToDev", "SendBufferedEvents"), SizeIs(1));
    EXPECT_THAT(warnings, ElementsAre("FirebaseAnalyticsWrapper->FlushBuffer: Not implemented"));
}

TEST_F(AnalyticsTest, FacebookHearsSmallAdRevenuesAsOnePurchaseOfTheirSum) {
    Launch();
    AdRevenueAnalyticsEventData revenue;
    revenue.revenue = platform::Decimal::FromDouble(0.00125);
    revenue.currency = "USD";
    // The amount has to print in full, neither rounded to cents nor written with an exponent.
    EXPECT_THAT(revenue.ToString(), HasSubstr("\tRevenue: 0.00125\n"));

    // Puts the stored count two short of the 30 at which a purchase is sent: the first revenue
    // makes it 29 and sends none, the second makes it 30 and sends one.
    Preferences::SetInt("facebook_ads_cumulative_amount", 28);
    Preferences::SetFloat("facebook_ads_cumulative_revenue", 0.5f);
    // What Facebook hears of the sums it changes leaves once they are staged, at the frame's end.
    Analytic::TrackAdvRevenue(revenue, EAnalytic::FACEBOOK);
    Wait(FRAME);
    EXPECT_EQ(Preferences::GetInt("facebook_ads_cumulative_amount"), 29);
    EXPECT_THAT(Calls("Facebook", "fb_mobile_purchase"), IsEmpty());

    Analytic::TrackAdvRevenue(revenue, EAnalytic::FACEBOOK);
    Wait(FRAME);
    // Each revenue is still reported on its own as ad_revenue_max; only the purchase waits for the
    // batch.
    EXPECT_THAT(Calls("Facebook", "ad_revenue_max"), SizeIs(2));
    EXPECT_THAT(Calls("Facebook", "fb_mobile_purchase"),
                ElementsAre(AllOf(HasSubstr(R"("fb_num_items":30)"), HasSubstr(R"("fb_content_type":"ad_revenue")"))));
    // Count and sum must both return to zero with the purchase, or the next batch would include
    // amounts already reported.
    EXPECT_EQ(Preferences::GetInt("facebook_ads_cumulative_amount"), 0);
    EXPECT_EQ(Preferences::GetFloat("facebook_ads_cumulative_revenue"), 0);
}

TEST_F(AnalyticsTest, DevToDevHearsALevelsProgressionWithItsWholeSpends) {
    Launch();
    const analytics::LevelCommonAnalyticsEventData level("raid", 12, "Level 12", 1);
    // Spends are cut to whole numbers and zero spends are left out: 10.7 Soft is reported as 10,
    // and Hard does not appear at all.
    const analytics::LevelResultAnalyticsEventData won("WIN", 40, 100, 0, {{"Soft", 10.7f}, {"Hard", 0}});
    const analytics::LevelResultAnalyticsEventData lost("lose", 5, 30, 0);
    Dev2DevLevelsAnalytics::TrackFinishProgressionEvent(level, won, analytics::LevelRewardsAnalyticsEventData());
    Dev2DevLevelsAnalytics::TrackFinishProgressionEvent(level, lost, analytics::LevelRewardsAnalyticsEventData());

    EXPECT_THAT(
        Calls("DevToDev", "FinishProgressionEvent"),
        ElementsAre(R"({"successful":true,"duration":40,"spent.Soft":10})", R"({"successful":false,"duration":5})"));
    // The result text is passed on in the spelling it was given, while the successful flag above
    // is worked out from it, with "WIN" in capitals counting as a win.
    EXPECT_THAT(Calls("DevToDev", "level_progression"),
                ElementsAre(AllOf(HasSubstr(R"("action":"WIN")"), HasSubstr(R"("progression":100)")),
                            AllOf(HasSubstr(R"("action":"lose")"), HasSubstr(R"("progression":30)"))));
}

TEST(ServiceJournal, WritesALineAsItsJsonReads) {
    const DateTime time(2030, 5, 6, 7, 8, 9, EDateKind::Utc);
    // Covers what a JSON writer can get wrong: characters with short escapes, other control
    // characters, DEL, text beyond ASCII, bytes that are not UTF-8, an empty key, and numbers of
    // several types and sizes. The spaces after the hex escapes end them, since such an escape
    // takes in every hex digit that follows.
    const EventParameters parameters{{"text", "quote \" slash \\ \b\f\n\r\t \x01 \x1f \x7f"},
                                     {"non-ascii", "é ü 日本"},
                                     {"broken", std::string("\xff\xfe")},
                                     {"whole", int64_t{-12}},
                                     {"flag", false},
                                     {"float", 0.1f},
                                     {"round", 2.0f},
                                     {"large", 1.5e15},
                                     {"tiny", 1e-5},
                                     {"", ""}};
    // The old content shows that WriteLine replaces the string it is given and does not append to
    // it.
    std::string line = "left over";
    platform::ServiceJournal::WriteLine(line, time, "Firebase", "LogEvent", "level \"start\"", parameters);
    // Builds the same line through Json, so any difference in escaping, number format or member
    // order between the two writers fails the comparison.
    const Json expected = Json::Members{{"time", time.ToString()},
                                        {"service", "Firebase"},
                                        {"call", "LogEvent"},
                                        {"name", "level \"start\""},
                                        {"parameters", parameters.AsJson()}};
    EXPECT_EQ(line, expected.Dump());
    // Reuses the longer line from above, and shows that an empty name and empty parameters are
    // still written as members.
    platform::ServiceJournal::WriteLine(line, time, "AppMetrica", "SendEventsBuffer", "", {});
    EXPECT_EQ(line, R"({"time":"2030-05-06 07:08:09","service":"AppMetrica","call":"SendEventsBuffer","name":"",)"
                    R"("parameters":{}})");
}
