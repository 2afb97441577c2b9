#pragma once

#include "prelude.h"

namespace engine {
class Camera;
}

namespace meta {

class ISkin;
class ObjectSkin;
class Store;
class UIOfferWeaponElement;

/// Base of what shows the selected skin.
class UIStorePreviewer : public Component {
public:
    void Construct(Store& store);

private:
    virtual void OnSelectionChanged(ISkin& skin) = 0;
    void OnStart() override;

    Ref<Store> _store;

    ENGINE_COMPONENT(UIStorePreviewer, (Component), ())
};

/// Shows a selected gun's icon and name.
class UIStoreImagePreviewer final : public UIStorePreviewer {
private:
    void OnSelectionChanged(ISkin& skin) override;

    Ref<UIOfferWeaponElement> _weaponElement;

    ENGINE_COMPONENT(UIStoreImagePreviewer, (UIStorePreviewer), (_weaponElement))
};

/// Turns a copy of an object skin in front of the camera below it.
class StorePreviewRenderer final : public Component {
public:
    /// Shows nothing for another kind of skin.
    void SetSkin(ISkin& skin);
    void Clear();
    void DoRender(bool doRender);

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Degrees per second.
    float _turnSpeed = 10;
    Ref<Transform> _container;
    Ref<ObjectSkin> _currentSkin;
    Ref<Camera> _camera;
    bool _doRender = true;

    ENGINE_COMPONENT(StorePreviewRenderer, (Component), (_turnSpeed, _container))
};

/// Shows the selected skin's model.
class UIStoreRendererPreviewer final : public UIStorePreviewer {
private:
    void OnSelectionChanged(ISkin& skin) override { _storePreviewRenderer->SetSkin(skin); }
    void OnDisable() override { _storePreviewRenderer->Clear(); }

    Ref<StorePreviewRenderer> _storePreviewRenderer;

    ENGINE_COMPONENT(UIStoreRendererPreviewer, (UIStorePreviewer), (_storePreviewRenderer))
};

} // namespace meta
