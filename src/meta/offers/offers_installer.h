#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "prelude.h"

namespace meta {

class OfferButtonsTemplatesConfig;
class OffersConfigs;

/// The flow key of each offer type.
class OffersViewsFlowConfig final : public Asset {
public:
    struct OfferTypeFlowKey {
        std::string _type;
        std::string _flowKey;

        ENGINE_RECORD(OfferTypeFlowKey, (_type, _flowKey))
    };

    /// Throws for a type that has none.
    const std::string& GetFlowKey(std::string_view type) const;

private:
    std::vector<OfferTypeFlowKey> _flowKeys;

    ENGINE_ASSET(OffersViewsFlowConfig, (Asset), (_flowKeys))
};

/// Everything that the OffersInstaller binds.
class OffersInstallerConfig final : public Asset {
public:
    void Validate() const override;

    const OfferButtonsTemplatesConfig& TemplatesConfig() const { return *_templatesConfig; }
    Ref<OffersConfigs> GetOffersConfigs() const { return _offersConfigs; }
    Ref<OffersViewsFlowConfig> FlowConfig() const { return _offersViewsFlowConfig; }

private:
    Ref<OfferButtonsTemplatesConfig> _templatesConfig;
    Ref<OffersConfigs> _offersConfigs;
    Ref<OffersViewsFlowConfig> _offersViewsFlowConfig;

    ENGINE_ASSET(OffersInstallerConfig, (Asset), (_templatesConfig, _offersConfigs, _offersViewsFlowConfig))
};

/// Binds the offers' settings, their availability, their buttons and their flow.
class OffersInstaller final : public Installer {
public:
    explicit OffersInstaller(const OffersInstallerConfig& config) : _config(config) {}

    void InstallBindings(Container& container) override;

private:
    const OffersInstallerConfig& _config;
};

} // namespace meta
