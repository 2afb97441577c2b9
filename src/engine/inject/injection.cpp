#include "engine/inject/injection.h"

#include "engine/inject/container.h"

namespace engine {

const Argument* Injection::TakeArgument(TypeId type) {
    for (size_t index = 0; _arguments && index < _arguments->size(); ++index) {
        const uint64_t bit = uint64_t{1} << index;
        if ((*_arguments)[index].type != type || (_takenArguments & bit)) continue;
        _takenArguments |= bit;
        return &(*_arguments)[index];
    }
    return nullptr;
}

Resolved Injection::Find(TypeId type, std::string_view id, bool isRequired) {
    if (const Argument* given = id.empty() ? TakeArgument(type) : nullptr) return given->value;
    return _container.Find({type, id, _consumer}, isRequired);
}

std::vector<Resolved> Injection::FindAll(TypeId type) { return _container.FindAll({type, {}, _consumer}); }

} // namespace engine
