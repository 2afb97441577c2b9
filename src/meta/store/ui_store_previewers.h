#pragma once

#include "meta/store/store.h"

namespace engine {
class Camera;
}

namespace foundation {
class UIWeaponSkinIcon;
}

namespace meta {

class UIOfferWeaponElement;

class ISkin;
class ObjectSkin;
class Store;

/// Base of what shows the selected skin.
class UIStorePreviewer : public Component {
public:
    void Construct(Store& store);

protected:
    virtual void Init() {}
    virtual void Deinit() {}
    virtual void Show() {}
    virtual void Hide() {}
    /// Also with none, for a store that has no selection yet.
    virtual void OnSelectionChanged(ISkin* /*skin*/) {}

private:
    void OnStart() override { OnSelectionChanged(_store ? _store->SelectedSkin().Get() : nullptr); }
    void OnEnable() override { Show(); }
    void OnDisable() override { Hide(); }
    void OnDestroy() override;

    Ref<Store> _store;

    ENGINE_COMPONENT(UIStorePreviewer, (Component), ())
};

/// Shows a selected gun's icon.
class UIStoreImagePreviewer final : public Component {
public:
    void Construct(Store& store);

private:
    void OnSelectionChanged(ISkin& skin);
    void OnDestroy() override;

    Ref<foundation::UIWeaponSkinIcon> _weaponSkinIcon;
    /// Optional: names the gun above its picture, as the bundles name theirs.
    Ref<UIOfferWeaponElement> _weaponElement;
    Ref<Store> _store;

    ENGINE_COMPONENT(UIStoreImagePreviewer, (Component), (_weaponSkinIcon, _weaponElement))
};

/// Turns a copy of an object skin in front of the camera below it.
class StorePreviewRenderer final : public Component {
public:
    /// Shows nothing for none or another kind of skin.
    void SetSkin(ISkin* skin);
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
    void OnSelectionChanged(ISkin* skin) override { _storePreviewRenderer->SetSkin(skin); }
    void Hide() override { _storePreviewRenderer->Clear(); }

    Ref<StorePreviewRenderer> _storePreviewRenderer;

    ENGINE_COMPONENT(UIStoreRendererPreviewer, (UIStorePreviewer), (_storePreviewRenderer))
};

} // namespace meta
