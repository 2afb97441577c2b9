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

/// Notes on an object that its colours were set from a ReplacementsList.
class GammaSetter final : public Component {
    ENGINE_COMPONENT(GammaSetter, (Component), ())
};

/// Notes on an object that it was set up as a level segment.
class MagicSegmentSetter final : public Component {
    ENGINE_COMPONENT(MagicSegmentSetter, (Component), ())
};

/// Notes on an object that it was cleaned of unknown components.
class MissingScriptsRemover final : public Component {
    ENGINE_COMPONENT(MissingScriptsRemover, (Component), ())
};

/// Notes on an object that its sockets were filled from a SocketsList.
class SocketsFiller final : public Component {
    ENGINE_COMPONENT(SocketsFiller, (Component), ())
};

/// Notes on an object that its colliders were given their surfaces.
class SurfacesComponentsSetter final : public Component {
    ENGINE_COMPONENT(SurfacesComponentsSetter, (Component), ())
};

} // namespace foundation
