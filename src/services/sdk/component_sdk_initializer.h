#pragma once

#include "services/sdk/base_sdk_initializer.h"

namespace platform {
class SdkComponent;
}

namespace services {

/// Starts a service by making its component from a template, with the service's own logging off.
class ComponentSdkInitializer : public BaseSdkInitializer {
protected:
    ComponentSdkInitializer(const BaseSdkConfig& config, std::string_view name, platform::SdkComponent& original);

private:
    Task<bool> InitControllerRoutine() override;

    Ref<platform::SdkComponent> _template;

    ENGINE_CLASS(ComponentSdkInitializer, (BaseSdkInitializer))
};

} // namespace services
