#pragma once

#include "engine/assets/type_registry.h"

namespace engine {

/// Every class named by ENGINE_REGISTER, in the order of registration.
std::vector<const TypeInfo*> RegisteredTypes();

} // namespace engine
