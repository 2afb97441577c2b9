/*
 * Describes a location as a list of levels plus references to two separate assets, one with
 * backgrounds and one with map patterns. LocationConfig forwards picture and pattern requests to
 * those assets, so its callers need not know them. The forwarding does not test the references,
 * and relies on OnLoaded having done so.
 */
#pragma once

#include "prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class LevelConfig;

/// The pictures behind a location's screens.
class LocationBackgroundsConfig final : public Asset {
public:
    int BackgroundsCount() const { return static_cast<int>(_backgrounds.size()); }
    Ref<Sprite> GetBackground(int index) const { return _backgrounds.at(index); }

private:
    std::vector<Ref<Sprite>> _backgrounds;

    ENGINE_ASSET(LocationBackgroundsConfig, (Asset), (_backgrounds))
};

/// The ways in which a location's points wind across the level map.
class LocationPatternsConfig final : public Asset {
public:
    struct DeltaPattern {
        /// One horizontal offset for each level.
        const std::vector<float>& Pattern() const { return _pattern; }

        // Several locations can share a pattern, so it may be longer than a given location's level
        // list, but LocationConfig::Validate refuses a shorter one.
        std::vector<float> _pattern;

        ENGINE_RECORD(DeltaPattern, (_pattern))
    };

    int PatternsCount() const { return static_cast<int>(_deltaXPatterns.size()); }
    const DeltaPattern& GetPattern(int index) const { return _deltaXPatterns.at(index); }

private:
    std::vector<DeltaPattern> _deltaXPatterns;

    ENGINE_ASSET(LocationPatternsConfig, (Asset), (_deltaXPatterns))
};

/// A group of levels, with its backgrounds and map patterns.
class LocationConfig final : public Asset {
public:
    void OnLoaded() override;
    void Validate() const override;

    int LevelsCount() const { return static_cast<int>(_levels.size()); }
    int BackgroundsCount() const { return _backgroundsConfig->BackgroundsCount(); }
    int PatternsCount() const { return _patternsConfig->PatternsCount(); }
    // The index counts from 0 within this location and is not a campaign level number. An index
    // out of range, such as the -1 of an empty LevelAddress, makes at() throw.
    const LevelConfig& GetLevelConfig(int index) const { return *_levels.at(index); }
    Ref<Sprite> GetBackground(int index) const { return _backgroundsConfig->GetBackground(index); }
    const std::vector<float>& GetDeltaXPattern(int index) const { return _patternsConfig->GetPattern(index).Pattern(); }

private:
    Ref<LocationBackgroundsConfig> _backgroundsConfig;
    Ref<LocationPatternsConfig> _patternsConfig;
    // The order sets the level numbers: moving an entry renumbers levels in the campaign.
    std::vector<Ref<LevelConfig>> _levels;

    ENGINE_ASSET(LocationConfig, (Asset), (_backgroundsConfig, _patternsConfig, _levels))
};

} // namespace game
