#include "meta/tutorial_views/ui_tutorial_highlight_element.h"

#include "engine/scene/pools.h"
#include "engine/ui/canvas/rect_transform.h"

namespace meta {

namespace {

GameObject& SpawnOver(RectTransform& target, const UISyncRectTransforms& original, Transform& container) {
    UISyncRectTransforms& marker = *Pools::Spawn(original, container);
    marker.SetTarget(target);
    return marker.GetObject();
}

} // namespace

ENGINE_REGISTER(UISyncRectTransforms)
ENGINE_REGISTER(UITutorialHighlightElement)

void UISyncRectTransforms::SetTarget(RectTransform& target) {
    _target = target;
    OnLateUpdate();
}

void UISyncRectTransforms::OnLateUpdate() {
    if (!_target) return;
    GetComponent<RectTransform>()->SetSize(_target->Size());
    GetTransform().SetPosition(Vector3(_target->WorldBounds().Center(), 0));
}

void UITutorialHighlightElement::ShowHole(const std::string& id, const std::vector<Ref<RectTransform>>& targets) {
    RemoveDuplicate(_activeHoles, id, "ShowHole");
    for (const Ref<RectTransform>& target : targets) {
        _activeHoles[id].emplace_back(SpawnOver(*target, *_elementHoleTemplate, *_holesContainer));
    }
}

void UITutorialHighlightElement::ShowAnimation(const std::string& id, RectTransform& target) {
    RemoveDuplicate(_activeBorders, id, "ShowAnimation");
    _activeBorders[id].emplace_back(SpawnOver(target, *_elementBorderTemplate, *_bordersContainer));
}

void UITutorialHighlightElement::OnDisable() {
    for (Markers* markers : {&_activeHoles, &_activeBorders}) {
        while (!markers->empty()) Remove(*markers, markers->begin()->first);
    }
}

void UITutorialHighlightElement::RemoveDuplicate(Markers& markers, const std::string& id, std::string_view operation) {
    if (!markers.contains(id)) return;
    Log::Warning("UITutorialHighlightElement->{}: Duplicate id = {}. The oldest will be disabled", operation, id);
    Remove(markers, id);
}

void UITutorialHighlightElement::Remove(Markers& markers, const std::string& id) {
    const auto entry = markers.extract(id);
    if (!entry) return;
    for (const Ref<GameObject>& marker : entry.mapped()) {
        if (marker) Pools::Despawn(*marker);
    }
}

} // namespace meta
