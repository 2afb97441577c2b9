#pragma once

#include <vector>

#include "player/upgrades/gun_upgrade_config.h"

namespace player {

/// Where a step stands among the grades; both are -1 past the last step.
struct GradePosition {
    int gradeIndex = -1;
    int indexInGrade = -1;

    bool operator==(const GradePosition&) const = default;
};

/// The upgrade steps of one gun, numbered across its grades.
class GunUpgradesConfigs final : public Asset {
public:
    struct GradeConfig {
        std::vector<GunUpgradeConfig> _configs;

        int UpgradesCount() const { return static_cast<int>(_configs.size()); }
        const GunUpgradeConfig& GetUpgradeConfig(int index) const { return _configs.at(index); }

        ENGINE_RECORD(GradeConfig, (_configs))
    };

    /// The step that the gun starts with; -1 is the gun without any.
    int DefaultUpgrade() const { return _defaultUpgrade; }
    int UpgradesCount() const;
    int GradesCount() const { return static_cast<int>(_grades.size()); }

    /// A negative index lies in grade 0.
    GradePosition GetGradeIndex(int index) const;
    /// Null for an index that names no step.
    const GunUpgradeConfig* GetUpgradeConfig(int upgradeIndex) const;
    /// Null without grades; a negative index gives the first.
    const GradeConfig* GetGrade(int gradeIndex) const;
    /// -1 without grades.
    int GetGradeUpgradesCount(int gradeIndex) const;
    /// 0 when no step sets one.
    float BestFireSpeedMult() const;

    /// Lets each step inherit the stats that it leaves out.
    void InitializeUpgrades(const GunUpgradeConfig& base);
    void Validate() const override;
    /// That each step bought after the unlock changes a stat, over the gun's own stats, and that a price is left out
    /// only where every step leaves it out.
    void ValidateSteps(const GunUpgradeConfig& base) const;

private:
    int _defaultUpgrade = 0;
    std::vector<GradeConfig> _grades;

    ENGINE_ASSET(GunUpgradesConfigs, (), (_defaultUpgrade, _grades))
};

} // namespace player
