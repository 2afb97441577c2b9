/*
 * Gives the tests of the menu a launched game and short steps through its screens. A test calls
 * LaunchAt first, since the money and the skins are resolved from the running game; the settings
 * are static and can be changed before it.
 */
#pragma once

#include "engine/system/preferences.h"
#include "engine/ui/inspector.h"
#include "engine/ui/views/views.h"
#include "foundation/currency/currencies_controller.h"
#include "meta/skins/skin.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "platform/stand_ins/stand_in_settings.h"
#include "support/game/game_test.h"

namespace meta {

/// The whole game at its menu, with some levels won and some money in hand.
class MetaTest : public GameTest {
protected:
    // The level is saved ahead of the launch, while the money is set after it, once the menu is
    // up.
    void LaunchAt(int levelsWon, float money = 0) {
        Preferences::SetInt("saved_level_num", levelsWon);
        LaunchToMenu();
        Money().Set(money, true);
        RunSeconds(1);
    }

    /// Taps, and lets the screens settle.
    void Press(std::string_view name) {
        Tap(name);
        RunSeconds(0.6f);
    }

    void WatchVideo() {
        Press("Video");
        // Waits out the ad with a second to spare: for 5 seconds it runs 6, on top of the 0.6 of
        // Press.
        RunSeconds(static_cast<float>(Settings().ads.seconds) + 1);
        Press("Close");
    }

    // The whole text must match, not a part of it.
    bool IsShown(const std::string& text) { return std::ranges::count(Inspector::VisibleTexts(), text) > 0; }
    bool Owns(std::string_view skinId) { return Resolve<SkinState>().IsAvailable(skinId); }
    ISkin& SkinOf(std::string_view skinId) { return *Resolve<SkinSystem>().GetSkinById(skinId); }
    foundation::CurrencyController& Money() { return *Resolve<foundation::CurrenciesController>().GetCurrency("Soft"); }
    static platform::StandInSettings& Settings() { return platform::StandInSettings::Get(); }
};

} // namespace meta
