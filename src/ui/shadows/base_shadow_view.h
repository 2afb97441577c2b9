/*
 * Separates what a presenter asks of a shadow from how the shadow is drawn. Position and rotation
 * are handled here; scale, visibility and opacity are left to the derived class, whose
 * EnableShadow and DisableShadow run each time the object is switched on or off.
 */
#pragma once

#include "prelude.h"

namespace ui {

/// What a shadow presenter draws with.
class IShadowView {
public:
    virtual void SetLocalScale(Vector3 scale) = 0;
    virtual void SetPosition(Vector3 position) = 0;
    virtual void SetRotation(Quaternion rotation) = 0;
    virtual void ChangeVisible(bool isVisible) = 0;
    virtual void ChangeOpacity(float opacity, float delay, float duration, Callback<> callback) = 0;

protected:
    // Protected and not virtual, so nobody can delete a view through this interface.
    ~IShadowView() = default;
};

/// A pooled shadow that leaves its transform alone unless it really moves.
class BaseShadowView : public Component, public IShadowView {
public:
    void Validate() const override { Require(_view, "_view is missing"); }

    void SetPosition(Vector3 position) override {
        // Compares with the transform itself, so small skipped moves add up until they pass the
        // tolerance and are written.
        if (!Math::Approximately(position, _view->Position())) _view->SetPosition(position);
    }
    void SetRotation(Quaternion rotation) override {
        if (!Math::Approximately(rotation, _view->Rotation())) _view->SetRotation(rotation);
    }

protected:
    Transform& View() const { return *_view; }
    virtual void EnableShadow() = 0;
    virtual void DisableShadow() = 0;

private:
    void OnEnable() override { EnableShadow(); }
    void OnDisable() override { DisableShadow(); }

    Ref<Transform> _view;

    ENGINE_COMPONENT(BaseShadowView, (Component, IShadowView), (_view))
};

} // namespace ui
