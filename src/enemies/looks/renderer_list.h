#pragma once

#include <span>
#include <vector>

#include "prelude.h"

namespace engine {
class Renderer;
} // namespace engine

namespace enemies {

using RendererList = std::vector<Ref<Renderer>>;

/// Appends a main renderer and then further ones, leaving out those that are missing.
void AppendRenderers(RendererList& list, Ref<Renderer> main, std::span<const Ref<Renderer>> further,
                     bool checkToDuplicate);

} // namespace enemies
