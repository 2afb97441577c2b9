/*
 * Declares the installer whose serialized fields supply what the tutorial bindings need: the
 * overlay's template, the group it is placed under, and the set of tutorials.
 */
#pragma once

#include <string>

#include "prelude.h"

namespace meta {

class TutorialsConfig;
class UITutorialView;

/// Binds the tutorial's systems, and makes its overlay.
class TutorialComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    std::string _viewsParentGroup;
    Template<UITutorialView> _viewTemplate;
    // Bound as an instance, and reaches TutorialSystem as the const reference it looks tutorials
    // up in.
    Ref<TutorialsConfig> _config;

    ENGINE_COMPONENT(TutorialComponentInstaller, (ComponentInstaller), (_viewsParentGroup, _viewTemplate, _config))
};

} // namespace meta
