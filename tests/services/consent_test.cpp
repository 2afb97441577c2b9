/*
 * Walks through the privacy screens, starts the game against a consent service that gives no
 * usable answer, and checks the conversion of Hindi text to Kruti codes. The conversion tests need
 * no game.
 */
#include "engine/ui/flow/back_key_catcher.h"
#include "engine/ui/flow/flow_controller.h"
#include "engine/ui/inspector.h"
#include "engine/ui/views/views.h"
#include "platform/stand_ins/stand_in_settings.h"
#include "services/consent/consent_provider.h"
#include "services/consent/unicode_to_kruti.h"
#include "support/game/game_test.h"

using namespace services;

class ConsentTest : public GameTest {
protected:
    std::string Node() { return Resolve<FlowController>().ActiveNode()->Name(); }
    void TapAndWait(std::string_view name) {
        Tap(name);
        // Gives the game time to change screens before the next tap or check.
        RunSeconds(0.6f);
    }
};

TEST_F(ConsentTest, ThePrivacyScreensOpenFromTheSettingsAndLeadBack) {
    LaunchToMenu();
    for (const char* button : {"Settings", "Legal", "YourData"}) TapAndWait(button);
    EXPECT_TRUE(Views::IsVisible("Common/GDPR"));

    TapAndWait("Accept");
    for (const char* node : {"Privacy", "Settings"}) {
        EXPECT_EQ(Node(), node);
        BackKeyCatcher::DispatchBackKey();
        RunSeconds(0.6f);
    }
    EXPECT_EQ(Node(), "Menu");
}

TEST_F(ConsentTest, TheMenuIsReachedWithoutConsentWhenTheConsentServiceIsOfNoUse) {
    for (const platform::EAnswer answer : {platform::EAnswer::Fails, platform::EAnswer::Never}) {
        Restart();
        // The answer must be set between Restart and the launch, because the launch is what asks
        // for consent.
        platform::StandInSettings::Get().consent.answer = answer;
        LaunchToMenu();
        EXPECT_TRUE(Inspector::FindVisible("Start"));
        EXPECT_FALSE(Resolve<IConsentProvider>().HasUserConsent());
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("CMP flow error!")));
    }
}

TEST(UnicodeToKrutiTest, PutsTheShortIBeforeItsConsonantsAndTheRephAfterItsSyllable) {
    // The short i is f in the result. It moves ahead of the r it is typed after, and in the next
    // word ahead of the whole cluster LFk.
    EXPECT_EQ(UnicodeToKruti::Convert("नीति"), "uhfr");
    EXPECT_EQ(UnicodeToKruti::Convert("स्थिति"), "fLFkfr");
    // The reph is typed before its consonant but comes out as the final Z, after the semicolon.
    EXPECT_EQ(UnicodeToKruti::Convert("कार्य"), "dk;Z");
}
