#pragma once

#include "prelude.h"

namespace devtools {
class DevToolController;
}

namespace services {

class Advertisement;
class AdvertisementConfig;

/// The developer panel's section for skipping and showing ads.
class AdvertisementDevTool final : public Object, public IInitializable, public IDisposable {
public:
    AdvertisementDevTool(Advertisement& advertisement, AdvertisementConfig& config, devtools::DevToolController* panel);

    void Initialize() override;
    void Dispose() override;

private:
    void Draw();
    void DrawBanner();

    Advertisement& _advertisement;
    AdvertisementConfig& _advertisementConfig;
    Ref<devtools::DevToolController> _devToolController;
};

/// The developer panel's section that opens the mediation service's debuggers.
class ApplovinAdAdapterDevTool final : public Object, public IInitializable, public IDisposable {
public:
    explicit ApplovinAdAdapterDevTool(devtools::DevToolController* panel);

    void Initialize() override;
    void Dispose() override;

private:
    void Draw();

    Ref<devtools::DevToolController> _devToolController;
};

} // namespace services
