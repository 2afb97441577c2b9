#pragma once

#include "prelude.h"

namespace engine {
class Renderer;
}

namespace foundation {

/// Gives a template's renderers their places in a baked lightmap, as properties for a shader that samples one.
class TemplateLightmapApplicator final : public Component {
public:
    void Init();

private:
    struct RendererInfo {
        Ref<Renderer> renderer;
        int lightmapIndex = 0;
        Vector4 lightmapOffsetScale{1, 1, 0, 0};

        ENGINE_RECORD(RendererInfo, (renderer, lightmapIndex, lightmapOffsetScale))
    };

    void OnCreate() override { Init(); }

    std::vector<RendererInfo> _rendererInfo;

    ENGINE_COMPONENT(TemplateLightmapApplicator, (Component), (_rendererInfo))
};

} // namespace foundation
