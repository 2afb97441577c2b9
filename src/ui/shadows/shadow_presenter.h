#pragma once

#include "foundation/types/id_generator_by_type.h"

namespace ui {

class BaseShadowView;
class ShadowConfig;
class ShadowsConfigs;

/// Fixed when a target registers.
struct ShadowData {
    ShadowData(const ShadowConfig& config, const Transform& target, float maxDistance);

    float StartY;
    Vector3 StartScale;
    /// From the camera.
    float MaxDistance;
    Vector3 MinScale;
    Vector3 MaxScale;
};

/// What a shadow follows, and how it stands.
struct ShadowModel {
    Ref<Transform> Target;
    /// The game camera's.
    Ref<Transform> CameraTransform;
    bool IsVisible = false;
    bool IsHiding = false;
};

/// The shadow of one target. It holds a view from the pool only while it is visible.
class ShadowPresenter final : public Object {
public:
    ShadowPresenter(const ShadowConfig& config, ShadowData data, ShadowModel model, BaseShadowView& viewTemplate)
        : _config(config), _data(data), _model(std::move(model)), _viewTemplate(viewTemplate) {}
    ~ShadowPresenter() override { DespawnView(); }

    int Id() const { return _id; }
    ShadowModel& Model() { return _model; }

    void UpdateView(const ShadowsConfigs& configs);
    void SetVisible(bool isVisible);
    /// Fades the shadow out first when its config asks for that and `immediately` is not set.
    void Hide(bool immediately, Callback<ShadowPresenter&> onHidden);
    void DespawnView();

private:
    bool ShouldBeVisible(const ShadowsConfigs& configs) const;
    Vector3 ScaleAt(float height, float floorHeight) const;

    const int _id = foundation::IdGeneratorByType<ShadowPresenter>::GetNextId();
    const ShadowConfig& _config;
    ShadowData _data;
    ShadowModel _model;
    BaseShadowView& _viewTemplate;
    Ref<BaseShadowView> _view;
};

} // namespace ui
