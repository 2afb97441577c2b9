/*
 * Checks when the game may ask for a rating and what a chosen number of stars leads to. Install
 * launches the game and builds the feature from a template, with asking again after an update
 * switched on.
 */
#include "services/rate_us/rate_us.h"

#include "engine/core/date_time.h"
#include "engine/ui/views/views.h"
#include "services/rate_us/rate_us_data.h"
#include "support/game/services_test.h"

using namespace services;
using namespace testing;

class RateUsTest : public ServicesTest {
protected:
    RateUs& Install() {
        Launch();
        GameObject& original = DefineTemplate("test/rate_us", R"({"extends": "ui/kit/canvas", "ObjectContext": {},
            "RateUsComponentInstaller": {"_viewTemplate": "ui/services/rate_us_view",
                "_config": {"extends": "configs/services/rate_us", "_showAgainAfterApplicationUpdate": true}}})");
        GameObject& object = ProjectContext::Instance().GetContainer().Instantiate(original);
        Wait(0.1f);
        return object.GetComponent<ObjectContext>()->GetContainer().Resolve<RateUs>();
    }
};

TEST_F(RateUsTest, RequestsKeepTheirDistanceInLevelsAndTime) {
    Calendar::Set(DateTime(2025, 3, 1));
    RateUs& rateUs = Install();
    EXPECT_FALSE(rateUs.TryRequest(4, "menu_view"));
    EXPECT_TRUE(rateUs.TryRequest(5, "menu_view"));
    // Ten levels after the accepted request, but no time has passed.
    EXPECT_FALSE(rateUs.TryRequest(15, "menu_view"));
    Calendar::Advance(TimeSpan::FromHours(48));
    // Now 48 hours have passed, but level 14 is only nine levels after 5.
    EXPECT_FALSE(rateUs.TryRequest(14, "menu_view"));

    rateUs.Rate(2, "menu_view");
    EXPECT_THAT(Calls("Network", "OpenUrl"), IsEmpty());
    // Level and time would both allow it, but this version is already rated. Storing another
    // version as the rated one lifts that.
    EXPECT_FALSE(rateUs.TryRequest(15, "menu_view"));
    RateUsData().SetRatedVersion("0.10.2");
    EXPECT_TRUE(rateUs.TryRequest(15, "menu_view"));
}

TEST_F(RateUsTest, ThePopupRatesOnlyOnceAStarIsChosen) {
    RateUs& rateUs = Install();
    std::vector<int> ratings;
    rateUs.Rated.Add(this, [&](const std::string&, int stars) { ratings.push_back(stars); });
    Views::Show("Common/RateUs");
    Tap("Rate");
    EXPECT_THAT(ratings, IsEmpty());

    Tap("Star4");
    Tap("Rate");
    EXPECT_THAT(ratings, ElementsAre(4));
    // Four stars open the store page, while two stars above opened none.
    EXPECT_THAT(Calls("Network", "OpenUrl"), SizeIs(1));
}
