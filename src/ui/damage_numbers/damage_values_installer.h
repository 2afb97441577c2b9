/*
 * Declares the installer of the damage numbers and the settings it passes on to the parts it
 * binds.
 */
#pragma once

#include "prelude.h"
#include "ui/damage_numbers/damage_value_summarize_config.h"

namespace ui {

class DamageValueViewConfig;
class DamageValuesBehaviorConfig;
class UIDamageValueView;
class UIDamageValuesView;

/// Binds the floating damage numbers in a container of their own.
class DamageValuesInstaller final : public Installer {
public:
    struct Config {
        void Validate() const;

        std::string ViewParentGroup;
        // The view that queues the numbers; it is made under ViewParentGroup.
        Template<UIDamageValuesView> ViewTemplate;
        // A single number, spawned once for each hit that is drawn.
        Template<UIDamageValueView> ItemViewTemplate;
        /// The layers whose hits give numbers at all.
        LayerMask DamageLayerMask;
        Ref<DamageValueViewConfig> ViewConfig;
        // Used for explosion damage; other numbers follow the config of the gun in hand.
        Ref<DamageValuesBehaviorConfig> ExplosionConfig;
        DamageValueSummarizeConfig SummarizeConfig;

        ENGINE_RECORD(Config, (ViewParentGroup, ViewTemplate, ItemViewTemplate, DamageLayerMask, ViewConfig,
                               ExplosionConfig, SummarizeConfig))
    };

    explicit DamageValuesInstaller(const Config& config) : _config(config) {}

    void InstallBindings(Container& container) override;

private:
    void Bind(Container& container) const;

    // A copy, so later changes to the caller's Config do not reach the bindings.
    Config _config;
};

} // namespace ui
