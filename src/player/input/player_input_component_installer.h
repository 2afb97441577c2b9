/*
 * Declares the installer whose component fields supply the view's template, its parent group and
 * the sensitivity config to the bindings.
 */
#pragma once

#include "prelude.h"

namespace player {

class PlayerInputConfig;
class UIPlayerInputView;

/// Binds the PlayerInput, which keeps its view to itself.
class PlayerInputComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    // Called from a lambda that captures this, so the installer must still exist when the
    // container runs it.
    void Bind(Container& subContainer) const;

    std::string _viewsParentGroup;
    Template<UIPlayerInputView> _viewTemplate;
    Ref<PlayerInputConfig> _playerInputConfig;

    ENGINE_COMPONENT(PlayerInputComponentInstaller, (ComponentInstaller),
                     (_viewsParentGroup, _viewTemplate, _playerInputConfig))
};

} // namespace player
