/*
 * Holds the config, the screen templates and the parent group that InstallBindings hands to the
 * container. Validate requires the config and every template, but does not check the group name.
 */
#pragma once

#include "prelude.h"

namespace ui {
class UIGameMenu;
class UILevelLoadingView;
class UILevelLoseView;
class UILevelWinView;
} // namespace ui

namespace game {

class GameUIConfig;

/// Creates the four screens of the main loop.
class GameUIComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    // Defined in the source file, so it can be used only there, where the view types are complete.
    template <class View>
    void BindTemplate(Container& container, const Template<View>& original) const;

    // Passed along with each template, so the screens share one parent group.
    std::string _viewsParentGroup;
    Ref<GameUIConfig> _config;
    Template<ui::UIGameMenu> _gameMenuTemplate;
    Template<ui::UILevelWinView> _winViewTemplate;
    Template<ui::UILevelLoseView> _loseViewTemplate;
    Template<ui::UILevelLoadingView> _levelLoadingViewTemplate;

    ENGINE_COMPONENT(GameUIComponentInstaller, (ComponentInstaller),
                     (_viewsParentGroup, _config, _gameMenuTemplate, _winViewTemplate, _loseViewTemplate,
                      _levelLoadingViewTemplate))
};

} // namespace game
