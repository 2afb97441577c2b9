#pragma once

#include <set>

#include "engine/assets/type_registry.h"

namespace engine {

/// Every class named by ENGINE_REGISTER, in the order of registration.
std::vector<const TypeInfo*> RegisteredTypes();

/// The classes of which `Content::Check` has made a component or a config, in this process.
const std::set<const TypeInfo*>& TypesMadeByCheck();
/// Called wherever content makes an object by its class.
void NoteMade(const TypeInfo& type);

} // namespace engine
