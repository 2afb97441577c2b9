#pragma once

#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

#include <memory>
#include <vector>

namespace engine {

class DrawQueue;

/// Base of the components that put something in the picture. Disabling one hides it.
class Renderer : public Component {
public:
    /// Shared with every other renderer that uses them.
    const std::vector<Ref<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(const std::vector<Ref<Material>>& materials);
    /// The first, or none.
    Material* SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front().Get(); }
    /// Puts a copy of the first material, which only this renderer uses, in its place. Throws without a material.
    Material& OwnMaterial();

    /// Values that this renderer alone lays over those of its materials.
    MaterialProperties& Overrides();

    virtual bool IsOnAny(LayerMask layers) const { return layers.Contains(GetObject().GetLayer()); }
    /// Adds what the camera can see of it.
    virtual void Collect(DrawQueue& queue) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The materials or the overrides are about to differ.
    virtual void OnLookChanged() {}

    /// Sections beyond the list of materials take its last.
    Material* MaterialOf(size_t section) const;
    bool HasOwnMaterial() const { return _ownMaterial != nullptr; }
    const MaterialProperties* OverridesIfAny() const { return _overrides.IsEmpty() ? nullptr : &_overrides; }
    /// "_BaseColor" of the first material, faded by its "_Opacity"; the overrides count first.
    Color Tint() const;

private:
    std::vector<Ref<Material>> _materials;
    std::unique_ptr<Material> _ownMaterial;
    MaterialProperties _overrides;
    size_t _placeInScene = 0;

    ENGINE_COMPONENT(Renderer, (Component), (_materials))
};

} // namespace engine
