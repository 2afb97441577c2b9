#include <fstream>

#include "engine/system/preferences.h"
#include "platform/network/network.h"
#include "platform/stand_ins/service_journal.h"
#include "services/consent/consent_provider.h"
#include "services/consent/unicode_to_kruti.h"
#include "services/consent/user_consent_localization.h"
#include "services/remote_configs/remote_configs_extensions.h"
#include "services/remote_configs/remote_configs_provider.h"
#include "services/sdk/dev2dev_initializer.h"
#include "services/sdk/firebase_initializer.h"
#include "support/game/services_test.h"

using namespace services;
using namespace testing;

class StartUpTest : public ServicesTest {
protected:
    bool IsReady() { return Resolve<IRemoteConfigsProvider>().IsReadyToUse(); }
    EStoragesState State() { return Resolve<RemoteConfigsStateProvider>().CurrentState(); }
    // Passes -1, which none of the tests expects: they look for 0.5 or 180.
    float Cooldown() {
        return RemoteConfigsExtensions::GetFloat(Resolve<RemoteConfigStorageManager>("ads"), COOLDOWN, -1);
    }

    static constexpr const char* COOLDOWN = "ads_cooldown_after_showing_any_ad";
};

TEST_F(StartUpTest, NoAnalyticsServiceStartsBeforeThePlayerHasConsented) {
    const auto& consent = Resolve<IConsentProvider>();
    // Ten seconds go by with no button tapped, so time alone must not pass for an answer.
    Wait(10);
    EXPECT_TRUE(consent.IsNecessaryToWait());
    EXPECT_FALSE(IsReady());
    for (const ISdkInitializer* sdk : ProjectContext::Instance().GetContainer().ResolveAll<ISdkInitializer>()) {
        EXPECT_FALSE(sdk->IsInitialized());
    }

    Launch();
    EXPECT_TRUE(consent.HasUserConsent());
    EXPECT_EQ(State(), EStoragesState::Remote);
    const auto sdks = ProjectContext::Instance().GetContainer().ResolveAll<ISdkInitializer>();
    // The loop below would also pass over an empty list, so the count is checked first.
    EXPECT_THAT(sdks, SizeIs(5));
    for (const ISdkInitializer* sdk : sdks) EXPECT_TRUE(sdk->IsInitializedSuccess());
}

TEST_F(StartUpTest, ARefusalHoldsOverLaunchesUntilThePlayerChangesIt) {
    // The first round begins with nothing decided and answers with Close; the second begins on the
    // folder which that refusal left behind.
    for (int launch = 0; launch < 2; ++launch) {
        Quit();
        Launch("Close");
        EXPECT_TRUE(IsReady());
        EXPECT_THAT(Calls("Firebase", "CheckAndFixDependencies"), IsEmpty());
        // Quit empties the journal, so only this launch's calls are seen. Each also accepts an
        // empty list: what is asked is that no call passed true, not that one was made.
        EXPECT_THAT(Calls("Ads", "SetHasUserConsent"), Each(R"({"consent":false})"));
    }
    // The change of mind has to take effect in the running application, as no restart comes
    // between the tap and the check.
    Resolve<IConsentProvider>().ShowConsentForExistsUser();
    Tap("Accept");
    Wait(1);
    EXPECT_TRUE(Resolve<FirebaseInitializer>().IsInitializedSuccess());
}

TEST_F(StartUpTest, ARefusalKnownAtInitialiseStartsNothing) {
    // Both values are set before Launch, which makes the project context, so the services find
    // them from the start.
    Preferences::SetInt("cons", -1);
    Settings().consent.required = false;
    Launch();
    Quit();
    // No frame has run since Quit, so the decision must be there as soon as the provider is
    // resolved. The checks below mean nothing without it, hence an assertion that ends the test.
    ASSERT_TRUE(Resolve<IConsentProvider>().HasUserConsentDecision());
    Wait(1);
    EXPECT_FALSE(Resolve<FirebaseInitializer>().IsInitialized());
    EXPECT_TRUE(IsReady());
}

TEST_F(StartUpTest, BecomesReadyOnCachedValuesWhateverFails) {
    for (const char* settings :
         {R"({"offline": true})", R"({"remoteConfig": {"answer": "Fails"}})",
          R"({"remoteConfig": {"answer": "Never"}})", R"({"remoteConfig": {"throttled": true}})",
          R"({"remoteConfig": {"activation": "Fails"}})", R"({"remoteConfig": {"activation": "Never"}})",
          R"({"remoteConfig": {"delay": 4}})", R"({"firebase": {"answer": "Fails"}})",
          R"({"firebase": {"answer": "Never"}})", R"({"consent": {"answer": "Fails"}})",
          R"({"consent": {"answer": "Never"}})", R"({"consent": {"formError": 1}})"}) {
        SCOPED_TRACE(settings);
        std::filesystem::remove(dataFolder / "consent.json");
        // Written before Quit so that the application it starts finds these settings. The
        // temporary stream closes at the end of the statement, which puts the text on disk in
        // time.
        std::ofstream(dataFolder / "services.json") << settings;
        Quit();
        Launch();
        Wait(5);
        EXPECT_TRUE(IsReady());
        EXPECT_EQ(State(), EStoragesState::Saved);
        // The provoked failures may log errors, and how many does not matter here; left in the
        // list they would fail the test at its end.
        TakeErrors();
    }
}

TEST_F(StartUpTest, RemoteValuesAreCachedAndADamagedCacheCountsAsAbsent) {
    Settings().remoteConfig.values[COOLDOWN] = "0.5";
    Launch();
    EXPECT_EQ(Cooldown(), 0.5f);

    // No Launch follows, so no frame runs and no remote answer is waited for: the 0.5 read next is
    // the cached one.
    Quit();
    EXPECT_EQ(Cooldown(), 0.5f);
    // This JSON breaks off inside an array. The next Quit carries it over to the new application,
    // which must give 180 without logging an error, since the test takes none.
    Preferences::SetString("rc_ads", "{\"_floatElements\": [7");
    Quit();
    EXPECT_EQ(Cooldown(), 180);
}

TEST_F(StartUpTest, AnUnreadableRemoteValueFallsBackOnTheDefaultRatherThanTheCache) {
    // Puts 5 in the cache first, so that the outcomes can be told apart after "1,5" arrives: 5
    // would be the cache, 1 the part before the comma, and 180 is the default.
    Settings().remoteConfig.values[COOLDOWN] = 5;
    Launch();
    Quit();
    Settings().remoteConfig.values[COOLDOWN] = "1,5";
    Launch();
    EXPECT_EQ(Cooldown(), 180);
}

TEST_F(StartUpTest, AnEmptyDevToDevIdLeavesTheStartUpUnfinished) {
    // Defined before Launch, because the edit lasts only until the application restarts and the
    // project context is made by Launch.
    Content::Define("configs/services/sdks.json", Replace(Content::Read("configs/services/sdks.json"),
                                                          R"("_androidAppId": "stand-in")", R"("_androidAppId": "")"));
    Launch();
    Wait(1);
    const Dev2DevInitializer& devToDev = Resolve<Dev2DevInitializer>();
    // Launch waits for the consent decision and not for the initializers, so it returns although
    // this one stays halfway.
    EXPECT_TRUE(devToDev.IsInitializing());
    EXPECT_FALSE(devToDev.IsInitialized());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("appId=[]")));
}

TEST_F(StartUpTest, OnlyHttpsAndStoreAddressesAreOpened) {
    platform::INetwork::Instance().OpenUrl("file:///etc/passwd");
    platform::INetwork::Instance().OpenUrl("https://holdout.example/terms");
    // One of the two addresses reaches the journal, and the other leaves one logged error instead.
    EXPECT_THAT(Calls("Network", "OpenUrl"), SizeIs(1));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(StartUpTest, TheJournalIsBounded) {
    // Writes at least 40 x 100,000 = 4,000,000 characters. The older file has to exist, as
    // file_size throws otherwise, and has to be over 80 percent full, so a file may not be set
    // aside long before its limit.
    for (int line = 0; line < 40; ++line)
        platform::ServiceJournal::Record("Test", "Fill", "", {{"text", std::string(100'000, 'x')}});
    EXPECT_LE(file_size(dataFolder / "services.jsonl"), platform::ServiceJournal::MAX_SIZE);
    EXPECT_LE(file_size(dataFolder / "services.previous.jsonl"), platform::ServiceJournal::MAX_SIZE);
    EXPECT_GT(file_size(dataFolder / "services.previous.jsonl"), platform::ServiceJournal::MAX_SIZE * 8 / 10);
}

TEST_F(StartUpTest, ThePopupFindsItsLanguageAndBreaksItsLines) {
    const auto& texts = Assets::Load<UserConsentLocalization>("configs/consent/UserConsentLocalization");
    // An unlisted region falls back on its language, "he" is found under the older code "iw", and
    // an unknown language gives English. The three lookups together log exactly one error.
    EXPECT_EQ(texts.Select("de-at").languageIso, "de-DE");
    EXPECT_EQ(texts.Select("he-il").languageIso, "iw-IL");
    EXPECT_EQ(texts.Select("xx-yy").languageIso, "en-US");
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    const UserConsentLanguage arabic{.languageIso = "ar",
                                     .GDPRDescription = "<companyname> نعم",
                                     .GDPRTermsButton = "seventeen letters",
                                     .GDPRPrivacyButton = "eighteen of letter"};
    // The name takes the place of the tag. With 5 characters it stays on the line; with 12 the
    // space after it becomes a line break. Likewise a button text of 17 characters stays whole,
    // and one of 18 breaks at its last space.
    EXPECT_EQ(arabic.Description("Short"), "Short نعم");
    EXPECT_EQ(arabic.Description("Twelve Chars"), "Twelve Chars\nنعم");
    EXPECT_EQ(arabic.TermsText(), "seventeen letters");
    EXPECT_EQ(arabic.PrivacyText(), "eighteen of\nletter");
    EXPECT_EQ(UnicodeToKruti::Convert("निजता शर्तें स्थिति"), "futrk 'krsaZ fLFkfr");
}
