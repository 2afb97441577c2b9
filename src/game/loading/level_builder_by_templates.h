#pragma once

#include "prelude.h"

namespace game {

class LevelSegment;

/// Puts copies of segment templates into the world, each beginning at the exit of the one before.
class LevelBuilderByTemplates final : public Object {
public:
    LevelBuilderByTemplates(const std::string& viewsParentGroup, Container& container);

    Task<Ref<LevelSegment>> BuildLevelSegment(Ref<LevelSegment> segmentTemplate);
    /// One segment a frame, the newest first.
    Routine ClearLevel();

private:
    Placement PlacementFor(const LevelSegment& segmentTemplate) const;
    void UpdateLastLevelSegmentPositionAndRotation(const LevelSegment& segment);

    Ref<Transform> _root;
    Container& _diContainer;
    std::vector<Ref<LevelSegment>> _lastLeveSegments;
    Vector3 _lastPartExitPosition{0};
    /// Euler angles.
    Vector3 _lastPartExitRotation{0};
};

} // namespace game
