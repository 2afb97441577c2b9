/*
 * Simulates the consent service, with its answer kept in a small file. Update decides whether
 * consent is required, after which LoadAndShowConsentFormIfRequired may show the form; the privacy
 * options show it at any time. Both ways end in ShowForm, and every change goes through Remember.
 */
#include "platform/consent/consent_service.h"

#include "platform/stand_ins/data_file.h"
#include "platform/stand_ins/stand_in.h"
#include "platform/stand_ins/stand_in_sheet.h"

namespace platform {

namespace {

constexpr const char* MEMORY_FILE = "consent.json";

struct Memory {
    EConsentStatus status = EConsentStatus::Unknown;
    /// A refusal is respected: only the privacy options show the form again.
    bool wasAnswered = false;

    ENGINE_RECORD(Memory, (status, wasAnswered))
};

class ConsentStandIn final : public StandIn, public IConsentService {
public:
    ConsentStandIn() : StandIn("Consent") {}

    EConsentStatus Status() const override { return _memory.status; }

    Request Update(bool isUnderAgeOfConsent) override {
        Record("Update", {}, {{"under_age", isUnderAgeOfConsent}});
        const bool isAnswered = co_await Answer(Settings().consent);
        // The remembered status is left alone, so an offline start keeps the last known one.
        if (!isAnswered) co_return FormError{FormError::INTERNAL_ERROR, "The service could not be reached."};

        if (!Settings().consent.required) {
            // This also clears wasAnswered, so the player is asked afresh if consent becomes
            // required later.
            Remember({EConsentStatus::NotRequired});
        } else if (!_memory.wasAnswered) {
            // With an earlier answer neither branch runs, which keeps Obtained or a refusal as it
            // was.
            Remember({EConsentStatus::Required});
        }
        co_return std::nullopt;
    }

    Request LoadAndShowConsentFormIfRequired() override {
        Record("LoadAndShowConsentFormIfRequired");
        if (_memory.status != EConsentStatus::Required || _memory.wasAnswered) co_return std::nullopt;
        co_return co_await ShowForm();
    }

    Request ShowPrivacyOptionsForm() override {
        Record("ShowPrivacyOptionsForm");
        return ShowForm();
    }

private:
    Request ShowForm() {
        // Any code but 0 ends the request before the form opens, with nothing remembered.
        if (const int code = Settings().consent.formError) co_return FormError{code, "The form could not be shown."};
        const bool isAccepted = co_await StandInSheet::Open("ui/stand_ins/consent_form").WaitForAnswer();
        // A refusal is stored as Required with wasAnswered set; that pair is what stops the form
        // from coming back by itself.
        Remember({isAccepted ? EConsentStatus::Obtained : EConsentStatus::Required, true});
        co_return std::nullopt;
    }

    void Remember(Memory memory) {
        _memory = memory;
        DataFile::Write(MEMORY_FILE, ToJson(_memory));
    }

    Memory _memory = DataFile::Load<Memory>(MEMORY_FILE);
};

} // namespace

IConsentService& IConsentService::Instance() { return Global<ConsentStandIn>(); }

} // namespace platform
