#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/skins/skin_ids.h"
#include "meta/tutorial/tutorial_id.h"
#include "meta/tutorial/tutorial_names.h"

namespace meta {

enum class ETutorialTriggerId { NONE, UI_NODE, WEAPON_SELECT, WEAPON_UNLOCK };
ENGINE_ENUM(ETutorialTriggerId, NONE, UI_NODE, WEAPON_SELECT, WEAPON_UNLOCK)

/// The entering of a flow node, or a change of a skin. The parameter is the node's name or the skin's id.
struct TutorialTrigger {
    ETutorialTriggerId Id() const { return _id; }
    const std::string& Parameter() const { return _parameter; }

    ETutorialTriggerId _id = ETutorialTriggerId::NONE;
    std::string _parameter;

    void Validate() const;

    ENGINE_RECORD(TutorialTrigger, (_id, _parameter))
};

/// Something on the screen that a step points at. A store item has its skin's id as the parameter.
struct TutorialUIElement {
    const std::string& Id() const { return _id.Name(); }
    /// Empty for none.
    const std::string& Parameter() const { return _parameter.Name(); }
    bool AnimatedBorder() const { return _animatedBorder; }

    TutorialElementId _id;
    SkinId _parameter;
    bool _animatedBorder = false;

    ENGINE_RECORD(TutorialUIElement, (_id, _parameter, _animatedBorder))
};

/// What may be pressed until the trigger fires.
struct TutorialStep {
    const std::string& Id() const { return _id; }
    const std::vector<TutorialUIElement>& UIElements() const { return _uiElements; }
    const TutorialTrigger& EndTrigger() const { return _endTrigger; }
    /// The element of that id and parameter; an empty parameter stands for none.
    const TutorialUIElement* FindElement(std::string_view id, std::string_view parameter) const;

    std::string _id;
    std::vector<TutorialUIElement> _uiElements;
    TutorialTrigger _endTrigger;

    ENGINE_RECORD(TutorialStep, (_id, _uiElements, _endTrigger))
};

/// The steps of one tutorial.
class TutorialConfig final : public Asset {
public:
    void Validate() const override;

    ETutorialId Id() const { return _id; }
    const std::vector<TutorialStep>& TutorialSteps() const { return _steps; }

private:
    ETutorialId _id = ETutorialId::NONE;
    std::vector<TutorialStep> _steps;

    ENGINE_ASSET(TutorialConfig, (Asset), (_id, _steps))
};

/// All tutorials.
class TutorialsConfig final : public Asset {
public:
    /// Throws for an id that has none.
    const TutorialConfig& GetTutorialConfig(ETutorialId tutorialId) const;

private:
    std::vector<Ref<TutorialConfig>> _configs;

    ENGINE_ASSET(TutorialsConfig, (Asset), (_configs))
};

} // namespace meta
