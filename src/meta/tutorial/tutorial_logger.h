#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "prelude.h"

namespace meta {

class TutorialStepSystem;
class TutorialSystem;

/// Names every event of a tutorial, as the one place from which to trace them. It writes nothing.
class TutorialLogger final : public Object, public IInitializable, public IDisposable {
public:
    TutorialLogger(TutorialSystem& tutorialSystem, TutorialStepSystem& stepSystem)
        : _tutorialSystem(tutorialSystem), _stepSystem(stepSystem) {}

    void Initialize() override;
    void Dispose() override;

private:
    using Arguments = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    static void Log(std::string_view /*eventName*/, Arguments) {}

    TutorialSystem& _tutorialSystem;
    TutorialStepSystem& _stepSystem;
};

} // namespace meta
