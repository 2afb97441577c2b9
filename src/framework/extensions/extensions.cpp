#include "framework/extensions/extensions.h"

namespace framework::Extensions {

void ResetLocal(Transform& transform, bool clearParent) {
    if (clearParent) transform.SetParent(nullptr);
    transform.SetLocalPose(Math::Zero, Math::Identity);
    transform.SetLocalScale(Math::One);
}

} // namespace framework::Extensions
