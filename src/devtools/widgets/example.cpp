/*
 * Demonstrates both ways into the panel: OnStart creates colour buttons directly, while
 * DebugMembers offers the rotations by name. Those carry no mark, so they get a widget only
 * through a binder.
 */
#include "devtools/widgets/example.h"

#include "devtools/widgets/debug_tool.h"
#include "engine/render/renderer.h"

namespace devtools {

ENGINE_REGISTER(Example)

void Example::Construct(DebugTool* debugTool) {
    // A null argument leaves the reference set in content untouched.
    if (debugTool) _debugTool = debugTool;
}

std::vector<DebugMember> Example::DebugMembers() {
    return {DebugMember::Method(this, "RotateX", &Example::RotateX),
            DebugMember::Method(this, "RotateY", &Example::RotateY),
            DebugMember::Method(this, "RotateZ", &Example::RotateZ)};
}

// The object needs at least one child.
void Example::OnCreate() { _cube = GetTransform().Children().at(0); }

void Example::OnStart() {
    if (!_debugTool) return;
    AddColorButton("Make cube red", {1, 0, 0, 1}, true);
    AddColorButton("Make cube blue", {0, 0, 1, 1}, false);
    AddColorButton("Make cube green", {0, 1, 0, 1}, false);
    AddColorButton("Clear cube color", Color::White, false);
}

void Example::AddColorButton(std::string description, Color color, bool isOnMain) {
    // The engine's materials take their tint as "_BaseColor"; a "_Color" would reach no shader.
    const auto paint = [this, color] {
        _cube->GetObject().GetComponentInChildren<Renderer>()->OwnMaterial().SetColor("_BaseColor", color);
    };
    _debugTool->CreateButton({this, paint}, std::move(description), isOnMain);
}

// Replaces one angle and keeps the other two: axis 1 with 90 turns (10, 20, 30) into (10, 90, 30).
void Example::SetAngle(int axis, float degrees) {
    Vector3 angles = _cube->EulerAngles();
    angles[axis] = degrees;
    _cube->SetEulerAngles(angles);
}

} // namespace devtools
