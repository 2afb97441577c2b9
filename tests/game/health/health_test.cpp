/*
 * Writes each signal of a Health into one list, so that a single comparison checks both the
 * amounts and their order.
 */
#include "game/health/health.h"

#include "support/engine_test.h"

using namespace game;

namespace {

using HealthTest = EngineTest;

TEST_F(HealthTest, ItIsClampedDiesOnceAndIsDeafUntilReset) {
    HealthModel model;
    Health health({}, model);
    health.Initialize();
    std::vector<std::string> heard;
    health.AmountChanged.Add(this, [&](float amount) { heard.push_back(fmt::format("{}", amount)); });
    health.Damaged.Add(this, [&](float, float damage) { heard.push_back(fmt::format("damaged {}", damage)); });
    health.Healed.Add(this, [&](float, float heal) { heard.push_back(fmt::format("healed {}", heal)); });
    health.Died.Add(this, [&] { heard.emplace_back("died"); });
    health.Reborn.Add(this, [&] { heard.emplace_back("reborn"); });

    // The amount goes from 5 to 3, back to 5 and down to 0, while the signals carry the full 2, 10
    // and 7. Damage of 0 is announced but changes no amount.
    health.AddDamage(0);
    health.AddDamage(2);
    health.AddHeal(10);
    health.AddDamage(7);
    // Once dead, neither damage nor healing is heard.
    health.AddDamage(1);
    health.AddHeal(1);
    health.ResetData();

    EXPECT_THAT(heard, testing::ElementsAre("damaged 0", "3", "damaged 2", "5", "healed 10", "0", "damaged 7", "died",
                                            "5", "reborn"));
}

} // namespace
