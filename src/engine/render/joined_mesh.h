#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// The meshes of one skin end to end, so that a figure made of parts takes one draw for each unbroken run of them.
class JoinedMesh {
public:
    /// Only meshes with one material and no blend shapes can be joined.
    static bool Accepts(const Mesh& part);

    void Add(Mesh& part);
    /// Made on first use.
    const Mesh& Whole() const;

private:
    std::vector<const Mesh*> _parts;
    std::uint32_t _indexCount = 0;
    mutable std::unique_ptr<Mesh> _whole;
};

} // namespace engine
