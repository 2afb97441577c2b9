#pragma once

#include "enemies/civilians/npc_id.h"

namespace enemies {

/// The templates of each kind of civilian.
class NpcLibrary final : public Asset {
public:
    struct NpcIdReferences {
        ENpcId _id = ENpcId::NONE;
        std::vector<AssetRef<GameObject>> _assetReferences;

        ENGINE_RECORD(NpcIdReferences, (_id, _assetReferences))
    };

    /// One of the kind's templates, at random.
    std::optional<AssetRef<GameObject>> TryGetNpc(ENpcId id) const;

    void Validate() const override;

private:
    std::vector<NpcIdReferences> _npcList;

    ENGINE_ASSET(NpcLibrary, (), (_npcList))
};

} // namespace enemies
