/*
 * Checks that the actor has a body, hands and an inactive model for each named arms type, and
 * looks a model up by its type.
 */
#include "player/actor/arms_actor_view.h"

#include "engine/physics/rigidbody.h"

namespace player {

ENGINE_REGISTER(ArmsActorView)

void ArmsActorView::Validate() const {
    Require(_rigidbody && _hands, "_rigidbody and _hands are needed");
    for (const auto& [type, name] : ENUMERATORS<EArmsType>) {
        Require(type == EArmsType::None || _armsDictionary.contains(type), fmt::format("there are no {} arms", name));
    }
    for (const auto& [type, arms] : _armsDictionary) {
        Require(arms && !arms->GetObject().IsActiveSelf(), "arms must start inactive: only the gun's own are shown");
    }
}

// Only looks the model up: none is switched on or off here, so hiding the old arms and showing the
// new ones is left to the caller.
Ref<ArmsView> ArmsActorView::ChangeArms(EArmsType armsType) const {
    const auto found = _armsDictionary.find(armsType);
    if (found != _armsDictionary.end()) return found->second;
    Log::Warning("[ArmsActorView] Arms with type {} didn't find", EnumName(armsType));
    return {};
}

} // namespace player
