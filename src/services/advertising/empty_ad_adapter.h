/*
 * Declares an ad adapter whose availability answers are constants, so callers can go through the
 * full-screen ad flow with no service behind it. The installer binds it for injection into
 * Advertisement.
 */
#pragma once

#include "services/advertising/ad_adapter.h"

namespace services {

/// Shows nothing, and reports every full-screen ad as watched at once.
class EmptyAdAdapter final : public BaseAdAdapter {
public:
    EmptyAdAdapter() : BaseAdAdapter("empty", "services::EmptyAdAdapter") {}

    // True even before InitializeAdapter has run and right after a show, since no ad is used up.
    bool IsInterstitialAvailable() const override { return true; }
    bool IsRewardedAvailable() const override { return true; }
    // Agrees with ShowBanner, which returns false.
    bool IsBannerAvailable() const override { return false; }
    void InitializeAdapter() override;
    bool HideBanner() override;

private:
    bool ShowInterstitial(const std::string& placement) override;
    bool ShowRewarded(const std::string& placement) override;
    bool ShowBanner(const std::string& placement) override;
    void Pretend(const AdCallbacks& callbacks, std::string_view kind, const std::string& placement) const;

    ENGINE_CLASS(EmptyAdAdapter, (BaseAdAdapter))
};

/// Binds the EmptyAdAdapter.
class EmptyAdAdapterComponentInstaller final : public BaseAdAdapterComponentInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_COMPONENT(EmptyAdAdapterComponentInstaller, (BaseAdAdapterComponentInstaller), ())
};

} // namespace services
