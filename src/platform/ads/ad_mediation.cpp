/*
 * Plays the ad-mediation service locally, with a banner object and cards in place of ads.
 * SetSdkKey notes whether there is a key, and InitializeSdk starts a routine that later raises
 * SdkInitialized if the key and the settings allow it. Both full-screen formats share one screen
 * flag and one callback thread, which are owned here.
 */
#include "platform/ads/ad_mediation.h"

#include "engine/scene/scene.h"
#include "platform/ads/full_screen_ads_stand_in.h"

namespace platform {

namespace {

class AdMediationStandIn final : public StandIn, public IAdMediation {
public:
    AdMediationStandIn() : StandIn("Ads") {}

    void SetSdkKey(const std::string& key) override {
        Record("SetSdkKey");
        _hasKey = !key.empty();
    }

    void SetIsAgeRestrictedUser(bool isRestricted) override {
        Record("SetIsAgeRestrictedUser", {}, {{"restricted", isRestricted}});
    }

    void SetHasUserConsent(bool hasConsent) override { Record("SetHasUserConsent", {}, {{"consent", hasConsent}}); }

    void InitializeSdk() override {
        Record("InitializeSdk");
        Routines::Start(InitializeRoutine());
    }

    std::string CountryCode() const override { return Settings().country; }
    IFullScreenAds& Interstitials() override { return _interstitials; }
    IFullScreenAds& RewardedAds() override { return _rewardedAds; }

    void SetBannerPlacement(const std::string&, const std::string& placement) override {
        Record("SetBannerPlacement", placement);
    }

    void ShowBanner(const std::string&) override {
        Record("ShowBanner");
        // One banner serves every ad unit, so a second ShowBanner before HideBanner is recorded
        // but makes no copy.
        if (_banner) return;
        _banner = Instantiate(Assets::Load<GameObject>("ui/stand_ins/banner"), Scenes::Persistent().AsPlacement());
    }

    void HideBanner(const std::string&) override {
        Record("HideBanner");
        if (_banner) std::exchange(_banner, nullptr)->Destroy();
    }

    void ShowMediationDebugger() override { Record("ShowMediationDebugger"); }
    void ShowCreativeDebugger() override { Record("ShowCreativeDebugger"); }

private:
    Routine InitializeRoutine() {
        // The key is looked at after the answer, so one set while the start is still waiting
        // counts too.
        const bool isAnswered = co_await Answer(Settings().ads);
        if (isAnswered && _hasKey) SdkInitialized();
    }

    bool _hasKey = false;
    bool _isScreenTaken = false;
    // Both formats take a reference to a thread that is constructed after them, so their
    // constructors may store it but not use it.
    FullScreenAdsStandIn _interstitials{false, _isScreenTaken, _callbackThread};
    FullScreenAdsStandIn _rewardedAds{true, _isScreenTaken, _callbackThread};
    Ref<GameObject> _banner;
    // One thread for both formats, as a network has, so that their callbacks keep their order. It goes first.
    WorkerThread _callbackThread;
};

} // namespace

IAdMediation& IAdMediation::Instance() { return Global<AdMediationStandIn>(); }

} // namespace platform
