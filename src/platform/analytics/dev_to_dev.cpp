/*
 * Plays DevToDev by recording its calls, and remembers the player's level between runs. LevelUp
 * writes the level to a data file, construction reads it back, and GetCurrentLevel answers with it
 * a frame later. Balances are flattened into single parameters by WithAmounts before they are
 * reported. Initialize answers as the settings say.
 */
#include "platform/analytics/dev_to_dev.h"

#include "platform/stand_ins/data_file.h"
#include "platform/stand_ins/stand_in.h"

namespace platform {

namespace {

constexpr const char* PROFILE_FILE = "dev_to_dev.json";

struct Profile {
    int level = 0;

    ENGINE_RECORD(Profile, (level))
};

// Adds one parameter for each currency, so 5 gold with the prefix "spent." becomes spent.gold = 5.
// Absent amounts add nothing. The prefix keeps currencies apart from the other parameters, since
// Set replaces a value whose key is already there.
EventParameters WithAmounts(EventParameters parameters, const std::string& prefix,
                            const std::optional<Balance>& amounts) {
    for (const auto& [currency, amount] : amounts.value_or(Balance{})) parameters.Set(prefix + currency, amount);
    return parameters;
}

class DevToDevStandIn final : public AnalyticsStandIn, public IDevToDev {
public:
    DevToDevStandIn() : AnalyticsStandIn("DevToDev", Settings().devToDev) {}

    // The arguments come by value because the coroutine may outlive the caller's own. The app id
    // isn't used, so the answer depends on the settings alone.
    Task<bool> Initialize(std::string, Configuration configuration,
                          Ref<IDevToDevRemoteConfigListener> abTestListener) override {
        Record("Initialize", {},
               {{"log_level", std::string(EnumName(configuration.logLevel))},
                {"tracking", std::string(EnumName(configuration.trackingAvailability))}});
        const bool isStarted = co_await Answer(Behaviour());
        // The listener hears before the caller gets its answer, and with no values. It isn't
        // called when the start fails.
        if (isStarted && abTestListener) Guarded([&] { abTestListener->OnReceived({}); });
        co_return isStarted;
    }

    void SetUserProperty(const std::string& key, const std::string& value) override {
        Record("SetUserProperty", key, {{"value", value}});
    }

    void UnsetUserProperty(const std::string& key) override { Record("UnsetUserProperty", key); }

    void CustomEvent(const std::string& name, const EventParameters& parameters) override {
        Report("CustomEvent", name, parameters);
    }

    void AdImpression(const std::string& network, double revenue, const std::string& placement,
                      const std::string& unit) override {
        Report("AdImpression", network, {{"revenue", revenue}, {"placement", placement}, {"unit", unit}});
    }

    void RealCurrencyPayment(const std::string& orderId, double price, const std::string& productId,
                             const std::string& currencyCode) override {
        Report("RealCurrencyPayment", productId, {{"order_id", orderId}, {"price", price}, {"currency", currencyCode}});
    }

    void SendBufferedEvents() override { Report("SendBufferedEvents"); }

    void StartProgressionEvent(const std::string& name, const std::string& source, int difficulty) override {
        Report("StartProgressionEvent", name, {{"source", source}, {"difficulty", difficulty}});
    }

    void FinishProgressionEvent(const std::string& name, bool successfulCompletion, int duration,
                                const std::optional<Balance>& spent, const std::optional<Balance>& earned) override {
        const EventParameters result{{"successful", successfulCompletion}, {"duration", duration}};
        // The two prefixes let one currency appear as both spent and earned.
        Report("FinishProgressionEvent", name, WithAmounts(WithAmounts(result, "spent.", spent), "earned.", earned));
    }

    void GetCurrentLevel(Callback<int> onAnswered) override {
        // If this throws, the routine isn't started and the callback is never called.
        Report("GetCurrentLevel");
        Routines::Start(AnswerLevel(std::move(onAnswered)));
    }

    void LevelUp(int level, const std::optional<Balance>& balance) override {
        Report("LevelUp", {}, WithAmounts({{"level", level}}, "balance.", balance));
        // Kept only once the report has gone through: one that throws leaves the old level both
        // here and in the file.
        _profile.level = level;
        DataFile::Write(PROFILE_FILE, ToJson(_profile));
    }

    void CurrencyAccrual(const std::string& currency, int amount, const std::string& source,
                         EAccrualType type) override {
        Report("CurrencyAccrual", currency,
               {{"amount", amount}, {"source", source}, {"type", std::string(EnumName(type))}});
    }

    void VirtualCurrencyPayment(const std::string& purchaseId, const std::string& purchaseType, int amount, int price,
                                const std::string& currency) override {
        Report("VirtualCurrencyPayment", purchaseId,
               {{"type", purchaseType}, {"amount", amount}, {"price", price}, {"currency", currency}});
    }

    void CurrentBalance(const Balance& balance) override { Report("CurrentBalance", {}, WithAmounts({}, "", balance)); }

private:
    Routine AnswerLevel(Callback<int> onAnswered) {
        co_await NextFrame();
        // The level is read after the wait: at level 3, a GetCurrentLevel followed by LevelUp(4)
        // in the same frame answers 4.
        onAnswered(_profile.level);
    }

    // Read once, when the object is constructed; from then on LevelUp changes this copy and then
    // the file.
    Profile _profile = DataFile::Load<Profile>(PROFILE_FILE);
};

} // namespace

IDevToDev& IDevToDev::Instance() { return Global<DevToDevStandIn>(); }

} // namespace platform
