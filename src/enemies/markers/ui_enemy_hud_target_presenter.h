#pragma once

#include "prelude.h"

namespace engine {
class Camera;
} // namespace engine

namespace enemies {

class EnemiesHudsTargetsConfig;
class UIEnemyHudTargetView;

/// A marker's state. Areas are in pixels, and follow the container when the screen changes; the rest is fixed when its
/// zombie is registered.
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
    /// Of the smaller half of the container.
    float MaxDistanceFromCenter = 0;
    bool IsVisible = false;
    /// The target's place on the screen, in pixels, and its depth.
    Vector3 ViewPosition = Math::Zero;
    /// Where the marker would like to be.
    Vector3 WorldPosition = Math::Zero;
};

/// Shows and places the marker of one zombie; it holds a view only while the marker is shown.
class UIEnemyHudTargetPresenter {
public:
    explicit UIEnemyHudTargetPresenter(const UIEnemyHudTargetModel& model) : _model(model) {}

    void UpdateView(const EnemiesHudsTargetsConfig& commonConfig);
    void SetVisible(bool isVisible, bool isImmediate, const EnemiesHudsTargetsConfig& commonConfig);
    void SpawnView(const EnemiesHudsTargetsConfig& commonConfig);
    void DespawnView();
    void Dispose() { DespawnView(); }
    void SetContainerAreas(const Rect& inner, const Rect& offset);

private:
    static Vector3 CalculatePosition(const UIEnemyHudTargetModel& model, const EnemiesHudsTargetsConfig& config);
    static Vector3 UpdatePosition(Vector3 viewPosition, const EnemiesHudsTargetsConfig& config);
    static bool IsVisibleByDistance(const UIEnemyHudTargetModel& model);
    static bool IsVisibleByPosition(const UIEnemyHudTargetModel& model);
    static Vector3 ClampByCenterDistance(const UIEnemyHudTargetModel& model, Vector3 position);
    static Vector3 ClampByContainerArea(const UIEnemyHudTargetModel& model, Vector3 position);
    static Quaternion GetRotationByPositionAndTarget(const UIEnemyHudTargetModel& model, Vector3 position);
    void UpdateVisible(const EnemiesHudsTargetsConfig& commonConfig);
    void UpdateViewPosition();

    UIEnemyHudTargetModel _model;
    Ref<UIEnemyHudTargetView> _view;
};

} // namespace enemies
