#pragma once

#include "prelude.h"

namespace platform {

enum class EConsentStatus { Unknown, NotRequired, Required, Obtained };
ENGINE_ENUM(EConsentStatus, Unknown, NotRequired, Required, Obtained)

/// Why a consent request came to nothing.
struct FormError {
    static constexpr int INTERNAL_ERROR = 1;
    static constexpr int TIME_OUT = 4;

    int code;
    std::string message;
};

/// The service that knows where consent is required, asks for it and stores the answer.
class IConsentService {
public:
    using Request = Task<std::optional<FormError>>;

    static IConsentService& Instance();

    /// Stays Required for a player who has refused.
    virtual EConsentStatus Status() const = 0;
    virtual Request Update(bool isUnderAgeOfConsent) = 0;
    // These two end when the form is dismissed.
    virtual Request LoadAndShowConsentFormIfRequired() = 0;
    virtual Request ShowPrivacyOptionsForm() = 0;

protected:
    ~IConsentService() = default;
};

} // namespace platform
