/*
 * Sends a "checkpoint_change" event each time the levels controller reports a new checkpoint, from
 * Initialize until Dispose.
 */
#include "analytics/levels/levels_checkpoints_analytics.h"

#include "analytics/levels/level_context.h"
#include "game/loading/levels_controller.h"

namespace analytics {

void LevelsCheckpointsAnalytics::TrackCheckpointChangeEvent(int checkpointIndex) {
    TrackWithLevelContext("checkpoint_change", Analytic::MAIN_SERVICES,
                          LevelCheckpointAnalyticsEventData(checkpointIndex));
}

void LevelsCheckpointsAnalyticsHandler::Initialize() {
    _levelsController.LevelSegmentCheckpointChanged.Add(this, &LevelsCheckpointsAnalytics::TrackCheckpointChangeEvent);
}

// Removes by the same key, this, that Initialize added under; the controller must still be alive
// here.
void LevelsCheckpointsAnalyticsHandler::Dispose() { _levelsController.LevelSegmentCheckpointChanged.RemoveAll(this); }

} // namespace analytics
