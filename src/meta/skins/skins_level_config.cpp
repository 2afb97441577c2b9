/*
 * Answers which skin unlocks at, before or after a level, by linear scans over one authored table.
 * Validate enforces the strictly ascending order that the scans depend on: FindNext stops at the
 * first entry that is high enough, and GetPreviousSkinLevelNumber keeps the last one that is low
 * enough. Levels passed in and returned count from 0, one less than the authored number.
 */
#include "meta/skins/skins_level_config.h"

#include <limits>

#include "meta/skins/skin.h"

namespace meta {
namespace {

/// The win screen shows the fill box in whole per cent, so a won level must fill it by at least one.
constexpr int LONGEST_FILL = 100;

} // namespace

ENGINE_REGISTER(SkinsLevelConfig)

void SkinsLevelConfig::Validate() const {
    int previous = std::numeric_limits<int>::min();
    for (size_t index = 0; index < _skinsCatalog.size(); ++index) {
        const SkinLevelNumber& entry = _skinsCatalog[index];
        // The distance is measured from 0 for the first entry and after a starting skin, whose
        // level is -1; the max also keeps the smallest int out of the subtraction. Authored levels
        // 0, 5 and 105 give -1, 4 and 104 - 4 = 100, which just passes; 106 would give 101 and
        // fail.
        const int fill = entry.LevelNumber() - std::max(previous, 0);
        Require(fill <= LONGEST_FILL,
                fmt::format("_skinsCatalog[{}]._levelNumber: level {} lies {} levels past the gun before it, so that a "
                            "won level would fill the box by less than 1%; the most is {}",
                            index, entry._levelNumber, fill, LONGEST_FILL));
        Require(entry.Skin(), "each entry needs a skin");
        // An authored 1 becomes 0, which GetNextSkinLevelNumber also returns for no entry, so the
        // two could not be told apart.
        Require(entry.LevelNumber() != 0, "the fill box cannot fill towards level 1");
        Require(entry.LevelNumber() > previous,
                fmt::format("level {} must lie above the one before", entry._levelNumber));
        // The lookup returns the first entry with this skin. A repeated skin therefore yields its
        // earlier, lower level and fails here.
        Require(TryGetLevelNumber(*entry.Skin()) == entry.LevelNumber(), "Same skins " + entry.Skin()->ToString());
        previous = entry.LevelNumber();
    }
}

std::optional<int> SkinsLevelConfig::TryGetLevelNumber(const ISkin& skin) const {
    for (const SkinLevelNumber& entry : _skinsCatalog) {
        if (entry.Skin() == &skin) return entry.LevelNumber();
    }
    return std::nullopt;
}

Ref<ISkin> SkinsLevelConfig::TryGetSkin(int levelNumber) const {
    const SkinLevelNumber* entry = FindNext(levelNumber);
    return entry && entry->LevelNumber() == levelNumber ? entry->Skin() : nullptr;
}

Ref<ISkin> SkinsLevelConfig::TryGetNextSkin(int levelNumber) const {
    const SkinLevelNumber* entry = FindNext(levelNumber);
    return entry ? entry->Skin() : nullptr;
}

int SkinsLevelConfig::GetNextSkinLevelNumber(int levelNumber) const {
    const SkinLevelNumber* entry = FindNext(levelNumber);
    return entry ? entry->LevelNumber() : 0;
}

int SkinsLevelConfig::GetPreviousSkinLevelNumber(int levelNumber) const {
    int previous = 0;
    for (const SkinLevelNumber& entry : _skinsCatalog) {
        // A starting skin authored at 0 counts as an entry below level 0, and then the result is
        // -1 until a later entry is passed.
        if (entry.LevelNumber() < levelNumber) previous = entry.LevelNumber();
    }
    return previous;
}

std::vector<Ref<ISkin>> SkinsLevelConfig::GetAllSkins(int levelNumber) const {
    std::vector<Ref<ISkin>> skins;
    for (const SkinLevelNumber& entry : _skinsCatalog) {
        if (entry.LevelNumber() < levelNumber) skins.emplace_back(entry.Skin());
    }
    return skins;
}

const SkinLevelNumber* SkinsLevelConfig::FindNext(int levelNumber) const {
    for (const SkinLevelNumber& entry : _skinsCatalog) {
        if (entry.LevelNumber() >= levelNumber) return &entry;
    }
    return nullptr;
}

} // namespace meta
