#pragma once

#include "prelude.h"

namespace ui {

/// Base of the components that hide a set of objects for some reason of their own.
class UIBaseHiddenElement : public Component {
protected:
    void SetViewsVisible(bool isVisible) {
        for (const Ref<GameObject>& view : _views) view->SetActive(isVisible);
    }

private:
    std::vector<Ref<GameObject>> _views;

    ENGINE_COMPONENT(UIBaseHiddenElement, (Component), (_views))
};

} // namespace ui
