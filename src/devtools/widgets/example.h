#pragma once

#include "devtools/widgets/debug_members.h"

namespace devtools {

class DebugTool;

/// Shows how the widget panel is used: buttons colour its first child, and binders can turn it.
class Example final : public Component, public IDebugMembers {
public:
    void Construct(DebugTool* debugTool);
    std::vector<DebugMember> DebugMembers() override;

    void RotateX(float degrees) { SetAngle(0, degrees); }
    void RotateY(float degrees) { SetAngle(1, degrees); }
    void RotateZ(float degrees) { SetAngle(2, degrees); }

private:
    void OnCreate() override;
    void OnStart() override;
    void AddColorButton(std::string description, Color color, bool isOnMain);
    void SetAngle(int axis, float degrees);

    Ref<Transform> _cube;
    Ref<DebugTool> _debugTool;

    ENGINE_COMPONENT(Example, (Component), (_debugTool))
};

} // namespace devtools
