/*
 * Decides when a "new" badge is visible and scales it in or out. The base class gathers the
 * triggers: construction, enabling, a changed alert state, and for store items a new skin. They
 * all pass through TryUpdateAlert, which does nothing until the component is enabled and has its
 * skin system, so Construct and OnEnable may come in either order. Subclasses tell which skins
 * matter and whether the badge is due, and ChangeAlert carries out the answer.
 */
#include "meta/notifiers/ui_skin_notifiers.h"

#include <algorithm>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "meta/skins/catalog.h"
#include "meta/skins/skin.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/skins_alert_active_states.h"
#include "meta/store/ui_store_item.h"

namespace meta {

ENGINE_REGISTER(UICatalogsSkinNotifier)
ENGINE_REGISTER(UIStoreItemSkinNotifier)

void UIBaseSkinNotifier::Construct(meta::SkinSystem& skinSystem, SkinsAlertActiveStates& alertActiveStates) {
    SkinSystem = skinSystem;
    _alertActiveStates = alertActiveStates;
    alertActiveStates.Changed.Add(this, &UIBaseSkinNotifier::OnAlertActiveStateChanged);
    TryUpdateAlert(true);
}

void UIBaseSkinNotifier::OnCreate() {
    Initialize();
    // The badge starts hidden, whatever state it was authored in, until an update finds a reason
    // to show it.
    ChangeAlert(false, true);
}

void UIBaseSkinNotifier::OnEnable() {
    _isEnabled = true;
    TryUpdateAlert(false);
}

void UIBaseSkinNotifier::OnDisable() {
    _isEnabled = false;
    ChangeAlert(false, true);
}

void UIBaseSkinNotifier::OnDestroy() {
    // The states are unset if the object goes before Construct was called.
    if (_alertActiveStates) _alertActiveStates->Changed.Remove(this, &UIBaseSkinNotifier::OnAlertActiveStateChanged);
    Deinitialize();
}

void UIBaseSkinNotifier::TryUpdateAlert(bool immediately) {
    if (CanUpdateAlert()) UpdateAlert(immediately);
}

void UIBaseSkinNotifier::TryUpdateAlertForSkin(const ISkin& skin) {
    if (IsSkinImportant(skin)) TryUpdateAlert(false);
}

bool UIBaseSkinNotifier::IsNeedToAlert(const ISkin& skin) const { return _alertActiveStates->IsNeedToAlert(skin); }

void UIBaseSkinNotifier::ChangeAlert(bool isActive, bool immediately) {
    // Ends a scaling still under way, so that two tweens do not pull the container in opposite
    // directions.
    Tween::Kill(this);
    const Vector3 scale = isActive ? Math::One : Math::Zero;
    // A badge has to be active before it can be seen growing. One that shrinks stays active until
    // its tween completes, and is switched off there.
    if (isActive || immediately) _container->GetObject().SetActive(isActive);
    if (immediately) return _container->SetLocalScale(scale);
    Tween::Scale(_container, scale, SCALE_DURATION).Ease(Ease::OutBounce).Target(this).OnComplete([this, isActive] {
        _container->GetObject().SetActive(isActive);
    });
}

bool UICatalogsSkinNotifier::IsSkinImportant(const ISkin& skin) const {
    return std::ranges::any_of(_skinsCatalogIds, [&](const CatalogId& id) {
        // An id without a catalog counts as no match, and the other ids are still tried.
        const Ref<Catalog> catalog = GetSkinsCatalog(id.Name());
        return catalog && catalog->IsSkinExistInCatalog(skin.Id());
    });
}

bool UICatalogsSkinNotifier::HasNewItems() const {
    for (const CatalogId& catalogId : _skinsCatalogIds) {
        const Ref<Catalog> catalog = GetSkinsCatalog(catalogId.Name());
        if (!catalog) continue;
        for (const Ref<ISkin>& skin : catalog->Skins()) {
            if (IsNeedToAlert(*skin)) return true;
        }
    }
    return false;
}

Ref<Catalog> UICatalogsSkinNotifier::GetSkinsCatalog(const std::string& id) const {
    return SkinSystem->GetCatalogFromId(id);
}

void UIStoreItemSkinNotifier::Initialize() {
    _item->SkinDataUpdated.Add(this, &UIStoreItemSkinNotifier::OnItemSkinDataUpdated);
}

void UIStoreItemSkinNotifier::Deinitialize() {
    if (_item) _item->SkinDataUpdated.Remove(this, &UIStoreItemSkinNotifier::OnItemSkinDataUpdated);
}

void UIStoreItemSkinNotifier::OnItemSkinDataUpdated(UIStoreItem& item) {
    // The skin has to be stored before the update, since IsAlertActive reads it. An empty one
    // hides the badge.
    _skin = item.GetSkinData().Skin;
    TryUpdateAlert(true);
}

void UIStoreItemSkinNotifier::SetCurrentSkin(Ref<ISkin> skin) {
    _skin = skin;
    TryUpdateAlert(true);
}

} // namespace meta
