#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "meta/offers/offer_config_data.h"

namespace meta {

/// Makes the settings of one offer, afresh each time, since remote values change.
class IOfferConfigManager {
public:
    virtual const std::string& Type() const = 0;
    virtual std::unique_ptr<OfferConfigData> GetOfferConfigData() const = 0;

protected:
    ~IOfferConfigManager() = default;
};

/// Finds an offer's settings by its type, and throws for an unknown one.
class OffersConfigsManager final : public Object {
public:
    explicit OffersConfigsManager(std::vector<Ref<IOfferConfigManager>> managers) : _managers(std::move(managers)) {}

    std::unique_ptr<OfferConfigData> GetOfferConfigData(std::string_view type) const;
    float GetRepeatTimeInterval(std::string_view type) const { return GetOfferConfigData(type)->RepeatTimeInterval; }
    bool IsOfferExpiriable(std::string_view type) const { return GetOfferConfigData(type)->IsExpiriable; }

private:
    std::vector<Ref<IOfferConfigManager>> _managers;
};

} // namespace meta
