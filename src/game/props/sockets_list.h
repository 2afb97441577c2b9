#pragma once

#include "prelude.h"

namespace game {

/// Says which template fills a socket, by a word in the socket's name.
class SocketsList final : public Asset {
public:
    struct Placement {
        std::string Name;
        Template<> Filler;

        ENGINE_RECORD(Placement, (Name, Filler))
    };

    const std::string& SocketPrefix() const { return _socketPrefix; }
    /// The first listed name that occurs inside the input.
    std::optional<std::string> GetAnyPlacementName(std::string_view input) const;
    Template<> GetFiller(std::string_view name) const;

private:
    std::string _socketPrefix = "SCT_";
    std::vector<Placement> _placements;

    ENGINE_ASSET(SocketsList, (Asset), (_socketPrefix, _placements))
};

} // namespace game
