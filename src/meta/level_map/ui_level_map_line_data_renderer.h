#pragma once

#include <utility>
#include <vector>

#include "engine/tween/tween.h"
#include "prelude.h"

namespace engine {
class RectTransform;
class UILine;
} // namespace engine

namespace meta {

/// A piece of the map's path. Its ends are given in world space, and move with it from then on.
class UILevelMapLine final : public Component {
public:
    /// Keeps the point's width.
    void EditPoint(int pointIndex, Vector3 position);
    std::pair<Vector3, Vector3> GetEnds() const;
    void SetEndRatio(float ratio);
    Tween GetFillTween(float endValue, float duration);

private:
    /// A line that goes away mid-fill is left fully drawn to its end value.
    void OnDisable() override;

    Ref<UILine> _line;

    ENGINE_COMPONENT(UILevelMapLine, (Component), (_line))
};

/// The path through a location's points: one style up to the current level, another beyond it.
class UILevelMapLineDataRenderer final : public Component {
public:
    /// The first line comes in from the location below.
    void BuildSpline(const std::vector<Vector3>& positions, int currentStep, bool isNeedToBuildFirstLine);
    /// Draws the past style over the line that leads to the step. Of a line between two locations, each draws half.
    Tween BuildOverlapSegment(int currentStep, int stepsCount, float duration);
    void ClearLines();

private:
    UILevelMapLine& CreateLine(const UILevelMapLine& original);
    UILevelMapLine& BuildLine(UILevelMapLine& line, Vector3 first, Vector3 second);
    UILevelMapLine& BuildFirstPastLine(Vector3 first, Vector3 second);
    UILevelMapLine& BuildPastLine(Vector3 first, Vector3 second);
    UILevelMapLine& BuildLastPastLine(Vector3 first, Vector3 second);
    UILevelMapLine& BuildFirstFutureLine(Vector3 first, Vector3 second);
    UILevelMapLine& BuildFutureLine(Vector3 first, Vector3 second);
    UILevelMapLine& BuildLastFutureLine(Vector3 first, Vector3 second);

    Ref<RectTransform> _firstPointTransform;
    Ref<RectTransform> _lastPointTransform;
    Ref<Transform> _linesContainer;
    Template<UILevelMapLine> _pastFirstPathLineTemplate;
    Template<UILevelMapLine> _pastPathLineTemplate;
    Template<UILevelMapLine> _pastLastPathLineTemplate;
    Template<UILevelMapLine> _futureFirstPathLineTemplate;
    Template<UILevelMapLine> _futurePathLineTemplate;
    Template<UILevelMapLine> _futureLastPathLineTemplate;

    /// In path order, and then those drawn over them.
    std::vector<Ref<UILevelMapLine>> _lines;
    bool _hasFirstLine = false;

    ENGINE_COMPONENT(UILevelMapLineDataRenderer, (Component),
                     (_firstPointTransform, _lastPointTransform, _linesContainer, _pastFirstPathLineTemplate,
                      _pastPathLineTemplate, _pastLastPathLineTemplate, _futureFirstPathLineTemplate,
                      _futurePathLineTemplate, _futureLastPathLineTemplate))
};

} // namespace meta
