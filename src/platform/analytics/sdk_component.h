#pragma once

#include "prelude.h"

namespace platform {

/// Starts an analytics service when its object is created, and disables itself when that fails.
class SdkComponent : public Component {
public:
    bool IsLogging() const { return _isLogging; }
    void SetLogging(bool isLogging) { _isLogging = isLogging; }

protected:
    virtual bool StartService(const std::string& key) const = 0;

private:
    void OnCreate() override { SetEnabled(StartService(_key)); }

    std::string _key;
    bool _isLogging = false;

    ENGINE_COMPONENT(SdkComponent, (Component), (_key, _isLogging))
};

} // namespace platform
