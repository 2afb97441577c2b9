#pragma once

#include "services/remote_configs/remote_configs_storage.h"

namespace services {

/// One feature that reads remote values, with every key that it may receive.
class RemoteConfigConsumerParams final : public Asset {
public:
    const std::string& Id() const { return _id; }
    const RemoteConfigsStorage& Default() const { return _default; }

private:
    std::string _id;
    RemoteConfigsStorage _default;

    ENGINE_ASSET(RemoteConfigConsumerParams, (Asset), (_id, _default))
};

/// The consumers of remote values, and the installers of their source and their cache.
class RemoteConfigsInstallConfig final : public Asset {
public:
    ComponentInstaller& Provider() const { return *_provider; }
    ComponentInstaller& Loader() const { return *_loader; }
    ComponentInstaller& Saver() const { return *_saver; }
    const std::vector<Ref<RemoteConfigConsumerParams>>& Consumers() const { return _consumers; }

    void Validate() const override;

private:
    Template<ComponentInstaller> _provider;
    Template<ComponentInstaller> _loader;
    Template<ComponentInstaller> _saver;
    std::vector<Ref<RemoteConfigConsumerParams>> _consumers;

    ENGINE_ASSET(RemoteConfigsInstallConfig, (Asset), (_provider, _loader, _saver, _consumers))
};

/// Binds each consumer's manager under its id, and the provider that fills them.
class RemoteConfigsInstaller final : public Installer {
public:
    explicit RemoteConfigsInstaller(const RemoteConfigsInstallConfig& config) : _config(config) {}

    void InstallBindings(Container& container) override;

private:
    const RemoteConfigsInstallConfig& _config;
};

} // namespace services
