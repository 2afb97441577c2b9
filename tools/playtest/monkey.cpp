#include "monkey.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/inspector.h"
#include "engine/ui/widgets/button.h"
#include "platform/stand_ins/stand_in_settings.h"
#include "session.h"

namespace playtest {
namespace {

class Monkey {
public:
    Monkey(Session& session, unsigned seed) : _session(session), _random(seed) {}

    void DoSomething() {
        struct Deed {
            void (Monkey::*run)();
            double weight;
        };
        static constexpr std::array DEEDS{Deed{&Monkey::TapButton, 35}, Deed{&Monkey::TapAnywhere, 15},
                                          Deed{&Monkey::Swipe, 15},     Deed{&Monkey::PressBack, 6},
                                          Deed{&Monkey::Interrupt, 4},  Deed{&Monkey::Restart, 0.7},
                                          Deed{&Monkey::Play, 4},       Deed{&Monkey::UpsetServices, 2}};
        std::array<double, DEEDS.size()> weights{};
        std::ranges::transform(DEEDS, weights.begin(), &Deed::weight);
        (this->*DEEDS[std::discrete_distribution(weights.begin(), weights.end())(_random)].run)();
        _session.Wait(Between(0.01f, Chance(0.5f) ? 0.05f : 0.7f));
    }

    void Relaunch(bool isKilled) {
        _session.End(isKilled);
        _session.Launch([this] { UpsetServices(); });
    }

private:
    float Between(float least, float most) { return std::uniform_real_distribution(least, most)(_random); }
    bool Chance(float chance) { return Between(0, 1) < chance; }
    Vector2 AnyPoint() { return Vector2{Between(0, 1), Between(0, 1)} * Screen::Size(); }

    void TapAnywhere() { Input::FeedTap(AnyPoint()); }
    void PressBack() { Input::FeedBack(); }

    void TapButton() {
        const std::vector<Ref<Button>> buttons = Inspector::ReachableButtons();
        if (buttons.empty()) return;
        const Vector2 point = *Inspector::ScreenPointOf(buttons[_random() % buttons.size()]->GetObject());
        do {
            Input::FeedTap(point);
            _session.Wait(Between(0.02f, 0.1f));
        } while (Chance(0.3f));
    }

    /// Now and then the finger stays down, or is a second one.
    void Swipe() {
        const int finger = Chance(0.2f) ? 1 : 0;
        const Vector2 from = AnyPoint(), to = AnyPoint();
        Input::FeedTouch(ETouchPhase::Began, from, finger);
        for (float share = 0; share < 1; share += Between(0.02f, 0.2f)) {
            _session.Step();
            Input::FeedTouch(ETouchPhase::Moved, Math::Lerp(from, to, share), finger);
        }
        if (Chance(0.2f)) TapButton();
        Input::FeedTouch(ETouchPhase::Ended, to, finger);
    }

    void Interrupt() {
        Application& application = Application::Current();
        application.SetFocus(false);
        application.SetPaused(Chance(0.5f));
        if (!application.IsPaused()) _session.Wait(Between(0, 2));
        application.SetPaused(false);
        application.SetFocus(true);
    }

    void Restart() { Relaunch(Chance(0.7f)); }

    void Upset(platform::ServiceBehaviour& service) {
        using enum platform::EAnswer;
        service.answer = Chance(0.7f) ? Succeeds : Chance(0.6f) ? Fails : Never;
        service.delay = Between(0, Chance(0.75f) ? 0.5f : 20);
    }

    void UpsetServices() {
        using enum platform::EPayment;
        platform::StandInSettings& services = platform::StandInSettings::Get();
        services.offline = Chance(0.1f);
        for (platform::AnalyticsBehaviour* analytics :
             {&services.appMetrica, &services.appsFlyer, &services.devToDev, &services.facebook, &services.firebase}) {
            Upset(*analytics);
            analytics->throws = Chance(0.1f);
        }
        Upset(services.remoteConfig);
        services.remoteConfig.throttled = Chance(0.1f);
        services.remoteConfig.values["weapons_free_unlock_with_ads"] = Chance(0.3f);
        Upset(services.ads);
        services.ads.fill = Chance(0.8f);
        services.ads.displayFails = Chance(0.2f);
        Upset(services.billing);
        services.billing.payment = Chance(0.6f) ? Succeeds : Chance(0.5f) ? Declined : Deferred;
        services.billing.deferral = Between(0, 30);
        services.billing.restoreFails = Chance(0.3f);
        Upset(services.consent);
        services.consent.formError = Chance(0.2f) ? 1 : 0;
    }

    /// Without some real play the monkey would never see what lies beyond a win.
    void Play() {
        _session.PlayUntil([end = Time::RealNow() + Between(1, 25)] { return Time::RealNow() >= end; });
    }

    Session& _session;
    std::mt19937 _random;
};

} // namespace

void RunMonkey(Session& session, int seconds, unsigned seed) {
    Monkey monkey(session, seed);
    monkey.Relaunch(false);
    while (session.GameSeconds() < seconds) monkey.DoSomething();
    Input::ReleaseAll();
    session.WinLevels(1);
}

} // namespace playtest
