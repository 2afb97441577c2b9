#pragma once

#include <deque>
#include <map>
#include <memory>

#include "enemies/looks/renderer_list.h"

namespace engine {
class Material;
} // namespace engine

namespace enemies {

/// Lends an owner its own copies of the materials on its renderers, so that it can grey and fade alone.
class ZombieRendererMaterialsPool final : public Object {
public:
    ZombieRendererMaterialsPool();
    ~ZombieRendererMaterialsPool() override;

    /// Renderers of one owner that shared a material share its copy.
    void SpawnMaterials(const Object& target, std::span<const Ref<Renderer>> renderers);
    /// Restores the owner's renderers, and destroys the copies or keeps them for the next owner.
    void DespawnMaterials(const Object& target, bool destroy);

private:
    /// What one owner holds.
    struct SpawnedModel {
        std::map<const Material*, std::pair<Lifetime, std::unique_ptr<Material>>> copiesByTemplate;
        std::vector<std::pair<Ref<Renderer>, std::vector<Ref<Material>>>> originalMaterials;
    };

    std::unique_ptr<Material> TakeCopy(const Material& original);

    /// Copies put back, for the next owner of the same original.
    struct Spares {
        /// Tells the original from a later material at the same address, once the original's model has been freed.
        Lifetime original;
        std::deque<std::unique_ptr<Material>> copies;
    };

    std::map<const Material*, Spares> _createdMaterials;
    std::map<const Object*, SpawnedModel> _spawned;
};

class ZombiesRendererToolComponentInstaller final : public ComponentInstaller {
    void InstallBindings(Container& container) override { container.Bind<ZombieRendererMaterialsPool>().Eager(); }

    ENGINE_COMPONENT(ZombiesRendererToolComponentInstaller, (ComponentInstaller), ())
};

} // namespace enemies
