#pragma once

#include "devtools/widgets/debug_tool_behaviour.h"

namespace devtools {

class DebugTool;
struct DebugMember;

/// Gives a widget to each marked member of the components that are active when the panel starts.
class DebugToolAttributesLoader final : public DebugToolBehaviour {
public:
    void Initialize(DebugTool& debugTool);
    void BindTools();
    static std::vector<Ref<Component>> FindAllObjects();
    void CreateButtons(Component& component);
    void CreateRanges(Component& component);
    void CreateToggles(Component& component);

private:
    template <class Attribute, class Access, class Function>
    void ForEachMarked(Component& component, Function add);
    void ReportMismatch(const Component& component, const DebugMember& member) const;

    Ref<DebugTool> _debugTool;

    ENGINE_COMPONENT(DebugToolAttributesLoader, (DebugToolBehaviour), ())
};

} // namespace devtools
