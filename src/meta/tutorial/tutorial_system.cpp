/*
 * Lets one tutorial run at a time and stores a finished flag per tutorial in the preferences. The
 * held configuration is itself the running state: TryStart sets it and TryFinish clears it.
 */
#include "meta/tutorial/tutorial_system.h"

#include <string>

#include "foundation/preferences/prefs_extensions.h"
#include "meta/tutorial/tutorial_config.h"

namespace meta {

namespace {

std::string FinishedKey(ETutorialId id) {
    // For WEAPON_UNLOCK this gives "tutorial_WEAPON_UNLOCK_finished".
    return fmt::format("{0}_{1}_finished", TutorialSystem::PrefsKeys::TUTORIAL, EnumName(id));
}

} // namespace

bool TutorialSystem::IsTutorialFinished(ETutorialId id) const {
    return foundation::PrefsExtensions::GetBool(FinishedKey(id), TutorialSystem::DefaultValues::FINISHED);
}

bool TutorialSystem::TryStart(ETutorialId id) {
    if (_config) {
        TutorialStartFailed(id, _config->Id());
        return false;
    }
    // Set before the event, because TutorialStepSystem's answers depend on the tutorial being
    // active.
    _config = _configs.GetTutorialConfig(id);
    TutorialStarted(*_config);
    return true;
}

bool TutorialSystem::TryFinish(ETutorialId id) {
    if (!_config || _config->Id() != id) return false;
    // Raised before the flag is stored and the configuration cleared: a listener that calls
    // TryStart here is still refused.
    TutorialFinished(*_config);
    foundation::PrefsExtensions::SetBool(FinishedKey(id), true);
    _config = nullptr;
    return true;
}

} // namespace meta
