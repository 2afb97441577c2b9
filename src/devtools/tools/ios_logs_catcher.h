#pragma once

#include "prelude.h"

namespace devtools {

/// Hears the log between its initialisation and its disposal, and does nothing with it.
class iOSLogsCatcher final : public Object, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override { _subscription.reset(); }

private:
    /// The log keeps a listener for as long as its owner exists.
    std::optional<Object> _subscription;
};

/// Binds nothing.
class iOSLogsCatcherComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container&) override {}

    ENGINE_COMPONENT(iOSLogsCatcherComponentInstaller, (ComponentInstaller), ())
};

} // namespace devtools
