#include "player/damage/damage_summarizer.h"

#include "../shooting_range.h"
#include "enemies/parts/zombie_part.h"
#include "enemies/zombie/zombie.h"
#include "engine/scene/scene.h"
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
        StartRun();
        ASSERT_TRUE(RunUntil([this] { return _part = FindLivingPart(); }, 30));
        Resolve<ui::DamageValuesController>().Damaged.Add(
            this, [this](const ui::DamageValueModel& number) { numbers.push_back(number.DamageAmount); });
    }

    void Plan(float amount, float delay) { Resolve<DamageApplier>().TryHit(*_part, HitOf(amount, delay), true); }

    std::vector<float> numbers;

private:
    static Ref<enemies::ZombiePart> FindLivingPart() {
        const Ref<enemies::Zombie> zombie = Scenes::FindComponent<enemies::Zombie>();
        return zombie && zombie->IsAlive() ? zombie->GetComponentInChildren<enemies::ZombiePart>() : nullptr;
    }

    Ref<enemies::ZombiePart> _part;
};

TEST_F(DamageSummarizerTest, PelletsShowTheirSumOnceInWhateverOrderTheyLand) {
    for (const auto& delays : {std::array{0.0f, 0.0f, 0.0f}, {0.019f, 0.001f, 0.01f}, {0.2f, 0.0f, 0.1f}}) {
        numbers.clear();
        for (const float delay : delays) Plan(0.125f, delay);
        RunSeconds(0.4f);
        EXPECT_THAT(numbers, ElementsAre(FloatEq(0.375f)));
    }
}

} // namespace
} // namespace player
