#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <memory>

class btGeneric6DofSpring2Constraint;

namespace engine {

class Rigidbody;

/// A cone-twist joint from the body on its object to another; without one it is slack. Its limits are measured from
/// the pose in which the two were connected, which for authored joints is the rest pose.
class CharacterJoint : public Component {
public:
    CharacterJoint();
    ~CharacterJoint() override;

    Rigidbody* ConnectedBody() const { return _connectedBody; }
    void SetConnectedBody(Rigidbody* body);

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Prepare();
    void Engage();
    void Disengage();

    Ref<Rigidbody> _connectedBody;
    /// The pivot and the two axes are in the object's own space.
    Vector3 _anchor{0};
    /// Along the limb.
    Vector3 _twistAxis{0, 1, 0};
    /// The limb bends about this axis by `_bendLimits`, and about the third by `_sideLimit` either way.
    Vector3 _bendAxis{1, 0, 0};
    Vector2 _bendLimits{-40, 40};
    float _sideLimit = 30;
    float _twistLimit = 20;

    Ref<Rigidbody> _body;
    /// The object's rotation relative to the connected body when they were connected.
    Quaternion _restRotation = Math::Identity;
    std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;

    ENGINE_COMPONENT(CharacterJoint, (Component),
                     (_connectedBody, _anchor, _twistAxis, _bendAxis, _bendLimits, _sideLimit, _twistLimit))
};

} // namespace engine
