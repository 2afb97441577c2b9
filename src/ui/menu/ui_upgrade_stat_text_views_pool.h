#pragma once

#include "prelude.h"

namespace ui {

class UIUpgradeStatTextView;

/// Takes the floating stat texts from their pool, and gives each back when it has faded.
class UIUpgradeStatTextViewsPool final : public Object, public IDisposable {
public:
    explicit UIUpgradeStatTextViewsPool(UIUpgradeStatTextView& statViewTemplate)
        : _statViewTemplate(statViewTemplate) {}

    void Dispose() override { DespawnAllActiveObjects(); }

    void Spawn(std::string_view statText, Transform& parent);
    void DespawnAllActiveObjects();

private:
    void Despawn(UIUpgradeStatTextView& view);

    UIUpgradeStatTextView& _statViewTemplate;
    std::vector<Ref<UIUpgradeStatTextView>> _activeObjects;
};

/// Binds the UIUpgradeStatTextViewsPool.
class UIUpgradeStatTextViewsPoolComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    Template<UIUpgradeStatTextView> _statViewTemplate;

    ENGINE_COMPONENT(UIUpgradeStatTextViewsPoolComponentInstaller, (ComponentInstaller), (_statViewTemplate))
};

} // namespace ui
