#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Scene;

std::string TemplateFile(std::string_view name);

/// Makes the objects that a template or scene file describes, with their components held. `early` is set before any
/// field is read, so that content may refer back to the template being built.
GameObject& BuildTree(const std::string& file, Scene& scene, Ref<GameObject>* early = nullptr);

} // namespace engine
