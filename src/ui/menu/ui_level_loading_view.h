#pragma once

#include "prelude.h"

namespace engine {
class UIView;
} // namespace engine

namespace ui {

/// The screen that covers the building of a level.
class UILevelLoadingView final : public Component {
public:
    void Validate() const override;

    /// Fully shown.
    bool IsVisible() const;
    /// Fully gone.
    bool IsHidden() const;

private:
    Ref<UIView> _view;

    ENGINE_COMPONENT(UILevelLoadingView, (Component), (_view))
};

} // namespace ui
