#pragma once

#include "prelude.h"

namespace services {

class IRateUsConfig;
class RateUsConfig;
class RateUsData;
class UIRateUsView;

/// Decides when to ask the player for a rating, and sends a good one on to the store.
class RateUs final : public Object, public IInitializable {
public:
    /// With the placement; the popup listens.
    Event<const std::string&> Requested;
    /// With the placement and the stars, which are 0 when the popup was closed.
    Event<const std::string&, int> Rated;

    /// No in-app review is offered.
    static bool TryRequestNativeReview() { return false; }

    void Construct(RateUsConfig& config, IRateUsConfig& rateUsConfig, RateUsData& data);
    void Initialize() override;

    /// Whether a popup exists.
    bool CanShow() const { return Requested.HasSubscribers(); }
    bool WasRated() const;
    int EstimateOnOpen() const;

    /// Requests only if the rules on level, time and earlier ratings allow.
    bool TryRequest(int levelNumber, const std::string& placement);
    void Request(const std::string& placement);
    void Rate(int amount, const std::string& placement);
    void Close(const std::string& placement) { Rated(placement, 0); }
    void TransferToStore() const;

private:
    bool CanBeRerateIfUpdate() const;
    bool CanBeRateAfterLevel(int levelNumber) const;
    bool CanBeRateAfterTime() const;

    std::string _storeUrl;
    Ref<RateUsConfig> _config;
    Ref<IRateUsConfig> _rateUsConfig;
    Ref<RateUsData> _data;
};

/// Binds RateUs and makes its popup.
class RateUsComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    void Bind(Container& container);

    Ref<RateUsConfig> _config;
    Template<UIRateUsView> _viewTemplate;
    std::string _viewsParentGroup;

    ENGINE_COMPONENT(RateUsComponentInstaller, (ComponentInstaller), (_config, _viewTemplate, _viewsParentGroup))
};

} // namespace services
