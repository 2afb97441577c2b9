/*
 * Checks which gun the actor holds and why: the skin chosen in the level's catalog, a first weapon
 * set remotely, the developer tool, or a gun lent for a video. Tests change the skin state or the
 * remote values, then load a level or run a few frames so the gun can be created, and compare the
 * held gun's id. The rent fixture adds the rent settings and waits for a video to be available.
 * Remote values have to be set before the level load that should follow them.
 */
#include "engine/render/graphics.h"
#include "engine/system/preferences.h"
#include "engine/ui/inspector.h"
#include "game/flow/game_controller.h"
#include "game/levels/level_config.h"
#include "game/loading/levels_controller.h"
#include "game/record/game_prefs_controller.h"
#include "meta/skins/catalog.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/weapon_skin.h"
#include "player/actor/actor_test.h"
#include "player/actor/arms.h"
#include "player/loadout/player_guns_controller.h"
#include "player/loadout/player_guns_skins_dev_tool.h"
#include "player/rent/guns_rent_controller.h"
#include "player/rent/weapons_rent_data_storage.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/weapon.h"
#include "services/advertising/advertisement.h"
#include "services/remote_configs/remote_config_storage_manager.h"

namespace player {
namespace {

using enum EWeaponId;

class LoadoutTest : public ActorTest {
protected:
    static EWeaponId Held() { return Player().Gun()->Config().GunId(); }

    meta::WeaponSkin& SkinOf(EWeaponId id) {
        // Skin ids are the names of the enum's values, so AKM finds the skin "AKM".
        return *Resolve<meta::SkinSystem>().GetSkinById(EnumName(id)).As<meta::WeaponSkin>();
    }

    void Select(EWeaponId id) {
        // Made available before it becomes current, so the choice is of a gun the player has. The
        // frames afterwards leave time for the model to load.
        Resolve<meta::SkinState>().SetAvailable(SkinOf(id), true);
        Resolve<meta::SkinState>().SetCurrent(SkinOf(id));
        RunFrames(2);
    }

    static void SetRemote(std::string_view consumer, const services::RemoteTexts& values) {
        auto& manager = GameProbe::SceneContainer()->Resolve<services::RemoteConfigStorageManager>(consumer);
        // The same values go into every storage state, so the result does not depend on which one
        // the manager is in.
        for (const auto& state : ENUMERATORS<services::EStoragesState>) manager.SetStateValues(state.value, values);
    }
};

TEST_F(LoadoutTest, TheGunFollowsTheLevelsCatalogAndNoOtherWithOnePairOfArms) {
    Select(RECURVEBOW);
    EXPECT_EQ(Held(), RECURVEBOW);
    EXPECT_EQ(Player().GetComponentsInChildren<ArmsView>().size(), 1u);
    EXPECT_EQ(Player().GetComponentsInChildren<Weapon>().size(), 1u);
    Select(M1A);
    // The M1A belongs to the sniper catalog, so choosing it changes nothing in this level. It is
    // taken up once a sniper level loads.
    EXPECT_EQ(Held(), RECURVEBOW);
    LoadLevel(R"("_levelType": "Sniper")");
    EXPECT_EQ(Held(), M1A);
}

TEST_F(LoadoutTest, ASlowLoadNeverReplacesTheGunChosenAfterIt) {
    const EWeaponId first = Held();
    OfActor<PlayerGunsController>().LoadAndCreateGun(SkinOf(AKM));
    EXPECT_TRUE(Player().IsGunComing());
    // Choosing the held gun again has to call off the load of the AKM, or that would replace it
    // some frames later.
    OfActor<PlayerGunsController>().LoadAndCreateGun(SkinOf(first));
    EXPECT_FALSE(Player().IsGunComing());
    RunFrames(3);
    EXPECT_EQ(Held(), first);
    EXPECT_EQ(Resolve<game::GamePrefsController>().LastLevel().GunId, first);
    // The abandoned model must not stay loaded.
    EXPECT_EQ(Assets::LoadCount(Assets::Load<GameObject>(SkinOf(AKM).SkinRef().name)), 0);
}

TEST_F(LoadoutTest, ASkinWhoseTemplateIsNoWeaponLeavesTheHeldGun) {
    const Ref<Weapon> held = Player().Gun();
    // The skin is a proper one, but its template is an interface object with no weapon on it, so
    // the failure shows only once the load is done.
    Content::Define("configs/fixtures/skin.json",
                    R"({"$type": "WeaponSkin", "_gunId": "AKM", "_skinRef": "ui/upgrades/star"})");
    OfActor<PlayerGunsController>().LoadAndCreateGun(Assets::Load<meta::WeaponSkin>("configs/fixtures/skin"));
    EXPECT_TRUE(Player().IsGunComing());
    RunFrames(3);
    EXPECT_EQ(Player().Gun(), held);
    EXPECT_FALSE(Player().IsGunComing()) << "a run can still start with the held one";
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LoadoutTest, TheRemoteFirstWeaponIsGivenOnceAndOnlyInPlaceOfTheDefault) {
    constexpr const char* KEY = "weapons_init_first_skin_Weapons";
    const EWeaponId starter = Held();
    // The key records that the first weapon has been dealt with. Deleting it makes the player
    // count as new again.
    Preferences::DeleteKey(KEY);
    SetRemote("weapons", {{"weapons_first", "AKM"}});
    LoadLevel();
    EXPECT_EQ(Held(), AKM);
    EXPECT_TRUE(Resolve<meta::SkinState>().IsAvailable("AKM"));

    // The key has been written by now, so going back to the starter is respected and the AKM is
    // not handed out a second time.
    Select(starter);
    LoadLevel();
    EXPECT_EQ(Held(), starter);

    Preferences::DeleteKey(KEY);
    // The key is gone again, but the MP5 is not the default gun, so the remote one must not
    // replace it. The key is still written, with the starter's name.
    Select(MP5);
    LoadLevel();
    EXPECT_EQ(Held(), MP5);
    EXPECT_EQ(Preferences::GetString(KEY), EnumName(starter));
}

TEST_F(LoadoutTest, TheDeveloperToolWrapsRoundTheCatalog) {
    auto& skins = Resolve<meta::SkinSystem>();
    PlayerGunsSkinsDevTool tool(skins, Resolve<game::LevelsController>(), Resolve<meta::SkinState>(), nullptr);
    const meta::Catalog& catalog = *skins.GetCatalogFromId("Weapons");
    // One step back from the first skin lands on the last, and one step forward from there returns
    // to the first.
    tool.SwitchGun(-1);
    EXPECT_EQ(catalog.Current(), catalog.Skins().back());
    tool.SwitchGun(1);
    EXPECT_EQ(catalog.Current(), catalog.Skins().front());
}

class RentTest : public LoadoutTest {
protected:
    void SetUp() override {
        LoadoutTest::SetUp();
        SetRemote("weapons_rent", {{"weapons_rent_is_enabled", "true"},
                                   {"weapons_rent_start_show_after_level", "1"},
                                   {"weapons_rent_show_every_n_level", "2"}});
        LoadLevel();
        // With a video ready, a later refusal comes from the level rules or the player's guns and
        // not from a missing video.
        ASSERT_TRUE(RunUntil([this] { return Resolve<services::Advertisement>().IsRewardedAvailable(); }, 30));
    }

    bool CanRent(int levelNumber) {
        return Resolve<GunsRentController>().CanRentGun(levelNumber,
                                                        *Resolve<game::LevelsController>().CurrentLevelConfig());
    }
};

TEST_F(RentTest, TwoLevelsPassBetweenOffersAndEarlyOnesDoNotCount) {
    EXPECT_TRUE(CanRent(1));
    // Asking counts as an attempt, so the order of these calls matters. Offers start at level 1
    // and two levels must pass: 0 is too early and does not count, 2 and 3 are used up, and 4 is
    // offered. Nothing resets the count after that, so 5 is offered too.
    WeaponsRentDataStorage::ResetAttemptsToRequestRent();
    EXPECT_FALSE(CanRent(0));
    EXPECT_FALSE(CanRent(2));
    EXPECT_FALSE(CanRent(3));
    EXPECT_TRUE(CanRent(4));
    EXPECT_TRUE(CanRent(5));
}

TEST_F(RentTest, NothingIsOfferedInOnboardingOrToAPlayerWhoOwnsEverything) {
    LoadLevel(R"("_isOnboarding": true)");
    EXPECT_FALSE(CanRent(1));
    // Leaves onboarding again, so that the second refusal can only come from owning everything.
    LoadLevel();
    PlayerGunsSkinsDevTool(Resolve<meta::SkinSystem>(), Resolve<game::LevelsController>(), Resolve<meta::SkinState>(),
                           nullptr)
        .UnlockAll();
    EXPECT_FALSE(CanRent(1));
}

TEST_F(RentTest, AWatchedVideoLendsALockedGunForOneLevel) {
    // The driver has taken in the level, as behind a loading screen.
    Graphics::Draw();
    Graphics::BeginWarmUp();
    while (!Graphics::WarmUp(100)) continue;
    const EWeaponId own = Held();
    // Stays empty if the run never becomes active, and the comparison below then fails.
    std::optional<EWeaponId> heldAtStart;
    Resolve<game::GameController>().GameActiveChanged.Add(this, [&](bool isActive) {
        if (isActive) heldAtStart = Held();
    });
    Tap("Start");
    RunSeconds(1);
    EXPECT_FALSE(GameProbe::IsRunActive());
    Tap("Video");
    ASSERT_TRUE(RunUntil([] { return Inspector::FindVisible("Continue"); }, 40));
    RunSeconds(1);
    Tap("Continue");
    StartRun();
    // The rented gun's model is no first draw of the fight.
    DrawStatistics fight;
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames();
        fight += Graphics::Draw();
    }
    EXPECT_EQ(heldAtStart, Held()) << "the run starts with the rented gun";
    // Ten frames of the fight are drawn without uploading a mesh, so the rented model must have
    // reached the driver before the run.
    EXPECT_EQ(fight.meshUploads, 0);
    EXPECT_NE(Held(), own);
    // The gun is only lent: it never becomes available to the player, and the next level load
    // brings back the player's own.
    EXPECT_FALSE(Resolve<meta::SkinState>().IsAvailable(SkinOf(Held())));

    LoadLevel();
    EXPECT_EQ(Held(), own);
}

} // namespace
} // namespace player
