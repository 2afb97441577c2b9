/*
 * Checks the weapon view's strip of rounds against the magazine of the gun in hand. Hold changes
 * the gun, PullTrigger spends its rounds, and the tests then read how many images the strip shows
 * and in what colours.
 */
#include "../shooting_range.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "player/hud/ui_weapon_info_view.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"

namespace player {
namespace {

using enum EWeaponId;

class AmmoStripTest : public ShootingRange {
protected:
    void SetUp() override {
        ShootingRange::SetUp();
        StartQuietRun();
    }

    static const GridLayout& Strip() {
        return *GameProbe::FindComponents<UIWeaponInfoView>().at(0)->GetComponentInChildren<GridLayout>();
    }
    static std::vector<Ref<Image>> Rounds() { return Strip().GetComponentsInChildren<Image>(); }
};

TEST_F(AmmoStripTest, ItGrowsToTheLargestMagazineAndNoFurther) {
    const int largest = Hold(HW_RIFLE_AUTO_04).Clip().MagazineSize();
    // A magazine no larger than MaxMagSize would not make the strip grow, and the test would prove
    // nothing.
    ASSERT_GT(largest, UIWeaponInfoView::AmmoAmountDisplayer().MaxMagSize);
    EXPECT_EQ(std::ssize(Rounds()), largest);
    // The children are counted apart from the images: a smaller magazine shows fewer images, while
    // the objects once built stay for the next gun.
    const size_t built = Strip().GetTransform().Children().size();

    for (const EWeaponId id : {REVOLVER, HW_RIFLE_AUTO_04, M1911}) {
        const int size = Hold(id).Clip().MagazineSize();
        EXPECT_EQ(std::ssize(Rounds()), size);
        EXPECT_EQ(Strip().GetTransform().Children().size(), built);
    }
}

TEST_F(AmmoStripTest, RoundsGoDarkFromTheFirstAndTheLastOneWarns) {
    WeaponClip& clip = Hold(REVOLVER).Clip();
    const Color loaded = Rounds().back()->GetColor();
    // The limit of 100 pulls ends the loop even if the gun stops firing.
    for (int pull = 0; pull < 100 && clip.CurrentAmmoCount() > 2; ++pull) PullTrigger(0.2f);
    const Color spent = Rounds().at(3)->GetColor();
    EXPECT_NE(spent, loaded);
    // With 2 of 6 rounds left, images 0 to 3 are dark and 4 is the first still lit. One shot later
    // 4 is dark too, and 5 has a third colour.
    EXPECT_EQ(Rounds().at(4)->GetColor(), loaded);

    for (int pull = 0; pull < 100 && clip.CurrentAmmoCount() > 1; ++pull) PullTrigger(0.2f);
    EXPECT_EQ(Rounds().at(4)->GetColor(), spent);
    EXPECT_THAT(Rounds().at(5)->GetColor(), testing::Not(testing::AnyOf(loaded, spent)));
}

} // namespace
} // namespace player
