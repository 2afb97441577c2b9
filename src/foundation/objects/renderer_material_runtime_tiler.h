#pragma once

#include "prelude.h"

namespace foundation {

/// Sets a tiling on the renderer beside it, and leaves the shared material as it is.
class RendererMaterialRuntimeTiler final : public Component {
private:
    void OnEnable() override;

    std::string _tilingPropertyName;
    Vector2 _tiling{1, 1};

    ENGINE_COMPONENT(RendererMaterialRuntimeTiler, (Component), (_tilingPropertyName, _tiling))
};

} // namespace foundation
