/*
 * Checks that a weapon icon shows only the latest requested sprite and gives back the loads of
 * requests that were replaced, reset or cut short by destruction.
 */
#include "foundation/views/ui_weapon_skin_icon.h"

#include "meta/skins/weapon_skin.h"
#include "support/engine_test.h"

class WeaponSkinIconTest : public EngineTest {
protected:
    static const meta::WeaponSkin& SkinWith(const std::string& icon) {
        // Doubled braces are literal ones to fmt::format; only the single pair takes the icon
        // name.
        Content::Define("configs/" + icon + ".json", fmt::format(R"({{"$type": "WeaponSkin", "_icon": "{}"}})", icon));
        return Assets::Load<meta::WeaponSkin>("configs/" + icon);
    }
};

TEST_F(WeaponSkinIconTest, OnlyTheLastRequestIsShownAndKept) {
    const auto icon =
        Spawn(R"({"Image": {}, "UIWeaponSkinIcon": {"_image": "."}})").GetComponent<foundation::UIWeaponSkinIcon>();
    const Sprite& gun = Assets::Load<Sprite>("icon_gun");
    const Sprite& bullet = Assets::Load<Sprite>("icon_bullet");
    // Both sprites were loaded once above, so this count serves as the baseline for either.
    const int idleLoads = Assets::LoadCount(gun);

    icon->LoadIcon(SkinWith("icon_gun"));
    icon->LoadIcon(SkinWith("icon_bullet"));
    RunFrames();
    EXPECT_EQ(icon->CurrentSprite(), &bullet);
    EXPECT_EQ(Assets::LoadCount(gun), idleLoads);

    icon->LoadIcon(SkinWith("icon_gun"));
    // No frame has run since the request, so the reset must also cancel the pending icon.
    icon->ResetIcon();
    RunFrames();
    EXPECT_FALSE(icon->CurrentSprite());

    icon->LoadIcon(SkinWith("icon_bullet"));
    icon->GetObject().Destroy();
    RunFrames(2);
    EXPECT_EQ(Assets::LoadCount(bullet), idleLoads);
}
