/*
 * Finds a socket's filler in two steps: a listed name that occurs in the input, then the template
 * under exactly that name.
 */
#include "game/props/sockets_list.h"

namespace game {

ENGINE_REGISTER(SocketsList)

std::optional<std::string> SocketsList::GetAnyPlacementName(std::string_view input) const {
    for (const Placement& placement : _placements) {
        // List order decides: with "Box" before "BoxBig", the input "SCT_BoxBig" gives "Box".
        if (input.find(placement.Name) != input.npos) return placement.Name;
    }
    return std::nullopt;
}

Template<> SocketsList::GetFiller(std::string_view name) const {
    const auto found = std::ranges::find(_placements, name, &Placement::Name);
    return found == _placements.end() ? Template<>() : found->Filler;
}

} // namespace game
