/*
 * Chains segment copies in the world. Each build places the copy by the exit remembered from the
 * one before, then remembers the copy's own exit, so segments must be built in order.
 */
#include "game/loading/level_builder_by_templates.h"

#include "game/segments/level_segment.h"
#include "game/segments/level_segment_transition.h"

namespace game {

LevelBuilderByTemplates::LevelBuilderByTemplates(const std::string& viewsParentGroup, Container& container)
    : _root(GameObject::Create(viewsParentGroup).GetTransform()), _diContainer(container) {}

// The copy is aligned before it is injected, because injecting it already places zombies in the world.
Task<Ref<LevelSegment>> LevelBuilderByTemplates::BuildLevelSegment(Ref<LevelSegment> segmentTemplate) {
    const Ref<LevelSegment> segment = _diContainer.Instantiate(*segmentTemplate, PlacementFor(*segmentTemplate));
    _lastLeveSegments.push_back(segment);
    UpdateLastLevelSegmentPositionAndRotation(*segment);
    co_await NextFrame();
    co_return segment;
}

Routine LevelBuilderByTemplates::ClearLevel() {
    while (!_lastLeveSegments.empty()) {
        const LevelSegment* segment = _lastLeveSegments.back();
        // Removed before the wait, so a clearing that is stopped halfway leaves only the segments
        // still to be destroyed.
        _lastLeveSegments.pop_back();
        if (!segment) continue;
        segment->GetObject().Destroy();
        co_await NextFrame();
    }
}

Placement LevelBuilderByTemplates::PlacementFor(const LevelSegment& segmentTemplate) const {
    // A last segment whose object is gone counts as none, so the next keeps its template's placement.
    if (_lastLeveSegments.empty() || !_lastLeveSegments.back()) return _root;
    const Transform& pivot = segmentTemplate.GetTransform();
    const Transform& beginning = segmentTemplate.Beginning() ? *segmentTemplate.Beginning() : pivot;
    // The beginning may be turned against the pivot; taking that turn off the exit's angles makes
    // the beginning, and not the pivot, face as the exit does.
    const Quaternion rotation = Math::Euler(_lastPartExitRotation - (beginning.EulerAngles() - pivot.EulerAngles()));
    // Expressed in the pivot's own axes, so that the new rotation can be applied to it. Unrotated,
    // with the beginning at z -5 from the pivot and the exit at z 100, the pivot goes to 105 and
    // the beginning lands on 100.
    const Vector3 offset = pivot.InverseTransformDirection(beginning.Position() - pivot.Position());
    return {_lastPartExitPosition - rotation * offset, rotation, _root};
}

void LevelBuilderByTemplates::UpdateLastLevelSegmentPositionAndRotation(const LevelSegment& segment) {
    const LevelSegmentTransition* exit = segment.Transition();
    if (!exit) return;
    _lastPartExitPosition = exit->GetTransform().Position();
    _lastPartExitRotation = exit->GetTransform().EulerAngles();
}

} // namespace game
