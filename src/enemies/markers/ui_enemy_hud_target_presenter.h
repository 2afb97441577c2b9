#pragma once

#include "prelude.h"

namespace engine {
class Camera;
} // namespace engine

namespace enemies {

class EnemiesHudsTargetsConfig;
class UIEnemyHudTargetView;

/// What is fixed for a marker when its zombie is registered. Areas are in pixels.
struct UIEnemyHudTargetModel {
    Ref<Transform> Target;
    Ref<Camera> WorldCamera;
    Ref<Transform> Container;
    /// A target inside it gets no marker.
    Rect ContainerArea;
    /// The marker never leaves it.
    Rect ContainerOffsetArea;
    /// At 0 no marker is ever shown.
    float MaxDistanceFromCamera = 0;
};

/// Shows and places the marker of one zombie; it holds a view only while the marker is shown.
class UIEnemyHudTargetPresenter {
public:
    explicit UIEnemyHudTargetPresenter(const UIEnemyHudTargetModel& model) : _model(model) {}

    void UpdateView(const EnemiesHudsTargetsConfig& config);
    void DespawnView();

private:
    /// The target's direction from the centre as a point on the screen; none when it needs no marker.
    std::optional<Vector2> PointToMark(const EnemiesHudsTargetsConfig& config) const;
    void UpdateViewPosition(Vector2 point, float maxDistanceFromCenter);

    UIEnemyHudTargetModel _model;
    Ref<UIEnemyHudTargetView> _view;
};

} // namespace enemies
