/*
 * Treats the steps of a gun's grades as one run numbered from 0, and turns such a number into a
 * grade and a place in it, or into a config. InitializeUpgrades has to run before the stats of a
 * step are read, as it fills in what each one inherits. ValidateSteps works out the same
 * inheritance on copies and leaves the table as it was.
 */
#include "player/upgrades/gun_upgrades_configs.h"

namespace player {

ENGINE_REGISTER(GunUpgradesConfigs)

int GunUpgradesConfigs::UpgradesCount() const {
    int count = 0;
    for (const GradeConfig& grade : _grades) count += grade.UpgradesCount();
    return count;
}

GradePosition GunUpgradesConfigs::GetGradeIndex(int index) const {
    // With grades of 3 and 4 steps, index 5 is not below 3, becomes 2 and gives grade 1, place 2.
    // Index 7 becomes 4, then 0, and runs out of grades.
    for (int gradeIndex = 0; gradeIndex < GradesCount(); ++gradeIndex) {
        if (index < _grades[gradeIndex].UpgradesCount()) return {gradeIndex, index};
        index -= _grades[gradeIndex].UpgradesCount();
    }
    return {};
}

const GunUpgradeConfig* GunUpgradesConfigs::GetUpgradeConfig(int upgradeIndex) const {
    const auto [gradeIndex, indexInGrade] = GetGradeIndex(upgradeIndex);
    // Covers both ends: a negative index comes back as a negative place in grade 0, and one past
    // the last step as -1.
    return indexInGrade < 0 ? nullptr : &_grades[gradeIndex].GetUpgradeConfig(indexInGrade);
}

const GunUpgradesConfigs::GradeConfig* GunUpgradesConfigs::GetGrade(int gradeIndex) const {
    // Only the lower end is clamped; at() throws for an index past the last grade.
    return _grades.empty() ? nullptr : &_grades.at(Math::Max(gradeIndex, 0));
}

int GunUpgradesConfigs::GetGradeUpgradesCount(int gradeIndex) const {
    const GradeConfig* grade = GetGrade(gradeIndex);
    return grade ? grade->UpgradesCount() : -1;
}

float GunUpgradesConfigs::BestFireSpeedMult() const {
    float best = 0;
    for (const GradeConfig& grade : _grades) {
        for (GunUpgradeConfig step : grade._configs) {
            // Works on a copy and drops what it inherited, so that the gun's own multiplier,
            // passed down from the base, is not taken for one that a step sets.
            step.Reset();
            best = Math::Max(best, step.FireSpeedMult());
        }
    }
    return best;
}

void GunUpgradesConfigs::InitializeUpgrades(const GunUpgradeConfig& base) {
    const GunUpgradeConfig* previous = &base;
    for (GradeConfig& grade : _grades) {
        // The exchange hands over the step before and moves the pointer on to this one, across the
        // border between grades too. Going in order matters, since a step inherits current stats
        // that must already be resolved.
        for (GunUpgradeConfig& step : grade._configs) step.SetPreviousUpgrade(*std::exchange(previous, &step));
    }
}

void GunUpgradesConfigs::Validate() const {
    // A table without steps fails here as well, since no index is below a count of 0.
    Require(_defaultUpgrade >= 0 && _defaultUpgrade < UpgradesCount(),
            "_defaultUpgrade must name a step, whose price is that of unlocking the gun");
    for (const GradeConfig& grade : _grades) Require(grade.UpgradesCount() > 0, "a grade needs a step");
}

void GunUpgradesConfigs::ValidateSteps(const GunUpgradeConfig& base) const {
    bool isAnyPriced = false;
    for (const GradeConfig& grade : _grades)
        isAnyPriced |= std::ranges::any_of(grade._configs, &GunUpgradeConfig::HasPrice);
    GunUpgradeConfig previous = base;
    int index = 0;
    for (size_t gradeIndex = 0; gradeIndex < _grades.size(); ++gradeIndex) {
        // The index runs on from grade to grade, to be comparable with _defaultUpgrade.
        for (size_t stepIndex = 0; stepIndex < _grades[gradeIndex]._configs.size(); ++stepIndex, ++index) {
            GunUpgradeConfig step = _grades[gradeIndex]._configs[stepIndex];
            const std::string field = fmt::format("_upgradesConfigs._grades[{}]._configs[{}]", gradeIndex, stepIndex);
            Require(step.HasPrice() || !isAnyPriced,
                    fmt::format("{} has no _price, which the other steps have, so it would be free; a free step says "
                                "\"_price\": 0",
                                field));
            // Resolved before the comparison, so a step that authors damage 12 over an inherited
            // 12 counts as no change.
            step.SetPreviousUpgrade(previous);
            // The steps up to the one that the gun starts with are never bought, and that one unlocks the gun as it is.
            Require(index <= _defaultUpgrade || step.ChangesFrom(previous),
                    step.Price() > 0
                        ? fmt::format("{} changes no stat, so the player pays {} for nothing", field, step.Price())
                        : fmt::format("{} costs nothing and changes no stat", field));
            previous = step;
        }
    }
}

} // namespace player
