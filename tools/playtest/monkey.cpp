#include "monkey.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/system/preferences.h"
#include "engine/ui/inspector.h"
#include "engine/ui/widgets/button.h"
#include "foundation/currency/currencies_controller.h"
#include "game/flow/game_level_finisher_controller.h"
#include "meta/economy/currencies_keys.h"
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
        static constexpr std::array DEEDS{
            Deed{&Monkey::TapButton, 35}, Deed{&Monkey::TapTwoButtons, 10}, Deed{&Monkey::TapAnywhere, 10},
            Deed{&Monkey::Swipe, 10},     Deed{&Monkey::PressBack, 8},      Deed{&Monkey::Interrupt, 4},
            Deed{&Monkey::Restart, 0.7},  Deed{&Monkey::UpsetServices, 2},  Deed{&Monkey::Play, 5},
            Deed{&Monkey::EndRun, 10},    Deed{&Monkey::FindWayOut, 1.5},
        };
        // The distribution wants a plain range of numbers, so the weights are copied out of the
        // table. They need not add up to 100: they sum to 96.2, so Restart comes up in 0.7 / 96.2
        // of the turns, about one in 137.
        std::array<double, DEEDS.size()> weights{};
        std::ranges::transform(DEEDS, weights.begin(), &Deed::weight);
        (this->*DEEDS[std::discrete_distribution(weights.begin(), weights.end())(_random)].run)();
        _session.Wait(Between(0.01f, Chance(0.5f) ? 0.05f : 0.7f));
    }

    // RunMonkey calls this first, which replaces the session's plain launch by one with upset
    // services. The callback handed to Launch also gives the purse a random whole amount in half
    // of the launches.
    void Relaunch(bool isKilled) {
        _session.End(isKilled);
        _session.Launch([this] {
            UpsetServices();
            if (Chance(0.5f)) Preferences::SetFloat("Currency_Soft", Math::Round(Between(0, 10'000)));
        });
    }

private:
    float Between(float least, float most) { return std::uniform_real_distribution(least, most)(_random); }
    bool Chance(float chance) { return Between(0, 1) < chance; }
    // Braces evaluate their contents from left to right, so x is drawn before y. Parentheses would
    // leave that order to the compiler, and with it the meaning of a seed.
    Vector2 AnyPoint() { return Vector2{Between(0, 1), Between(0, 1)} * Screen::Size(); }

    void TapAnywhere() { Input::FeedTap(AnyPoint()); }
    void PressBack() { Input::FeedBack(); }

    Vector2 PointOnButton() {
        const std::vector<Ref<Button>> buttons = Inspector::ReachableButtons();
        if (buttons.empty()) return AnyPoint();
        return *Inspector::ScreenPointOf(buttons[_random() % buttons.size()]->GetObject());
    }

    /// With two fingers, which lift in the same frame or soon after each other.
    void TapTwoButtons() {
        // Both points are chosen before a finger goes down, and they may fall on the same button.
        const std::array points{PointOnButton(), PointOnButton()};
        for (const int finger : {0, 1}) Input::FeedTouch(ETouchPhase::Began, points[finger], finger);
        _session.Step();
        for (const int finger : {0, 1}) {
            Input::FeedTouch(ETouchPhase::Ended, points[finger], finger);
            if (Chance(0.5f)) _session.Wait(Between(0, 0.3f));
        }
    }

    void TapButton() {
        // The point is chosen once, so repeated taps land on the same spot even if the first one
        // closed or moved the button. With a 0.3 chance of going on, a call makes about 1.4 taps
        // on average.
        const Vector2 point = PointOnButton();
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
        // The first move is still at the start, and steps of 0.02 to 0.2 give roughly 5 to 50
        // moves. The loop stops short of the end point, which arrives with the Ended touch.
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
        // Only an application that lost focus without being paused waits here; a paused one is
        // resumed straight away.
        if (!application.IsPaused()) _session.Wait(Between(0, 2));
        application.SetPaused(false);
        application.SetFocus(true);
    }

    void Restart() { Relaunch(Chance(0.7f)); }

    void Upset(platform::ServiceBehaviour& service) {
        using enum platform::EAnswer;
        // The second draw happens only when the first fails, so the shares are 0.7 Succeeds, 0.3 *
        // 0.6 = 0.18 Fails and 0.12 Never.
        service.answer = Chance(0.7f) ? Succeeds : Chance(0.6f) ? Fails : Never;
        service.delay = Between(0, Chance(0.75f) ? 0.5f : 20);
    }

    void UpsetServices() {
        using enum platform::EPayment;
        platform::StandInSettings& services = platform::StandInSettings::Get();
        services.offline = Chance(0.1f);
        // The list holds pointers, so Upset changes the settings themselves and not copies of
        // them.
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

    /// A dead end between the levels would otherwise be hidden by the next restart.
    void FindWayOut() {
        _session.RunUntil([] { return GameProbe::IsRunActive() || GameProbe::IsInMenu(); },
                          [this] { _session.GetBot().ActUntilMenu(); });
    }

    void Play() {
        const double end = Time::RealNow() + Between(1, 20);
        _session.PlayUntil([end] { return Time::RealNow() >= end || !GameProbe::IsRunActive(); });
    }

    /// Left to itself the monkey would hardly ever see the screens that follow a run.
    void EndRun() {
        // A turn that finds no run, or time standing still, does nothing and draws no number;
        // DoSomething still makes its pause afterwards.
        if (!GameProbe::IsRunActive() || Time::Scale() == 0) return;
        auto& finisher = *GameProbe::Find<game::GameLevelFinisherController>();
        Chance(0.7f) ? finisher.StopWithWin() : finisher.StopWithLose();
    }

    Session& _session;
    std::mt19937 _random;
};

} // namespace

// The time is checked between deeds, so the last one may overrun it. Nothing here puts the
// services right again: the bot has to win with whatever behaviour they were last given.
void RunMonkey(Session& session, int seconds, unsigned seed) {
    Monkey monkey(session, seed);
    monkey.Relaunch(false);
    while (session.GameSeconds() < seconds) monkey.DoSomething();
    Input::ReleaseAll();
    // The monkey may have skipped ahead with a weak gun and an empty purse.
    session.PlayUntil(GameProbe::IsRunActive);
    GameProbe::Find<foundation::CurrenciesController>()->GetCurrency(meta::CurrenciesKeys::SOFT)->TryEarn(20'000);
    session.WinLevels(1);
}

} // namespace playtest
