#include <set>

#include "engine/core/format.h"
#include "engine/ui/inspector.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/weapon_skin.h"
#include "meta/store/store.h"
#include "platform/stand_ins/service_journal.h"
#include "platform/stand_ins/stand_in_settings.h"
#include "player/weapons/weapon_id.h"
#include "support/game/game_test.h"

using namespace testing;
using platform::EAnswer;

using PlaythroughTest = GameTest;

TEST_F(PlaythroughTest, AFirstLevelReachesTheServicesThatWantEachEvent) {
    // A set of "service name" pairs, so repeated events and their order do not matter.
    std::set<std::string> heard;
    platform::ServiceJournal::Recorded().Add(this, [&](const Json& line) {
        heard.insert(line.Find("service")->AsString() + " " + line.Find("name")->AsString());
    });
    LaunchToMenu();
    StartRun();
    ASSERT_TRUE(PlayUntil([&] { return heard.contains("AppMetrica level_finish"); }));
    GoToMenu();

    EXPECT_THAT(heard,
                IsSupersetOf({"Firebase optimization", "DevToDev ab_group", "DevToDev ui_flow", "Firebase level_start",
                              "AppMetrica checkpoint_change", "DevToDev level_progression", "Firebase currency_earn"}));
    // The other side of the routing: these two events exist, but must not reach these services.
    EXPECT_THAT(heard, Each(Not(AnyOf("DevToDev checkpoint_change", "Firebase level_progression"))));
}

TEST_F(PlaythroughTest, TheMenuIsReachedWhenEveryServiceFailsOrStaysSilent) {
    for (const EAnswer answer : {EAnswer::Fails, EAnswer::Never}) {
        Restart();
        // Changed after the restart and before the launch, so that the services misbehave from
        // their first call.
        platform::StandInSettings& settings = platform::StandInSettings::Get();
        for (platform::ServiceBehaviour* service : std::initializer_list<platform::ServiceBehaviour*>{
                 &settings.remoteConfig, &settings.appMetrica, &settings.appsFlyer, &settings.devToDev,
                 &settings.facebook, &settings.firebase, &settings.ads, &settings.billing}) {
            service->answer = answer;
        }
        LaunchToMenu();
        EXPECT_TRUE(Inspector::FindVisible("Start"));
        // Failing services are expected to log errors, so these are taken before the next pass.
        TakeErrors();
    }
}

TEST_F(PlaythroughTest, OnlyALockedGunIsPreviewedInTheStore) {
    std::vector<std::string> previews;
    platform::ServiceJournal::Recorded().Add(this, [&](const Json& line) {
        if (line.Find("service")->AsString() == "AppMetrica" && line.Find("name")->AsString() == "item_preview")
            previews.push_back(line.Find("parameters")->Dump());
    });
    LaunchToMenu();
    const auto& skins = Resolve<meta::SkinSystem>();
    // Picked before anything is selected, so that the selection below cannot change which skin
    // comes first.
    const engine::Ref<meta::ISkin> locked = skins.GetSkins(meta::EAvailability::NotAvailable).front();
    // An available skin comes first and must leave no trace: the single preview expected below is
    // the locked one's.
    Resolve<meta::Store>().SelectSkin(skins.GetSkins(meta::EAvailability::Available).front());
    Resolve<meta::Store>().SelectSkin(locked);
    // Heard at the frame's end, once what the store changed is staged.
    RunFrames();

    const auto& gun = dynamic_cast<const meta::WeaponSkin&>(*locked);
    EXPECT_THAT(previews, ElementsAre(HasSubstr(fmt::format(R"("id":"{}","type":"weapon","placement":"store_view")",
                                                            ToLower(EnumName(gun.GunId()))))));
}
