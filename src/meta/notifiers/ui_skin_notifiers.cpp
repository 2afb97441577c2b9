#include "meta/notifiers/ui_skin_notifiers.h"

#include <algorithm>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "meta/skins/skin.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/skins_alert_active_states.h"
#include "meta/store/ui_store_item.h"

namespace meta {

ENGINE_REGISTER(UICatalogsSkinNotifier)
ENGINE_REGISTER(UIStoreItemSkinNotifier)

void UIBaseSkinNotifier::Construct(SkinSystem& skinSystem, SkinsAlertActiveStates& alertActiveStates) {
    _skinSystem = skinSystem;
    _alertActiveStates = alertActiveStates;
    alertActiveStates.Changed.Add(this, [this](ISkin& skin) {
        if (IsSkinImportant(skin)) TryUpdateAlert(false);
    });
    TryUpdateAlert(true);
}

void UIBaseSkinNotifier::TryUpdateAlert(bool immediately) {
    if (IsActiveAndEnabled() && _skinSystem) ChangeAlert(IsAlertActive(), immediately);
}

bool UIBaseSkinNotifier::IsNeedToAlert(const ISkin& skin) const { return _alertActiveStates->IsNeedToAlert(skin); }

void UIBaseSkinNotifier::ChangeAlert(bool isActive, bool immediately) {
    constexpr float SCALE_DURATION = 0.3f;
    Tween::Kill(this);
    const Vector3 scale = isActive ? Math::One : Math::Zero;
    if (isActive || immediately) _container->GetObject().SetActive(isActive);
    if (immediately) return _container->SetLocalScale(scale);
    Tween::Scale(_container, scale, SCALE_DURATION).Ease(Ease::OutBounce).Target(this).OnComplete([this, isActive] {
        _container->GetObject().SetActive(isActive);
    });
}

bool UICatalogsSkinNotifier::IsSkinImportant(const ISkin& skin) const {
    return std::ranges::count(_skinsCatalogIds, CatalogId(_skinSystem->GetCatalog(skin)->Id())) > 0;
}

bool UICatalogsSkinNotifier::IsAlertActive() const {
    for (const CatalogId& catalogId : _skinsCatalogIds) {
        for (const Ref<ISkin>& skin : _skinSystem->GetCatalogFromId(catalogId.Name())->Skins()) {
            if (IsNeedToAlert(*skin)) return true;
        }
    }
    return false;
}

void UIStoreItemSkinNotifier::OnCreate() {
    UIBaseSkinNotifier::OnCreate();
    _item->SkinDataUpdated.Add(this, [this] { SetCurrentSkin(_item->GetSkinData().Skin); });
}

void UIStoreItemSkinNotifier::SetCurrentSkin(Ref<ISkin> skin) {
    _skin = skin;
    TryUpdateAlert(true);
}

} // namespace meta
