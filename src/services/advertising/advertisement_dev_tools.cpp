/*
 * Draws two sections of the developer panel, one for trying out ads and one for opening the
 * mediation service's debuggers. Each tool adds its Draw method to the same tab in Initialize and
 * takes it off in Dispose. The panel may be null, and then the tools do nothing.
 */
#include "services/advertising/advertisement_dev_tools.h"

#include "devtools/panel/dev_tool_controller.h"
#include "engine/ui/gui/gui.h"
#include "platform/ads/ad_mediation.h"
#include "services/advertising/advertisement.h"
#include "services/advertising/advertisement_config.h"

namespace services {

namespace {

constexpr std::string_view TAB = "TOOLS";
constexpr const char* PLACEMENT = "DEBUG";

} // namespace

AdvertisementDevTool::AdvertisementDevTool(Advertisement& advertisement, AdvertisementConfig& config,
                                           devtools::DevToolController* panel)
    : _advertisement(advertisement), _advertisementConfig(config), _devToolController(panel) {}

void AdvertisementDevTool::Initialize() {
    if (_devToolController) _devToolController->AddHandler(TAB, this, &AdvertisementDevTool::Draw);
}

void AdvertisementDevTool::Dispose() {
    // Names the same tab, object and method as Initialize, so the two calls have to change
    // together.
    if (_devToolController) _devToolController->RemoveHandler(TAB, this, &AdvertisementDevTool::Draw);
}

void AdvertisementDevTool::Draw() {
    const Gui::Box box;
    AdvertisementConfig& config = _advertisementConfig;
    Gui::Label("ADS:");
    // The toggle takes the current value and returns the one to keep, so the switch is written
    // back at each draw.
    config.SetSkipInterstitials(Gui::Toggle(config.IsSkipInterstitials(), "Skip Interstitial"));
    config.SetSkipRewarded(Gui::Toggle(config.IsSkipRewarded(), "Skip Rewarded"));
    {
        const Gui::Row row;
        // These buttons call the direct methods, so the skip switches above, the pacing and no-ads
        // have no effect on them.
        if (Gui::Button("Inter")) _advertisement.ShowInterstitial(PLACEMENT);
        if (Gui::Button("Rewarded")) _advertisement.ShowRewardedVideo(PLACEMENT);
    }
    DrawBanner();
}

void AdvertisementDevTool::DrawBanner() {
    Gui::Label("Banner:");
    const Gui::Row row;
    // Read once, so that both buttons of one draw are judged by the same state, even when a click
    // on the first changes it.
    const bool isShown = _advertisement.IsBannerShown();
    // The guard declared in the if statement lasts until that statement ends, so it covers this
    // button and not the next.
    if (const Gui::Disabled disabled(isShown); Gui::Button("Show")) _advertisement.ShowBanner(PLACEMENT);
    if (const Gui::Disabled disabled(!isShown); Gui::Button("Hide")) _advertisement.HideBanner();
}

ApplovinAdAdapterDevTool::ApplovinAdAdapterDevTool(devtools::DevToolController* panel) : _devToolController(panel) {}

void ApplovinAdAdapterDevTool::Initialize() {
    if (_devToolController) _devToolController->AddHandler(TAB, this, &ApplovinAdAdapterDevTool::Draw);
}

void ApplovinAdAdapterDevTool::Dispose() {
    if (_devToolController) _devToolController->RemoveHandler(TAB, this, &ApplovinAdAdapterDevTool::Draw);
}

void ApplovinAdAdapterDevTool::Draw() {
    const Gui::Box box;
    Gui::Label("MaxSDK:");
    const Gui::Row row;
    // The mediation instance is fetched on the click, so drawing the section does not touch it.
    if (Gui::Button("MediationDebugger")) platform::IAdMediation::Instance().ShowMediationDebugger();
    if (Gui::Button("CreativeDebugger")) platform::IAdMediation::Instance().ShowCreativeDebugger();
}

} // namespace services
