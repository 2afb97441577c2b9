#include "player/upgrades/gun_upgrades_configs.h"

namespace player {

ENGINE_REGISTER(GunUpgradesConfigs)

int GunUpgradesConfigs::UpgradesCount() const {
    int count = 0;
    for (const GradeConfig& grade : _grades) count += grade.UpgradesCount();
    return count;
}

GradePosition GunUpgradesConfigs::GetGradeIndex(int index) const {
    for (int gradeIndex = 0; gradeIndex < GradesCount(); ++gradeIndex) {
        if (index < _grades[gradeIndex].UpgradesCount()) return {gradeIndex, index};
        index -= _grades[gradeIndex].UpgradesCount();
    }
    return {};
}

const GunUpgradeConfig* GunUpgradesConfigs::GetUpgradeConfig(int upgradeIndex) const {
    const auto [gradeIndex, indexInGrade] = GetGradeIndex(upgradeIndex);
    return indexInGrade < 0 ? nullptr : &_grades[gradeIndex].GetUpgradeConfig(indexInGrade);
}

const GunUpgradesConfigs::GradeConfig* GunUpgradesConfigs::GetGrade(int gradeIndex) const {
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
            step.Reset();
            best = Math::Max(best, step.FireSpeedMult());
        }
    }
    return best;
}

void GunUpgradesConfigs::InitializeUpgrades(const GunUpgradeConfig& base) {
    const GunUpgradeConfig* previous = &base;
    for (GradeConfig& grade : _grades) {
        for (GunUpgradeConfig& step : grade._configs) step.SetPreviousUpgrade(*std::exchange(previous, &step));
    }
}

void GunUpgradesConfigs::Validate() const {
    Require(_defaultUpgrade >= 0 && _defaultUpgrade < UpgradesCount(),
            "_defaultUpgrade must name a step, whose price is that of unlocking the gun");
    for (const GradeConfig& grade : _grades) Require(grade.UpgradesCount() > 0, "a grade needs a step");
}

} // namespace player
