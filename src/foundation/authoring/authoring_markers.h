#pragma once

#include "prelude.h"

// Notes that authors leave on objects. They do nothing while the game runs.

namespace foundation {

/// Marks a point and the way it faces.
class NodeViewGizmo final : public Component {
    Color _color = Color::White;
    float _length = 1;

    ENGINE_COMPONENT(NodeViewGizmo, (Component), (_color, _length))
};

/// How a skeleton's body parts were given their colliders.
class CapsuleColliderGenerator final : public Component {
public:
    float scaleFactor = 1;
    float radiusMultiplier = 0.1f;
    bool addToLastChild = true;
    bool addRigidbody = true;
    bool addCharacterJoint = true;
    bool addCapsuleCollider = true;
    bool addBodyPart = true;

    ENGINE_COMPONENT(CapsuleColliderGenerator, (Component),
                     (scaleFactor, radiusMultiplier, addToLastChild, addRigidbody, addCharacterJoint,
                      addCapsuleCollider, addBodyPart))
};

class GammaSetter final : public Component {
    ENGINE_COMPONENT(GammaSetter, (Component), ())
};

class MagicSegmentSetter final : public Component {
    ENGINE_COMPONENT(MagicSegmentSetter, (Component), ())
};

class MissingScriptsRemover final : public Component {
    ENGINE_COMPONENT(MissingScriptsRemover, (Component), ())
};

class SocketsFiller final : public Component {
    ENGINE_COMPONENT(SocketsFiller, (Component), ())
};

class SurfacesComponentsSetter final : public Component {
    ENGINE_COMPONENT(SurfacesComponentsSetter, (Component), ())
};

} // namespace foundation
