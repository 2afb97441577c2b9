#pragma once

#include "prelude.h"

namespace enemies {

/// Gives each part below it the mesh of its piece, so that all kinds of zombie share one set of pieces and pools.
class ZombiePieceMeshes final : public Component {
public:
    void Validate() const override;

private:
    void OnCreate() override;

    /// Holds a model for each part that can be cut off, named after the part's object.
    std::string _folder;

    ENGINE_COMPONENT(ZombiePieceMeshes, (Component), (_folder))
};

} // namespace enemies
