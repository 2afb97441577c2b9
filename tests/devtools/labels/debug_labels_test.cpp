/*
 * Puts the debug labels into a running game and compares their texts with the state of the level.
 * The labels are instantiated through the container of the context above the actor, so their
 * dependencies come from there.
 */
#include "engine/core/format.h"
#include "engine/inject/context.h"
#include "engine/ui/text/text.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/levels/levels_system.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "player/actor/arms_actor.h"
#include "support/game/game_test.h"

using DebugLabelsTest = GameTest;

TEST_F(DebugLabelsTest, FollowTheCheckpointAndTheRunsGameTime) {
    LaunchToMenu();
    Container& container = GameProbe::Actor()->GetComponentInParent<Context>()->GetContainer();
    const GameObject& labels = container.Instantiate(Assets::Load<GameObject>("devtools/debug_labels"));
    const auto shown = [&](std::string_view name) {
        return labels.GetTransform().Find(name)->GetObject().GetComponent<Text>()->GetText();
    };
    Resolve<game::ILevelsSystem>().LoadCurrent();
    RunSeconds(1);
    StartRun();
    const game::LevelSegment& segment = *Resolve<game::LevelsController>().CurrentLevelSegment();
    // Checkpoints are counted from 1 on the label: index 0 shows as (1) in place of (Clone), and
    // index 1 as (2).
    EXPECT_EQ(shown("LevelName"), Replace(segment.Name(), "(Clone)", "(1)"));
    RunSeconds(2);
    // The second that passed before the run is not counted. stof stops at the " s" behind the
    // number.
    EXPECT_NEAR(std::stof(shown("Timer")), 2, 0.05f);
    ASSERT_TRUE(PlayUntil([&] { return segment.CurrentCheckpointIndex() == 1; }));
    EXPECT_EQ(shown("LevelName"), Replace(segment.Name(), "(Clone)", "(2)"));

    Resolve<game::GameLevelFinisherController>().StopWithLose();
    const std::string last = shown("Timer");
    RunSeconds(1);
    // Game time stands still once the run is lost.
    EXPECT_EQ(shown("Timer"), last);
    EXPECT_THAT(last, testing::MatchesRegex("[0-9]+\\.[0-9]{2} s"));
}
