/*
 * Makes the component from its template and, one frame later, reports success if it exists and is
 * active and enabled.
 */
#include "services/sdk/component_sdk_initializer.h"

#include "platform/analytics/sdk_component.h"

namespace services {

Ref<platform::SdkComponent> SdkComponentFactory::Create() const { return _container.Instantiate(*_original); }

Task<std::optional<bool>> ComponentSdkInitializer::InitControllerRoutine() {
    const Ref<platform::SdkComponent> component = _factory.Create();
    co_await NextFrame();
    co_return component && component->IsActiveAndEnabled();
}

} // namespace services
