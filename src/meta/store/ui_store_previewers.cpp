/*
 * Shows the store's selected skin as a gun icon or as a turning model. Both ways subscribe to
 * SelectedChanged in Construct and unsubscribe in OnDestroy. The model's way also reads the
 * selection at start, and passes it through the virtual OnSelectionChanged to
 * StorePreviewRenderer, which keeps one instantiated copy at a time.
 */
#include "meta/store/ui_store_previewers.h"

#include "meta/bundles/ui_skins_payout_widget.h"

#include <utility>

#include "engine/render/camera.h"
#include "foundation/views/ui_weapon_skin_icon.h"
#include "meta/skins/skin.h"
#include "meta/skins/weapon_skin.h"
#include "player/weapons/weapon.h"

namespace meta {

ENGINE_REGISTER(UIStoreImagePreviewer)
ENGINE_REGISTER(StorePreviewRenderer)
ENGINE_REGISTER(UIStoreRendererPreviewer)

void UIStorePreviewer::Construct(Store& store) {
    _store = store;
    // The lambda turns the event's reference into the pointer that the virtual handler takes,
    // where null means no selection. It cannot be named again later, so OnDestroy removes by
    // owner.
    store.SelectedChanged.Add(this, [this](ISkin& skin) { OnSelectionChanged(&skin); });
    Init();
}

void UIStorePreviewer::OnDestroy() {
    if (_store) _store->SelectedChanged.RemoveAll(this);
    Deinit();
}

void UIStoreImagePreviewer::Construct(Store& store) {
    _store = store;
    store.SelectedChanged.Add(this, &UIStoreImagePreviewer::OnSelectionChanged);
}

void UIStoreImagePreviewer::OnSelectionChanged(ISkin& skin) {
    const WeaponSkin* weapon = skin.Cast<WeaponSkin>();
    if (!weapon) return;
    _weaponSkinIcon->LoadIcon(*weapon);
    if (_weaponElement) _weaponElement->Init(weapon->Id());
}

void UIStoreImagePreviewer::OnDestroy() {
    if (_store) _store->SelectedChanged.Remove(this, &UIStoreImagePreviewer::OnSelectionChanged);
}

// DoRender switches the camera's object off, so the search has to include inactive ones.
void StorePreviewRenderer::OnCreate() { _camera = GetComponentInChildren<Camera>(EInactive::Include); }

void StorePreviewRenderer::OnUpdate() {
    if (_doRender && _currentSkin) _container->Rotate({0, _turnSpeed * Time::Delta(), 0});
}

void StorePreviewRenderer::SetSkin(ISkin* skin) {
    const ObjectSkin* original = skin ? skin->Cast<ObjectSkin>() : nullptr;
    if (original && original == _currentSkin) return;
    Clear();
    if (!original) return;
    const Vector3 centre = GetTransform().Position();
    _currentSkin = Instantiate(*original, {centre, _container->Rotation(), _container});
    if (const auto weapon = _currentSkin->GetComponent<player::Weapon>()) {
        // Moves the gun so that its pivot, not its origin, sits at the centre and it turns about
        // that point. With the centre at x = 5 and the pivot at 7, the gun moves to 3, which
        // brings the pivot back to 5.
        _currentSkin->GetTransform().SetPosition(centre + (centre - weapon->Pivot()->Position()));
    }
}

void StorePreviewRenderer::Clear() {
    if (const Ref<ObjectSkin> shown = std::exchange(_currentSkin, nullptr)) shown->GetObject().Destroy();
}

void StorePreviewRenderer::DoRender(bool doRender) {
    _doRender = doRender;
    _camera->GetObject().SetActive(doRender);
}

} // namespace meta
