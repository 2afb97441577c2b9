/*
 * Chooses each frame's touches by trying one handler after another until one acts. While a run is
 * active, its view is up and time moves, the marksman has the frame to himself. Otherwise his
 * finger is lifted, and a swipe under way goes on before anything is tapped. Taps share one clock,
 * and the tutorial, the shop, the start button and the buttons that lead on are tried in that
 * order.
 */
#include "bot/bot.h"

#include "bot/taps.h"
#include "engine/input/input.h"
#include "engine/ui/inspector.h"
#include "engine/ui/views/views.h"
#include "meta/tutorial/tutorial_step_system.h"
#include "meta/tutorial/tutorial_system.h"
#include "meta/tutorial_views/ui_tutorial_button.h"

namespace playtest {
namespace {

constexpr double SECONDS_BETWEEN_TAPS = 0.5;

} // namespace

void Bot::Act() {
    if (GameProbe::IsRunActive() && Views::IsVisible("Game/Gameplay") && Time::Scale() > 0) return _marksman.Act();
    _marksman.LiftFinger();
    if (_shopper.ContinueSwipe()) return;
    // The clock comes first in the chain, so a turn that finds nothing to tap still uses up its
    // half second.
    if (IsTimeToTap() && !FollowTutorial() && !Shop() && !TapFirst({"Start"})) MoveOn();
}

void Bot::ActUntilMenu() {
    if (GameProbe::IsRunActive()) return Act();
    _marksman.LiftFinger();
    if (IsTimeToTap() && !FollowTutorial() && !GameProbe::IsInMenu()) MoveOn();
}

bool Bot::IsTimeToTap() {
    if (Time::RealNow() < _nextTap) return false;
    _nextTap = Time::RealNow() + SECONDS_BETWEEN_TAPS;
    return true;
}

/// The tutorial's overlay covers everything and passes a touch on to the step's own buttons.
bool Bot::FollowTutorial() {
    const auto tutorial = GameProbe::Find<meta::TutorialSystem>();
    if (!tutorial || !tutorial->IsTutorialActive()) return false;
    const auto steps = GameProbe::Find<meta::TutorialStepSystem>();
    for (const auto& button : GameProbe::FindComponents<meta::UITutorialButton>()) {
        const std::optional<Vector2> point = Inspector::ScreenPointOf(button->GetObject());
        if (!point || !steps->IsElementInCurrentStep(button->Id(), button->Parameter())) continue;
        Input::FeedTap(*point);
        return true;
    }
    return false;
}

bool Bot::Shop() { return _spendsMoney && _shopper.Act(); }

void Bot::MoveOn() {
    if (Views::IsVisible("Game/Lose") && TapFirst({"Restart"})) return;
    // A countdown without a visible Continue blocks the whole list below, even Close.
    if (Inspector::FindVisible("Countdown") && !Inspector::FindVisible("Continue")) return;
    TapFirst({"Accept", "Claim", "Collect", "Continue", "Next", "Close", "ClaimWithVideo"});
}

} // namespace playtest
