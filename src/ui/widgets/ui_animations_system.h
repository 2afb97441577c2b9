#pragma once

#include "prelude.h"

namespace ui {

class UIAnimationTarget;

/// The scene's animation targets, by id.
class UIAnimationsSystem final : public Object, public IDisposable {
public:
    void AddTarget(UIAnimationTarget& target);
    /// The first that was registered with the id, or none.
    Ref<UIAnimationTarget> GetTarget(std::string_view id) const;
    void Dispose() override { _targets.clear(); }

private:
    std::vector<Ref<UIAnimationTarget>> _targets;
};

/// Binds the UIAnimationsSystem.
class UIAnimationsComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_COMPONENT(UIAnimationsComponentInstaller, (ComponentInstaller), ())
};

} // namespace ui
