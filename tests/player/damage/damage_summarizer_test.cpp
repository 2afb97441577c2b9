/*
 * Checks that pellets striking one zombie part are shown as a single damage number. Plan queues
 * hits through the DamageApplier, and each number announced by the DamageValuesController is added
 * to the list, so its length tells how many were shown.
 */
#include "player/damage/damage_summarizer.h"

#include "../shooting_range.h"
#include "enemies/parts/zombie_part.h"
#include "enemies/zombie/zombie.h"
#include "player/damage/damage_applier.h"
#include "ui/damage_numbers/damage_values_controller.h"

namespace player {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class DamageSummarizerTest : public ShootingRange {
protected:
    void SetUp() override {
        ShootingRange::SetUp();
        StartQuietRun();
        _part = PutZombie("boy", 5).GetComponentInChildren<enemies::ZombiePart>();
        Resolve<ui::DamageValuesController>().Damaged.Add(
            this, [this](const ui::DamageValueModel& number) { numbers.push_back(number.DamageAmount); });
    }

    // The final true keeps multipliers out, so the sums can be worked out from the amounts given
    // here.
    void Plan(float amount, float delay) { Resolve<DamageApplier>().TryHit(*_part, HitOf(amount, delay), true); }
    // The part is held from SetUp on, so this tells whether that very zombie is in play again.
    bool IsZombieBack() const { return _part->GetObject().IsActiveInHierarchy(); }

    std::vector<float> numbers;

private:
    Ref<enemies::ZombiePart> _part;
};

TEST_F(DamageSummarizerTest, PelletsShowTheirSumOnceInWhateverOrderTheyLand) {
    // Landing together, close behind each other or spread over 0.2 s, three pellets of 0.125 must
    // give one 0.375.
    for (const auto& delays : {std::array{0.0f, 0.0f, 0.0f}, {0.019f, 0.001f, 0.01f}, {0.2f, 0.0f, 0.1f}}) {
        numbers.clear();
        for (const float delay : delays) Plan(0.125f, delay);
        RunSeconds(0.4f);
        EXPECT_THAT(numbers, ElementsAre(FloatEq(0.375f)));
    }
}

TEST_F(DamageSummarizerTest, HitsThatAnUnloadDropsAreNotAddedToLaterOnes) {
    Plan(0.5f, 10);
    LoadLevel();
    // The same zombie must come out of its pool again.
    for (int taken = 0; taken < 40 && !IsZombieBack(); ++taken) PutZombie("boy", 6);
    // The loop gives up after 40 zombies, and without this check the test could go on with a part
    // that is not in play.
    ASSERT_TRUE(IsZombieBack());
    Plan(0.125f, 0);
    RunFrames(3);
    // Had the dropped 0.5 stayed in the sum, the number would be 0.625.
    EXPECT_THAT(numbers, ElementsAre(FloatEq(0.125f)));
}

} // namespace
} // namespace player
