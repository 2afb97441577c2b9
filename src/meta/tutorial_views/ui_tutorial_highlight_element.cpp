/*
 * Marks tutorial elements with pooled objects, kept by element id: a list of holes and one
 * bouncing border for each id. Both kinds are spawned under their container and handed to Follow,
 * which ties them to the target's rectangle through a UISyncRectTransforms. Hiding takes the entry
 * out of its map first and then returns its objects to the pool, and disabling the component does
 * this for every id still held.
 */
#include "meta/tutorial_views/ui_tutorial_highlight_element.h"

#include "engine/scene/pools.h"
#include "engine/ui/canvas/rect_transform.h"
#include "meta/notifiers/notifier_bouncers.h"

namespace meta {

namespace {

// A marker that comes back from the pool may still carry the sync component of an earlier use, so
// that one is retargeted and a new one is added just when there is none.
void Follow(Component& marker, RectTransform& target) {
    UISyncRectTransforms* sync = marker.GetComponent<UISyncRectTransforms>();
    (sync ? *sync : marker.GetObject().AddComponent<UISyncRectTransforms>()).SetTarget(target);
}

} // namespace

ENGINE_REGISTER(UISyncRectTransforms)
ENGINE_REGISTER(UITutorialElementBorder)
ENGINE_REGISTER(UITutorialHighlightElement)

void UISyncRectTransforms::OnCreate() { _rectTransform = GetComponent<RectTransform>(); }

void UISyncRectTransforms::SetTarget(RectTransform& target) {
    _target = target;
    // Places the marker at once instead of leaving it at its old place until the next late update.
    OnLateUpdate();
}

void UISyncRectTransforms::OnLateUpdate() {
    // Without a target the marker keeps its last size and position.
    if (!_target) return;
    _rectTransform->SetSize(_target->Size());
    // The centre of the bounds does not depend on the target's pivot, which its position would.
    GetTransform().SetPosition(Vector3(_target->WorldBounds().Center(), 0));
}

void UITutorialElementBorder::OnCreate() { _rectTransform = GetComponent<RectTransform>(); }

void UITutorialElementBorder::ActivateBorderBouncer(RectTransform& target) {
    _rectTransform->SetSize(target.Size());
    GetTransform().SetPosition(Vector3(target.WorldBounds().Center(), 0));
    _borderBouncer->StartFx();
}

void UITutorialElementBorder::DeactivateBorderBouncer() { _borderBouncer->StopFx(); }

void UITutorialHighlightElement::ShowHole(const std::string& id, const std::vector<Ref<RectTransform>>& targets) {
    // Without this the new holes would be appended to the old list under the same id.
    if (_activeHoles.contains(id)) {
        Log::Warning("UITutorialHighlightElement->ShowHole: Duplicate id = {}. The oldest will be disabled", id);
        HideHole(id);
    }
    std::vector<Ref<RectTransform>>& holes = _activeHoles[id];
    for (const Ref<RectTransform>& target : targets) holes.push_back(CreateHole(*target));
}

void UITutorialHighlightElement::HideHole(const std::string& id) {
    // The entry leaves the map even if its holes are gone, which is what lets the loop in
    // ClearHoles end.
    const auto entry = _activeHoles.extract(id);
    if (!entry) return;
    for (const Ref<RectTransform>& hole : entry.mapped()) {
        if (hole) Pools::Despawn(hole->GetObject());
    }
}

Ref<RectTransform> UITutorialHighlightElement::CreateHole(RectTransform& target) {
    RectTransform& hole = *Pools::Spawn(*_elementHoleTemplate, *_holesContainer);
    Follow(hole, target);
    return hole;
}

void UITutorialHighlightElement::ShowAnimation(const std::string& id, RectTransform& target) {
    if (_activeBorders.contains(id)) {
        Log::Warning("UITutorialHighlightElement->ShowAnimation: Duplicate id = {}. The oldest will be disabled", id);
        RemoveAnimatedBorder(id);
    }
    _activeBorders[id] = CreateAnimatedBorder(target);
}

Ref<UITutorialElementBorder> UITutorialHighlightElement::CreateAnimatedBorder(RectTransform& target) {
    UITutorialElementBorder& border = *Pools::Spawn(*_elementBorderTemplate, *_bordersContainer);
    border.ActivateBorderBouncer(target);
    Follow(border, target);
    return border;
}

void UITutorialHighlightElement::RemoveAnimatedBorder(const std::string& id) {
    const auto entry = _activeBorders.extract(id);
    // A border that no longer exists has still been taken out of the map by now, so ClearBorders
    // ends too.
    if (!entry || !entry.mapped()) return;
    // Stopped before it is despawned, so that the border does not go into the pool still bouncing.
    entry.mapped()->DeactivateBorderBouncer();
    Pools::Despawn(entry.mapped()->GetObject());
}

void UITutorialHighlightElement::OnDisable() {
    ClearHoles();
    ClearBorders();
}

void UITutorialHighlightElement::ClearHoles() {
    while (!_activeHoles.empty()) HideHole(_activeHoles.begin()->first);
}

void UITutorialHighlightElement::ClearBorders() {
    while (!_activeBorders.empty()) RemoveAnimatedBorder(_activeBorders.begin()->first);
}

} // namespace meta
