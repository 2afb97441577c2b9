#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// A row from the left or a column from the top. Children keep their size, except where their anchors stretch:
/// across the line they then fill it, and along it they share what the others leave.
class LinearLayout : public LayoutGroup {
private:
    void Place(std::span<RectTransform* const> children) override;

    EAxis _axis = EAxis::Horizontal;
    float _spacing = 0;

    ENGINE_COMPONENT(LinearLayout, (LayoutGroup), (_axis, _spacing))
};

} // namespace engine
