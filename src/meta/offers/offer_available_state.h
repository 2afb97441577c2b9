#pragma once

#include <vector>

#include "prelude.h"

namespace services {
class Advertisement;
class IAPManager;
} // namespace services

namespace meta {

class SkinState;
struct OfferConfigData;

/// One condition for making an offer. It accepts the kinds of offer that it is not about.
class IOfferAvailableStateChecker {
public:
    virtual bool IsAvailable(const OfferConfigData& data) const = 0;

protected:
    ~IOfferAvailableStateChecker() = default;
};

/// Whether an offer can be made now.
class OfferAvailableState final : public Object, public IInitializable, public IDisposable {
public:
    /// The answer may have changed. A new level number does not raise it.
    Event<> Changed;

    OfferAvailableState(services::Advertisement& advertisement, SkinState& skinState, services::IAPManager& iapManager,
                        std::vector<Ref<IOfferAvailableStateChecker>> stateCheckers)
        : _advertisement(advertisement),
          _skinState(skinState),
          _iapManager(iapManager),
          _stateCheckers(std::move(stateCheckers)) {}

    void Initialize() override;

    void Dispose() override;
    bool IsAvailable(const OfferConfigData& data) const;
    void RaiseStateChanged() { Changed(); }

private:
    services::Advertisement& _advertisement;
    SkinState& _skinState;
    services::IAPManager& _iapManager;
    std::vector<Ref<IOfferAvailableStateChecker>> _stateCheckers;
};

} // namespace meta
