#include "services/sdk/component_sdk_initializer.h"

#include "platform/analytics/sdk_component.h"

namespace services {

ComponentSdkInitializer::ComponentSdkInitializer(const BaseSdkConfig& config, std::string_view name,
                                                 platform::SdkComponent& original)
    : BaseSdkInitializer(config, name), _template(original) {
    original.SetLogging(false);
}

Task<bool> ComponentSdkInitializer::InitControllerRoutine() {
    const Ref<platform::SdkComponent> component = Instantiate(*_template, Host());
    co_await NextFrame();
    co_return component && component->IsActiveAndEnabled();
}

} // namespace services
