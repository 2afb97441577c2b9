/*
 * Draws a location's path as pooled lines between world positions, and animates the line that
 * leads to a newly reached step. BuildSpline clears the old lines and lays one per gap in path
 * order. BuildOverlapSegment later looks a line up by index, lays a past-style line on the same
 * ends and fills it. So BuildSpline has to run first, with as many positions as the steps count
 * passed later.
 */
#include "meta/level_map/ui_level_map_line_data_renderer.h"

#include <algorithm>

#include "engine/scene/pools.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/ui_line.h"

namespace meta {

namespace {

Vector3 CentreOf(const RectTransform& rect) { return {rect.WorldBounds().Center(), 0}; }

} // namespace

ENGINE_REGISTER(UILevelMapLine)
ENGINE_REGISTER(UILevelMapLineDataRenderer)

void UILevelMapLine::EditPoint(int pointIndex, Vector3 position) {
    // Asking for the rectangle brings a line that was only just spawned into its place.
    const Vector2 offset = _line->GetRectTransform().LocalRect().Center();
    // The world offset from the rectangle's centre is turned into local space and added to the
    // local centre, which differs from the origin when the pivot is not in the middle. With a
    // local rectangle from 0 to 100 and no scaling, a position 30 to the right of the centre
    // becomes 50 + 30 = 80.
    const Vector3 centre = CentreOf(_line->GetRectTransform());
    _line->SetPointPosition(pointIndex,
                            offset + Vector2(_line->GetTransform().InverseTransformVector(position - centre)));
}

void UILevelMapLine::OnDisable() {
    // The fill is bound to the line graphic and not to this component, so it is looked up by the
    // graphic.
    if (_line) Tween::Complete(_line.Get());
}

// The way back from EditPoint: local points become world positions again, so another line can be
// laid on the same ends.
std::pair<Vector3, Vector3> UILevelMapLine::GetEnds() const {
    const auto end = [this](size_t index) {
        return _line->GetTransform().TransformPoint({_line->Points()[index].position, 0});
    };
    return {end(0), end(1)};
}

void UILevelMapLine::SetEndRatio(float ratio) { _line->SetEndRatio(ratio); }

Tween UILevelMapLine::GetFillTween(float endValue, float duration) {
    return Tween::Property(_line, &UILine::EndRatio, &UILine::SetEndRatio, endValue, duration).Ease(Ease::Linear);
}

void UILevelMapLineDataRenderer::BuildSpline(const std::vector<Vector3>& positions, int currentStep,
                                             bool isNeedToBuildFirstLine) {
    // The old lines go first, because BuildOverlapSegment finds a line by its place in the list.
    ClearLines();
    const int count = static_cast<int>(positions.size());
    _hasFirstLine = isNeedToBuildFirstLine;
    // The positions must not be empty, as their front and back are read. Three of them give four
    // lines with a first line and three without.
    if (_hasFirstLine) {
        const Vector3 start = CentreOf(*_firstPointTransform);
        currentStep >= 0 ? BuildFirstPastLine(start, positions.front())
                         : BuildFirstFutureLine(start, positions.front());
    }
    for (int step = 1; step < count; ++step) {
        // A line is past once the step it leads to is reached. At step 1 of 3, the lines to steps
        // 0 and 1 are past, and the line to step 2 and the last one are future.
        currentStep >= step ? BuildPastLine(positions[step - 1], positions[step])
                            : BuildFutureLine(positions[step - 1], positions[step]);
    }
    const Vector3 end = CentreOf(*_lastPointTransform);
    currentStep >= count ? BuildLastPastLine(positions.back(), end) : BuildLastFutureLine(positions.back(), end);
}

Tween UILevelMapLineDataRenderer::BuildOverlapSegment(int currentStep, int stepsCount, float duration) {
    // With a first line, line i leads to step i; without one, it leads to step i + 1. For 3 steps
    // the last index is therefore 3 or 2, and a step beyond the end is held to that last line.
    const int lastLine = _hasFirstLine ? stepsCount : stepsCount - 1;
    const int index = std::min(_hasFirstLine ? currentStep : currentStep - 1, lastLine);
    // The first point of the first location has no line leading to it; the one above it leads on to a level that is
    // still ahead, so there is nothing to fill.
    if (index < 0) return {};
    const bool isIncoming = index == 0 && _hasFirstLine;
    const bool isOutgoing = index > 0 && index == lastLine;
    const auto& original = isIncoming   ? _pastFirstPathLineTemplate
                           : isOutgoing ? _pastLastPathLineTemplate
                                        : _pastPathLineTemplate;
    // The ends are copied out before BuildLine appends to the list.
    const auto [first, second] = _lines.at(index)->GetEnds();
    UILevelMapLine& overlay = BuildLine(CreateLine(*original), first, second);
    // BuildLine leaves a line full, so the start is set here. An incoming line fills from 0.5 to
    // 1, an outgoing one from 0 to 0.5, and one inside the location from 0 to 1.
    overlay.SetEndRatio(isIncoming ? 0.5f : 0);
    return overlay.GetFillTween(isOutgoing ? 0.5f : 1, duration);
}

void UILevelMapLineDataRenderer::ClearLines() {
    // The list is emptied before the lines are despawned, so a callback that runs on the way would
    // not find lines already given back.
    for (const Ref<UILevelMapLine>& line : std::exchange(_lines, {})) Pools::Despawn(line->GetObject());
}

UILevelMapLine& UILevelMapLineDataRenderer::CreateLine(const UILevelMapLine& original) {
    return *Pools::Spawn(original, _linesContainer);
}

UILevelMapLine& UILevelMapLineDataRenderer::BuildLine(UILevelMapLine& line, Vector3 first, Vector3 second) {
    line.EditPoint(0, first);
    line.EditPoint(1, second);
    // A pooled line may still carry the ratio of its last fill, such as 0.5, so it is made full
    // again.
    line.SetEndRatio(1);
    // Overlays are appended too, after the path's own lines, so the indices of those lines stay
    // valid.
    _lines.emplace_back(line);
    return line;
}

UILevelMapLine& UILevelMapLineDataRenderer::BuildFirstPastLine(Vector3 first, Vector3 second) {
    return BuildLine(CreateLine(*_pastFirstPathLineTemplate), first, second);
}

UILevelMapLine& UILevelMapLineDataRenderer::BuildPastLine(Vector3 first, Vector3 second) {
    return BuildLine(CreateLine(*_pastPathLineTemplate), first, second);
}

UILevelMapLine& UILevelMapLineDataRenderer::BuildLastPastLine(Vector3 first, Vector3 second) {
    return BuildLine(CreateLine(*_pastLastPathLineTemplate), first, second);
}

UILevelMapLine& UILevelMapLineDataRenderer::BuildFirstFutureLine(Vector3 first, Vector3 second) {
    return BuildLine(CreateLine(*_futureFirstPathLineTemplate), first, second);
}

UILevelMapLine& UILevelMapLineDataRenderer::BuildFutureLine(Vector3 first, Vector3 second) {
    return BuildLine(CreateLine(*_futurePathLineTemplate), first, second);
}

UILevelMapLine& UILevelMapLineDataRenderer::BuildLastFutureLine(Vector3 first, Vector3 second) {
    return BuildLine(CreateLine(*_futureLastPathLineTemplate), first, second);
}

} // namespace meta
