/*
 * Looks up tutorials and step elements, and checks that the configured data can be played through.
 * A step has to be able to end and has to let something be pressed, or the player would be stuck
 * in it.
 */
#include "meta/tutorial/tutorial_config.h"

#include <stdexcept>

#include "meta/skins/skin_ids.h"

namespace meta {

ENGINE_REGISTER(TutorialConfig)
ENGINE_REGISTER(TutorialsConfig)

const TutorialUIElement* TutorialStep::FindElement(std::string_view id, std::string_view parameter) const {
    // Both parts must match, so an element with a parameter is not found by its id alone.
    for (const TutorialUIElement& element : _uiElements) {
        if (element.Id() == id && element.Parameter() == parameter) return &element;
    }
    return nullptr;
}

void TutorialTrigger::Validate() const {
    if (_id == ETutorialTriggerId::UI_NODE) FlowNodeName::Resolve(_parameter);
    if (_id == ETutorialTriggerId::WEAPON_SELECT || _id == ETutorialTriggerId::WEAPON_UNLOCK)
        SkinId::Resolve(_parameter);
}

void TutorialConfig::Validate() const {
    Require(!_steps.empty(), "a tutorial needs a step");
    for (const TutorialStep& step : _steps) {
        // TutorialStepSystem waits for the three other trigger ids, so NONE would match no event.
        Require(step.EndTrigger().Id() != ETutorialTriggerId::NONE, "the step " + step.Id() + " would never end");
        // TutorialClickBlocker passes on touches for the current step's elements alone.
        Require(!step.UIElements().empty(), "the step " + step.Id() + " lets nothing be pressed");
    }
}

const TutorialConfig& TutorialsConfig::GetTutorialConfig(ETutorialId tutorialId) const {
    for (const Ref<TutorialConfig>& config : _configs) {
        if (config->Id() == tutorialId) return *config;
    }
    throw std::invalid_argument(std::string(EnumName(tutorialId)));
}

} // namespace meta
