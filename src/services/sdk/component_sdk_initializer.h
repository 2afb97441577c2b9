#pragma once

#include "services/sdk/base_sdk_initializer.h"

namespace platform {
class SdkComponent;
}

namespace services {

/// Makes a service's component from a new, injected copy of its template.
class SdkComponentFactory final : public Object {
public:
    SdkComponentFactory(Container& container, platform::SdkComponent& original)
        : _container(container), _original(original) {}

    Ref<platform::SdkComponent> Create() const;

private:
    Container& _container;
    Ref<platform::SdkComponent> _original;
};

/// Starts a service by making its component.
class ComponentSdkInitializer : public BaseSdkInitializer {
protected:
    ComponentSdkInitializer(const BaseSdkConfig& config, std::string_view name, SdkComponentFactory& factory)
        : BaseSdkInitializer(config, name), _factory(factory) {}

private:
    Task<std::optional<bool>> InitControllerRoutine() override;

    SdkComponentFactory& _factory;

    ENGINE_CLASS(ComponentSdkInitializer, (BaseSdkInitializer))
};

} // namespace services
