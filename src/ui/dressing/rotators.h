#pragma once

#include "prelude.h"

namespace ui {

enum class ESpace { World, Local };
ENGINE_ENUM(ESpace, World, Local)

/// Turns its object at a steady rate, in either space and by either clock.
class SimpleRotator final : public Component {
private:
    void OnUpdate() override;

    /// Degrees per second.
    Vector3 _rotation{0};
    float _speed = 1;
    ESpace _space = ESpace::Local;
    bool _useUnscaledDeltaTime = false;

    ENGINE_COMPONENT(SimpleRotator, (Component), (_rotation, _speed, _space, _useUnscaledDeltaTime))
};

/// Turns its object about one of its own axes.
class Rotator final : public Component {
private:
    void OnUpdate() override { GetTransform().Rotate(rotationAxis * speed * Time::Delta()); }

    /// Degrees per second.
    float speed = 10;
    Vector3 rotationAxis{0, 1, 0};

    ENGINE_COMPONENT(Rotator, (Component), (speed, rotationAxis))
};

/// Turns its object by the same degrees in every frame, however long.
class Rotate final : public Component {
private:
    void OnUpdate() override { GetTransform().Rotate({x, y, z}); }

    float x = 0;
    float y = 0;
    float z = 0;

    ENGINE_COMPONENT(Rotate, (Component), (x, y, z))
};

} // namespace ui
