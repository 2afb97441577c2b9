/*
 * Puts copies in place of the shared materials on an owner's renderers, and later puts the
 * originals back. SpawnMaterials records each renderer's list before it writes a changed one, and
 * DespawnMaterials restores from that record. Copies given back wait in a queue for each original,
 * which TakeCopy draws on before it makes a new one.
 */
#include "enemies/looks/zombie_renderer_materials_pool.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace enemies {
namespace {

constexpr const char* CLONE_POSTFIX = "(Clone)";

} // namespace

ENGINE_REGISTER(ZombiesRendererToolComponentInstaller)

ZombieRendererMaterialsPool::ZombieRendererMaterialsPool() = default;
ZombieRendererMaterialsPool::~ZombieRendererMaterialsPool() = default;

void ZombieRendererMaterialsPool::SpawnMaterials(const Object& target, std::span<const Ref<Renderer>> renderers) {
    SpawnedModel& model = _spawned[&target];
    for (const Ref<Renderer>& renderer : renderers) {
        std::vector<Ref<Material>> materials = renderer->SharedMaterials();
        const auto isOfRenderer = [&](const auto& entry) { return entry.first == renderer; };
        // Only the first list seen for a renderer is recorded: on a second call it would already
        // hold copies.
        if (std::ranges::none_of(model.originalMaterials, isOfRenderer)) {
            model.originalMaterials.emplace_back(renderer, materials);
        }
        for (Ref<Material>& material : materials) {
            // An empty slot stays empty, so the other materials keep their places.
            if (!material) continue;
            auto& [original, copy] = model.copiesByTemplate[material];
            if (!copy) {
                original = material->GetLifetime();
                copy = TakeCopy(*material);
            }
            material = *copy;
        }
        renderer->SetSharedMaterials(materials);
    }
}

void ZombieRendererMaterialsPool::DespawnMaterials(const Object& target, bool destroy) {
    // Taking the record out of the map makes a second call for the same owner return early.
    const auto entry = _spawned.extract(&target);
    if (!entry) return;
    for (const auto& [renderer, materials] : entry.mapped().originalMaterials) {
        if (renderer) renderer->SetSharedMaterials(materials);
    }
    // The copies die with the extracted record, after the renderers have let go of them.
    if (destroy) return;
    for (auto& [material, copied] : entry.mapped().copiesByTemplate) {
        auto& [original, copy] = copied;
        // A copy whose original is gone is not kept, as no later owner could ask for it.
        if (!original.IsAlive()) continue;
        _createdMaterials[material].copies.push_back(std::move(copy));
    }
}

std::unique_ptr<Material> ZombieRendererMaterialsPool::TakeCopy(const Material& original) {
    // Zombie types leave memory with their levels, and the spares of their materials with them.
    std::erase_if(_createdMaterials, [](const auto& entry) { return !entry.second.original.IsAlive(); });
    Spares& spares = _createdMaterials[&original];
    if (spares.original != original.GetLifetime()) spares = {original.GetLifetime(), {}};
    auto& free = spares.copies;
    if (free.empty()) {
        free.push_back(original.Copy());
        free.back()->SetName(original.Name() + CLONE_POSTFIX);
    }
    std::unique_ptr<Material> copy = std::move(free.front());
    free.pop_front();
    return copy;
}

} // namespace enemies
