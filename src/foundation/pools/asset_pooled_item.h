#pragma once

#include "prelude.h"

namespace foundation {

/// Holds one load of its instance's template for as long as the instance exists.
class AssetPooledItem final : public Component {
public:
    void Hold(GameObject& original) { _template = original; }

private:
    void OnDestroy() override;

    Ref<GameObject> _template;

    ENGINE_COMPONENT(AssetPooledItem, (Component), ())
};

} // namespace foundation
