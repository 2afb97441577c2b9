/*
 * Finds the templates of a kind and picks one at random, and validates beforehand that this lookup
 * succeeds for the kinds a level can ask for.
 */
#include "enemies/civilians/npc_library.h"

#include <algorithm>

#include "enemies/civilians/npc.h"
#include "engine/core/random.h"

namespace enemies {

ENGINE_REGISTER(NpcLibrary)

std::optional<AssetRef<GameObject>> NpcLibrary::TryGetNpc(ENpcId id) const {
    // The first entry with the id wins; a second entry for the same kind is not consulted.
    const auto entry = std::ranges::find(_npcList, id, &NpcIdReferences::_id);
    if (entry == _npcList.end() || entry->_assetReferences.empty()) return {};
    return Random::Pick(entry->_assetReferences);
}

void NpcLibrary::Validate() const {
    for (const auto& [id, name] : ENUMERATORS<ENpcId>) {
        Require(id == ENpcId::NONE || TryGetNpc(id), fmt::format("without a template {} hangs its checkpoint", name));
    }
    for (const NpcIdReferences& entry : _npcList) {
        // Loads templates as NPC, including those a random pick might seldom reach.
        for (const auto& reference : entry._assetReferences) Assets::Load<NPC>(reference.name);
    }
}

} // namespace enemies
