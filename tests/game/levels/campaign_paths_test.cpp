/*
 * Loads each level of the campaign and goes through its segments, checking that spawn areas and
 * slots lie in the same connected region of the path graph. Completing a segment's checkpoints
 * brings on the next one, whose scan has to be over before its graph is read.
 */
#include "engine/paths/pathfinder.h"
#include "foundation/paths/path_finder_manager.h"
#include "game/checkpoints/checkpoint.h"
#include "game/levels/level_config.h"
#include "game/levels/levels_system.h"
#include "game/slots/follow_point.h"
#include "game/slots/slot.h"
#include "game/spawners/zombie_spawn_area.h"
#include "support/game/level_test.h"

using namespace game;

namespace {

/// One reinforcement that is walled in keeps its level from ever being won.
class CampaignPathsTest : public LevelTest {
protected:
    // Gives 0 when no node lies within 1 of the point.
    static int RegionAt(Vector3 point) {
        const GridGraph& graph = Pathfinder::Active()->Graph();
        const std::optional<int> node = graph.NearestNode(point, 1);
        return node ? graph.NodeAt(*node).region : 0;
    }

    static void ExpectAWayFromEverySpawn(const Checkpoint& checkpoint) {
        const int slotsRegion = RegionAt(checkpoint.GetComponentInChildren<Slot>()->GetFollowPoint().Position());
        for (const ZombieSpawnArea* area : checkpoint.GetComponentsInChildren<ZombieSpawnArea>()) {
            // Two points off the graph would both give 0 and pass for connected.
            ASSERT_NE(slotsRegion, 0) << checkpoint.GetObject().Path();
            // The points are random, so one alone would say little about the area.
            for (int sample = 0; sample < 50; ++sample) {
                ASSERT_EQ(RegionAt(area->GetRandomPoint()), slotsRegion) << area->GetObject().Path();
            }
        }
    }

    bool RunUntilScanned(const LevelSegment* previous) {
        return RunUntil([&] {
            const LevelSegment* current = Levels().CurrentLevelSegment();
            // The current segment has to differ from the previous one, or the old segment and its
            // finished scan would pass for the new.
            return current && current != previous && Resolve<foundation::PathFinderManager>().IsScanned();
        });
    }
};

TEST_F(CampaignPathsTest, ReinforcementsCanWalkToThePlayerFromAnywhereInTheirZone) {
    LaunchToMenu();
    const ILevelsSystem& campaign = Resolve<ILevelsSystem>();
    for (int number = 0; number < campaign.LevelsCount(); ++number) {
        const LevelConfig& level = campaign.GetLevelConfig(number);
        SCOPED_TRACE(level.Name());
        Levels().LoadLevel(number, level);
        RunFrames(static_cast<int>(level.Segments().size()) + 3);
        Ref<LevelSegment> segment;
        for (size_t index = 0; index < level.Segments().size(); ++index) {
            ASSERT_TRUE(RunUntilScanned(segment));
            segment = Levels().CurrentLevelSegment();
            for (const Checkpoint* checkpoint : segment->GetComponentsInChildren<Checkpoint>()) {
                ExpectAWayFromEverySpawn(*checkpoint);
                // The last segment is left as it is, since none follows to wait for.
                if (index + 1 < level.Segments().size()) segment->ForceCompleteCheckpoint();
            }
        }
    }
}

} // namespace
