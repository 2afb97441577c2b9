#pragma once

#include "prelude.h"

namespace game {

/// A root of a level's scene that stands for a template, whose copy appears beside it when the level is built.
class TemplateReferenceSpawner final : public Component {
public:
    void Validate() const override;

    const AssetRef<GameObject>& TemplateReference() const { return _templateReference; }
    /// The callback gets an empty object when the load failed.
    void LoadAndInstance(Callback<Ref<GameObject>> callback);
    void ReleaseAndUnload();

private:
    AssetRef<GameObject> _templateReference;
    Ref<GameObject> _instance;

    ENGINE_COMPONENT(TemplateReferenceSpawner, (Component), (_templateReference))
};

} // namespace game
