#pragma once

#include "meta/tutorial/tutorial_config.h"
#include "meta/tutorial/tutorial_id.h"

namespace meta {

/// Knows which tutorial is running, and stores which are finished. A running one does not survive a restart.
class TutorialSystem final : public Object {
public:
    Event<const TutorialConfig&> TutorialStarted;
    /// While it still counts as running.
    Event<const TutorialConfig&> TutorialFinished;
    /// With the refused id and the running one.
    Event<ETutorialId, ETutorialId> TutorialStartFailed;

    struct PrefsKeys {
        static constexpr char TUTORIAL[] = "tutorial";
    };

    struct DefaultValues {
        static constexpr bool FINISHED = false;
    };

    explicit TutorialSystem(const TutorialsConfig& configs) : _configs(configs) {}

    bool IsTutorialActive() const { return _config; }
    bool IsTutorialFinished(ETutorialId id) const;
    bool TryStart(ETutorialId id);
    bool TryFinish(ETutorialId id);

private:
    const TutorialsConfig& _configs;
    Ref<const TutorialConfig> _config;
};

} // namespace meta
