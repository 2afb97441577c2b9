#pragma once

#include "foundation/routines/routines_runner.h"

namespace services {

class IConsentProvider;

/// The start-up of one outside service.
class ISdkInitializer {
public:
    /// Once, with the outcome, after the state has been updated.
    Event<bool> Initialized;

    /// The start-up has ended, well or badly.
    virtual bool IsInitialized() const = 0;
    virtual bool IsInitializedSuccess() const = 0;
    virtual bool MustBeInitialized() const = 0;
    virtual bool MustBeInitializedSuccess() const = 0;

protected:
    ~ISdkInitializer() = default;
};

/// When a service may start.
class BaseSdkConfig : public Asset {
public:
    bool WaitConsentDecision() const { return _waitConsentDecision; }
    bool InitOnlyIfConsentAccepted() const { return _initOnlyIfConsentAccepted; }
    bool MustBeInitialized() const { return _mustBeInitialized; }
    bool MustBeInitializedSuccess() const { return _mustBeInitializedSuccess; }
    /// Seconds of game time.
    float InitDelay() const { return _initDelay; }

private:
    bool _waitConsentDecision = false;
    bool _initOnlyIfConsentAccepted = false;
    bool _mustBeInitialized = false;
    bool _mustBeInitializedSuccess = false;
    float _initDelay = 0;

    ENGINE_ASSET(BaseSdkConfig, (Asset),
                 (_waitConsentDecision, _initOnlyIfConsentAccepted, _mustBeInitialized, _mustBeInitializedSuccess,
                  _initDelay))
};

/// Hosts the start-up routines.
class SDKRoutinesRunner final : public foundation::BaseRoutinesRunner {
    ENGINE_COMPONENT(SDKRoutinesRunner, (BaseRoutinesRunner), ())
};

/// Starts a service once the player's consent allows it, and reports the outcome once.
class BaseSdkInitializer : public Object, public ISdkInitializer, public IInitializable, public IDisposable {
public:
    void Construct(IConsentProvider* consentProvider, SDKRoutinesRunner& routinesRunner);
    void Initialize() override;
    void Dispose() override;

    bool IsInitialized() const override { return _isInitialized; }
    bool IsInitializedSuccess() const override { return _isInitializedSucceed; }
    bool MustBeInitialized() const override { return _config.MustBeInitialized(); }
    bool MustBeInitializedSuccess() const override { return _config.MustBeInitializedSuccess(); }
    bool IsInitializing() const { return _isInitializing; }
    float InitDelay() const { return _config.InitDelay(); }
    /// The player's decision forbids the service to start.
    bool IsRefused() const;

protected:
    /// The name is that of the subclass, for the log.
    BaseSdkInitializer(const BaseSdkConfig& config, std::string_view name) : _config(config), _name(name) {}

    /// Runs after the delay, and tells whether the service is usable. Without an outcome the start-up stays running.
    virtual Task<std::optional<bool>> InitControllerRoutine() = 0;
    virtual void MarkAsInitialized(bool isSuccess);
    virtual void SetConsentDecision(bool isAccepted) { _isConsentAccepted = isAccepted; }

    bool IsConsentAccepted() const { return _isConsentAccepted; }

private:
    void OnUserConsentChanged(bool isAccepted);
    void InitController();
    Routine StartUp();

    const BaseSdkConfig& _config;
    std::string_view _name;
    Ref<IConsentProvider> _consentProvider;
    Ref<SDKRoutinesRunner> _routinesRunner;
    bool _isInitializing = false;
    bool _isInitialized = false;
    bool _isInitializedSucceed = false;
    bool _isConsentAccepted = false;

    ENGINE_CLASS(BaseSdkInitializer, (ISdkInitializer))
};

/// Binds one service's initializer.
class BaseSdkAssetInstaller : public AssetInstaller {
    ENGINE_ASSET(BaseSdkAssetInstaller, (AssetInstaller), ())
};

/// Binds the routine host and the initializers.
class SdkAssetInstaller final : public AssetInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    std::vector<Ref<BaseSdkAssetInstaller>> _installers;

    ENGINE_ASSET(SdkAssetInstaller, (AssetInstaller), (_installers))
};

} // namespace services
