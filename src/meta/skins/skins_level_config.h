#pragma once

#include <optional>
#include <vector>

#include "prelude.h"

namespace meta {

class AssetSkin;
class ISkin;

/// A skin, and the level whose win unlocks it.
struct SkinLevelNumber {
    Ref<AssetSkin> Skin() const { return _skin; }
    /// Counted from 0.
    int LevelNumber() const { return _levelNumber - 1; }

    Ref<AssetSkin> _skin;
    /// Counted from 1. A starting skin at 0 is where the fill box starts from, so that the first win counts.
    int _levelNumber = 0;

    ENGINE_RECORD(SkinLevelNumber, (_skin, _levelNumber))
};

/// The unlock table, in ascending level order. Its queries count levels from 0.
class SkinsLevelConfig final : public Asset {
public:
    void Validate() const override;

    const std::vector<SkinLevelNumber>& Skins() const { return _skinsCatalog; }
    std::optional<int> TryGetLevelNumber(const ISkin& skin) const;
    Ref<ISkin> TryGetSkin(int levelNumber) const;
    /// At or after the level.
    Ref<ISkin> TryGetNextSkin(int levelNumber) const;
    // Each is 0 when there is none.
    int GetNextSkinLevelNumber(int levelNumber) const;
    int GetPreviousSkinLevelNumber(int levelNumber) const;
    /// Those of the levels before it.
    std::vector<Ref<ISkin>> GetAllSkins(int levelNumber) const;

private:
    const SkinLevelNumber* FindNext(int levelNumber) const;

    std::vector<SkinLevelNumber> _skinsCatalog;

    ENGINE_ASSET(SkinsLevelConfig, (Asset), (_skinsCatalog))
};

} // namespace meta
