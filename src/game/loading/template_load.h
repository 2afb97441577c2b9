#pragma once

#include "prelude.h"

namespace game {

/// One counted load of a template. It is given back when this object goes, whether or not it has arrived.
class TemplateLoad final : public Object {
public:
    explicit TemplateLoad(const AssetRef<GameObject>& reference, Callback<Ref<GameObject>> onLoaded = {});
    ~TemplateLoad() override;

    bool IsDone() const { return _isDone; }
    /// Empty until the load is done, and for good when it failed.
    Ref<GameObject> Loaded() const { return _template; }

private:
    Ref<GameObject> _template;
    bool _isDone = false;
};

} // namespace game
