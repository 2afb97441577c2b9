/*
 * Walks the components of the loaded scenes and builds a widget for each member that carries a
 * mark. The three Create methods share ForEachMarked, which filters members by mark, checks that
 * their access fits and picks the label. Initialize has to set the DebugTool first, because the
 * widgets are created through it. Members whose type does not fit are logged and get no widget.
 */
#include "devtools/widgets/debug_tool_attributes_loader.h"

#include "devtools/widgets/debug_members.h"
#include "devtools/widgets/debug_tool.h"
#include "engine/scene/scene.h"

namespace devtools {

ENGINE_REGISTER(DebugToolAttributesLoader)

void DebugToolAttributesLoader::Initialize(DebugTool& debugTool) {
    _debugTool = debugTool;
    BindTools();
}

// Each component gets its buttons first, then its ranges, then its toggles, whatever order it
// lists its members in.
void DebugToolAttributesLoader::BindTools() {
    for (Component* component : FindAllObjects()) {
        CreateButtons(*component);
        CreateRanges(*component);
        CreateToggles(*component);
    }
}

std::vector<Ref<Component>> DebugToolAttributesLoader::FindAllObjects() {
    std::vector<Ref<Component>> components;
    for (const Scene* scene : Scenes::Loaded())
        std::ranges::copy(scene->FindComponents<Component>(), std::back_inserter(components));
    return components;
}

template <class Attribute, class Access, class Function>
void DebugToolAttributesLoader::ForEachMarked(Component& component, Function add) {
    // IDebugMembers is no Component, so only a dynamic cast can tell whether this object also
    // implements it.
    auto* source = dynamic_cast<IDebugMembers*>(&component);
    if (!source) return;
    std::vector<DebugMember> members = source->DebugMembers();
    // Methods come first, then fields, then properties. The sort is stable, so field a, method b,
    // field c becomes b, a, c.
    std::ranges::stable_sort(members, {}, &DebugMember::kind);
    for (const DebugMember& member : members) {
        const auto* attribute = std::get_if<Attribute>(&member.attribute);
        if (!attribute) continue;
        // A DTToggle on a method that takes a float holds a Callback<float>, not the
        // Callback<bool> asked for here, so it is reported.
        if (const auto* access = std::get_if<Access>(&member.access)) {
            add(*access, attribute->Description.empty() ? member.name : attribute->Description, *attribute);
        } else {
            ReportMismatch(component, member);
        }
    }
}

void DebugToolAttributesLoader::CreateButtons(Component& component) {
    ForEachMarked<DTButton, Callback<>>(component, [this](const auto& call, const auto& label, const DTButton& mark) {
        _debugTool->CreateButton(call, label, mark.IsOnMain);
    });
}

void DebugToolAttributesLoader::CreateRanges(Component& component) {
    ForEachMarked<DTRange, Callback<float>>(component, [this](const auto& set, const auto& label, const DTRange& mark) {
        _debugTool->CreateRange(set, label, mark.DefaultValue, mark.Min, mark.Max, mark.IsOnMain);
    });
}

// Setting up a toggle also calls its setter with the mark's default. A marked field that holds
// true is therefore set to false here if the mark leaves DefaultValue at false.
void DebugToolAttributesLoader::CreateToggles(Component& component) {
    ForEachMarked<DTToggle, Callback<bool>>(component,
                                            [this](const auto& set, const auto& label, const DTToggle& mark) {
                                                _debugTool->CreateToggle(set, label, mark.DefaultValue, mark.IsOnMain);
                                            });
}

void DebugToolAttributesLoader::ReportMismatch(const Component& component, const DebugMember& member) const {
    constexpr std::string_view REASON = "Its type does not suit the widget";
    const std::string_view type = component.Type().name;
    if (member.kind == DebugMember::EKind::Method)
        return Err(fmt::format("Exception in method: '{}' of '{}. {}'", member.name, type, REASON));
    const std::string_view kind = member.kind == DebugMember::EKind::Field ? "field" : "property";
    Err(fmt::format("Exception in {}: '{}' of '{}'. {}", kind, member.name, type, REASON));
}

} // namespace devtools
