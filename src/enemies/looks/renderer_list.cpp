/*
 * Builds a flat renderer list, the main one first, dropping nulls and, on request, repeats.
 */
#include "enemies/looks/renderer_list.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace enemies {

void AppendRenderers(RendererList& list, Ref<Renderer> main, std::span<const Ref<Renderer>> further,
                     bool checkToDuplicate) {
    const auto append = [&](Ref<Renderer> renderer) {
        // Repeats are checked against the whole list, earlier contents included: [A] plus A, B, B
        // gives [A, B].
        if (renderer && !(checkToDuplicate && std::ranges::count(list, renderer) > 0)) list.push_back(renderer);
    };
    append(main);
    std::ranges::for_each(further, append);
}

} // namespace enemies
