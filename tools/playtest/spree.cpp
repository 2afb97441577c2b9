#include "spree.h"

#include <thread>

#include "engine/system/preferences_store.h"
#include "platform/stand_ins/stand_in_settings.h"
#include "services/purchases/iap_manager.h"
#include "session.h"

namespace playtest {
namespace {

/// In the menu, for the store to deliver what has been paid for and to have it confirmed.
constexpr double SECONDS_TO_SETTLE = 1.5;
constexpr double SECONDS_TO_BUY = 2;
/// From payment to delivery; long, so that many kills fall between them.
constexpr float DELIVERY_SECONDS = 0.8f;

class Spree {
public:
    Spree(Session& session, unsigned seed) : _session(session), _random(seed) {}

    void Run(int seconds) {
        ActUntil(GameProbe::IsInMenu, &Bot::ActUntilMenu);
        ActFor(SECONDS_TO_SETTLE, &Bot::Rest);
        _hasSettled = true;
        platform::StandInSettings::Get().billing.delay = DELIVERY_SECONDS;
        while (_session.GameSeconds() < seconds) {
            for (int count = _random() % 3; count > 0; --count) BuyProduct();
            ActUntil(GameProbe::IsRunActive, &Bot::Act);
            ActUntil(std::not_fn(GameProbe::IsRunActive), &Bot::Act);
            ActUntil(GameProbe::IsInMenu, &Bot::ActUntilMenu);
        }
    }

private:
    void ActUntil(const std::function<bool()>& isDone, void (Bot::*act)()) {
        _session.RunUntil(isDone, [&] {
            PrintFrame();
            (_session.GetBot().*act)();
        });
    }

    void ActFor(double seconds, void (Bot::*act)()) {
        ActUntil([end = Time::RealNow() + seconds] { return Time::RealNow() >= end; }, act);
    }

    /// Whichever one the screens are offering or not; the bot accepts the store's sheet.
    void BuyProduct() {
        services::IAPManager& store = *GameProbe::Find<services::IAPManager>();
        std::vector<std::string> onSale;
        for (const auto& item : store.AllProductCatalogItems()) {
            if (!store.IsNonConsumablePurchased(item.id)) onSale.push_back(item.id);
        }
        store.InitializePurchase(onSale[_random() % onSale.size()], "spree");
        ActFor(SECONDS_TO_BUY, &Bot::ActUntilMenu);
    }

    void PrintFrame() {
        Json frame =
            Json::Members{{"time", _session.GameSeconds()}, {"wins", _session.Wins()}, {"settled", _hasSettled}};
        if (const PreferenceValues& values = PreferencesStore::Current().Values(); values != _printed) {
            frame.Set("saved", Json::Parse(PrintPreferences(values)));
            _printed = values;
        }
        fmt::print("{}\n", frame.Dump());
        std::fflush(stdout);
        // Time for a kill to fall between this change and whatever the next frame does about it.
        if (frame.Find("saved")) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    Session& _session;
    std::mt19937 _random;
    std::optional<PreferenceValues> _printed;
    bool _hasSettled = false;
};

} // namespace

void RunSpree(Session& session, int seconds, unsigned seed) { Spree(session, seed).Run(seconds); }

} // namespace playtest
