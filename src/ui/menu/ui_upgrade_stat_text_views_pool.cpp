/*
 * Spawns each text under the given parent and keeps it in a list until its animation hands it back
 * or all are cleared together. The installer binds the pool with the template it copies.
 */
#include "ui/menu/ui_upgrade_stat_text_views_pool.h"

#include "engine/scene/pools.h"
#include "ui/menu/ui_upgrade_stat_text_view.h"

namespace ui {

ENGINE_REGISTER(UIUpgradeStatTextViewsPoolComponentInstaller)

void UIUpgradeStatTextViewsPool::Spawn(std::string_view statText, Transform& parent) {
    const Ref<UIUpgradeStatTextView> view =
        Pools::Spawn(_statViewTemplate, {parent.Position(), parent.Rotation(), &parent});
    view->SetEnabled(true);
    // Listed before Show, so that Despawn finds it whenever the callback comes.
    _activeObjects.push_back(view);
    // The pool has no timed return: the text's own animation, AnimationDuration long, hands it back at its end.
    view->Show(statText, {this, &UIUpgradeStatTextViewsPool::Despawn});
}

void UIUpgradeStatTextViewsPool::DespawnAllActiveObjects() {
    // The list is emptied first, so a Despawn reached during the loop cannot disturb the
    // iteration.
    const auto views = std::exchange(_activeObjects, {});
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        // A ref that no longer holds a view is skipped.
        if (*view) Pools::Despawn((*view)->GetObject());
    }
}

void UIUpgradeStatTextViewsPool::Despawn(UIUpgradeStatTextView& view) {
    std::erase(_activeObjects, &view);
    Pools::Despawn(view.GetObject());
}

void UIUpgradeStatTextViewsPoolComponentInstaller::InstallBindings(Container& container) {
    container.Bind<UIUpgradeStatTextViewsPool>().AsInterfacesAndSelf().With(*_statViewTemplate).Eager();
}

void UIUpgradeStatTextViewsPoolComponentInstaller::Validate() const {
    Require(_statViewTemplate, "_statViewTemplate is missing");
}

} // namespace ui
