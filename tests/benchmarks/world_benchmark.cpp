#include "../support/walker.h"
#include "engine/paths/path_search.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

#include <benchmark/benchmark.h>

namespace {

using namespace fixtures;

constexpr float FRAME = 1.0f / 60;

void AddBox(Vector3 position, Vector3 size) {
    GameObject& box = GameObject::Create("Box", {position, Math::Identity});
    box.SetLayer(Layers::Index("Surfaces"));
    box.AddComponent<BoxCollider>().SetSize(size);
}

/// As many colliders as a level has: walls along both sides, and barriers that a path must wind through.
void BuildLevel() {
    for (int index = 0; index < 600; ++index)
        AddBox({index % 2 ? 14 : -14, 1 + index / 120, index % 120 / 2 - 30}, Math::One);
    for (const int z : {-20, -10, 10, 20}) AddBox({z % 20 ? 4 : -4, 1, z}, {20, 2, 0.5f});
    BuildYard();
}

/// A whole frame in which each figure is animated, walks and asks for a path once a second, and one sweep sees them
/// all.
void Crowd(benchmark::State& state) {
    Application application(WithTestContent());
    BuildLevel();
    std::vector<std::unique_ptr<Walker>> walkers;
    for (int index = 0; index < state.range(0) + state.range(1); ++index) {
        walkers.push_back(std::make_unique<Walker>(Vector3{index % 20 - 10, 0, -8 + index / 20}));
        if (index >= state.range(0)) walkers.back()->Die();
    }
    const LayerMask mask = LayerMask::Of({"Enemy", "Surfaces"});
    std::array<RaycastHit, 32> hits;
    size_t frame = 0;
    for (auto _ : state) {
        const float z = frame / 1200 % 2 ? -8 : 8;
        for (size_t index = frame++ % 60; index < walkers.size(); index += 60) {
            walkers[index]->WalkTo({index % 20 - 10.0f, 0, z + static_cast<float>(index / 20) * -z / 8});
            // Keeps the ragdolls awake.
            walkers[index]->figure.GetTransform().Find("Hips")->GetObject().GetComponent<Rigidbody>()->AddForce(
                Math::Up * 100.0f, EForceMode::Impulse);
        }
        application.Frame(FRAME);
        benchmark::DoNotOptimize(Physics::SphereCastAll({{0, 1.5f, 9}, Math::Back}, 0.05f, hits, 50, mask));
    }
    state.counters["bullet_us"] = {Global<PhysicsWorld>().SimulationSeconds() * 1e6,
                                   benchmark::Counter::kAvgIterations};
}
BENCHMARK(Crowd)
    ->ArgNames({"walking", "ragdolls"})
    ->Args({30, 0})
    ->Args({30, 6})
    ->Args({120, 0})
    ->Iterations(3600)
    ->Unit(benchmark::kMicrosecond);

/// From end to end of a grid of 60 by 120 nodes, round four barriers.
void PathRequest(benchmark::State& state) {
    Application application(WithTestContent());
    BuildLevel();
    PathSearch search;
    Path path;
    for (auto _ : state) search.Find(Pathfinder::Active()->Graph(), {0, 0, -28}, {0, 0, 28}, 5, path);
    if (path.HasError()) state.SkipWithError("no path");
    state.counters["nodes"] = search.VisitedNodes();
}
BENCHMARK(PathRequest)->Unit(benchmark::kMicrosecond);

/// One frame's share of a scan.
void ScanStep(benchmark::State& state) {
    Application application(WithTestContent());
    BuildLevel();
    for (auto _ : state) {
        if (!Pathfinder::Active()->AdvanceScan()) Pathfinder::Active()->BeginScan();
    }
}
BENCHMARK(ScanStep)->Unit(benchmark::kMicrosecond);

} // namespace
