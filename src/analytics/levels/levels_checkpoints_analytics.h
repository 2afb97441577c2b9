/*
 * Carries a checkpoint's number from the levels controller to the analytics services: the handler
 * listens, the free function wraps the number in a record, and the record writes itself out as a
 * parameter.
 */
#pragma once

#include "services/analytics/analytics_event_data.h"

namespace game {
class LevelsController;
}

namespace analytics {

/// How many checkpoints of the level are behind the player.
struct LevelCheckpointAnalyticsEventData final : services::BaseAnalyticsEventData {
    explicit LevelCheckpointAnalyticsEventData(int index) : Index(index) {}
    void GetData(services::EventParameters& data) const override { data.Set("checkpoint_index", Index); }

    int Index;
};

namespace LevelsCheckpointsAnalytics {
void TrackCheckpointChangeEvent(int checkpointIndex);
}

/// Reports each change of checkpoint.
class LevelsCheckpointsAnalyticsHandler final : public Object, public IInitializable, public IDisposable {
public:
    explicit LevelsCheckpointsAnalyticsHandler(game::LevelsController& levels) : _levelsController(levels) {}

    void Initialize() override;
    void Dispose() override;

private:
    // Not owned; it must outlive the handler's subscription, since Dispose reaches through it.
    game::LevelsController& _levelsController;
};

} // namespace analytics
