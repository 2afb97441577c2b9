/*
 * Checks how upgrade steps change a gun's config, how progress is saved and how steps are
 * numbered. The fixture defines a small gun, and LoadUpgrades builds the registry anew over it, so
 * progress carries over from one call to the next through Preferences. Tests seed or read the
 * saved index there.
 */
#include "engine/system/preferences.h"
#include "player/upgrades/guns_upgrades_controller.h"
#include "player/weapons/configs/guns_config.h"
#include "player/weapons/configs/weapon_config.h"
#include "support/engine_test.h"

namespace player {
namespace {

constexpr auto SAVED_INDEX = "WEAPON_UPGRADE_INDEX_AKM";

class GunUpgradesTest : public EngineTest {
protected:
    // Steps 0 and 1 form the first grade and step 2 is alone in the second; -1 stands for no step
    // bought.
    GunUpgradesTest() {
        Content::Define("configs/test_gun.json", R"({"extends": "configs/guns/akm",
            "_bulletConfig": {"_damage": 10}, "_magazineConfig": {"_magazineSize": 5},
            "_upgradesConfigs": {"_defaultUpgrade": -1, "_grades": [
                {"_configs": [{"_damage": 12}, {"_magazineSize": 8}]}, {"_configs": [{"_fireSpeedMult": 1.5}]}]}})");
        gun = Assets::Load<WeaponConfig>("configs/test_gun");
    }

    /// As after a launch.
    GunUpgradesController& LoadUpgrades() { return _registry.emplace(_guns, _data).GetUpgradeController(*gun); }

    Ref<WeaponConfig> gun;

private:
    GunsConfig _guns;
    GunsUpgradesData _data;
    std::optional<GunsUpgradesController> _registry;
};

TEST_F(GunUpgradesTest, StepsInheritWhatTheyLeaveOutAndAreSaved) {
    GunUpgradesController& upgrades = LoadUpgrades();
    EXPECT_EQ(gun->GetBulletConfig().Damage(), 10);
    while (upgrades.TryUpgrade("currency_soft", "store")) {
    }
    EXPECT_EQ(Preferences::GetInt(SAVED_INDEX), 2);

    EXPECT_TRUE(LoadUpgrades().IsFullUpgraded());
    // The last step names only the fire speed; the damage of step 0 and the magazine of step 1
    // must still hold.
    EXPECT_EQ(gun->GetBulletConfig().Damage(), 12);
    EXPECT_EQ(gun->MagazineConfig().MagazineSize(), 8);
    EXPECT_EQ(gun->ShootingConfig().FireSpeedMult(), 1.5f);
}

TEST_F(GunUpgradesTest, ASavedIndexThatNamesNoStepIsBroughtIntoRange) {
    // INT_MAX would overflow if anything were added to it before it is limited to the last step,
    // 2.
    for (const auto [saved, loaded] : {std::pair{99, 2}, {INT_MAX, 2}, {-7, -1}}) {
        Preferences::SetInt(SAVED_INDEX, saved);
        EXPECT_EQ(LoadUpgrades().CurrentUpgradeIndex(), loaded);
    }
}

TEST_F(GunUpgradesTest, StepsAreNumberedAcrossGrades) {
    const GunUpgradesController& upgrades = LoadUpgrades();
    EXPECT_EQ(upgrades.GetGradeIndex(-1), (GradePosition{0, -1}));
    // The first grade takes up indices 0 and 1, so 2 is position 0 of grade 1.
    EXPECT_EQ(upgrades.GetGradeIndex(2), (GradePosition{1, 0}));
    EXPECT_EQ(upgrades.GetGradeIndex(3), (GradePosition{-1, -1}));
    EXPECT_EQ(upgrades.GetUpgrade(3), nullptr);
}

TEST_F(GunUpgradesTest, AGunWithoutAConfigIsAnErrorNamedAfterIt) {
    EXPECT_THAT([] { GunsConfig().GetGunConfig(EWeaponId::MP5); },
                testing::ThrowsMessage<std::invalid_argument>("MP5"));
}

} // namespace
} // namespace player
