#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "prelude.h"

namespace engine {
class RectTransform;
}

namespace meta {

class LocationsLevelMapViewConfig;
class UILocationsLevelMapElementContainer;
struct LevelMapLevel;

enum class EElementState { None, Completed, Current, Upcoming };
ENGINE_ENUM(EElementState, None, Completed, Current, Upcoming)

/// The point of one level, with a look for each state that it can take.
class UILocationsLevelMapElement final : public Component {
public:
    struct ContainerState {
        EElementState State = EElementState::None;
        Ref<UILocationsLevelMapElementContainer> Container;

        ENGINE_RECORD(ContainerState, (State, Container))
    };

    void Setup(const LocationsLevelMapViewConfig& config, EElementState state, const LevelMapLevel& level,
               Vector2 position);
    Vector3 Position() const;
    EElementState State() const { return _currentState; }
    /// Shows or hides the current look; shown, its pulse starts if it is not running.
    void SetActive(bool isActive);
    /// Morphs into the state's look. Empty when there is nothing to do.
    Tween SetState(EElementState state, float duration);
    void SetCurrentState(EElementState state);

private:
    Ref<UILocationsLevelMapElementContainer> ContainerOf(EElementState state) const;

    Ref<RectTransform> _root;
    std::vector<ContainerState> _containers;
    EElementState _currentState = EElementState::None;

    ENGINE_COMPONENT(UILocationsLevelMapElement, (Component), (_root, _containers))
};

} // namespace meta
