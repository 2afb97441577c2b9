/*
 * Checks when a timed opacity change reports that it is done, for renderers that have the
 * property, renderers that lack it and no renderers at all. In each case the callback has to come
 * exactly once and never from within the call that starts the change.
 */
#include "enemies/looks/zombie_renderer_materials_controller.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

using namespace enemies;

namespace {

using ZombieMaterialsTest = EngineTest;

TEST_F(ZombieMaterialsTest, ATimedChangeCallsBackWhenItsTweensAreDone) {
    struct Case {
        const char* what;
        const char* material;
        bool hasRenderer;
        /// After the first update; otherwise only once its half second is over.
        bool isAtOnce;
    };
    for (const auto& [what, material, hasRenderer, isAtOnce] :
         {Case{"a material with the property", "{}", true, false},
          Case{"materials without it", R"("materials/effects/blood_pool.json")", true, true},
          Case{"no renderers", "{}", false, false}}) {
        SCOPED_TRACE(what);
        GameObject& owner =
            Spawn(fmt::format(R"({{"MeshRenderer": {{"_mesh": "Quad", "_materials": [{}]}}}})", material));
        const std::vector<Ref<Renderer>> renderers{owner.GetComponent<MeshRenderer>()};
        int calls = 0;
        // Passing an empty span leaves nothing to animate, yet the callback still waits out the
        // half second, unlike for a material without the property.
        ZombieRendererMaterialsController::SetOpacity(hasRenderer ? renderers : std::span<const Ref<Renderer>>{}, 0,
                                                      owner, 0.5f, [&] { ++calls; });
        EXPECT_EQ(calls, 0);
        RunFrames();
        EXPECT_EQ(calls, isAtOnce ? 1 : 0);
        // A little over 0.4 seconds have passed now, short of the 0.5 of the change; the next 0.15
        // go beyond it. A callback that came at once must not be repeated at the end.
        RunSeconds(0.4f);
        EXPECT_EQ(calls, isAtOnce ? 1 : 0);
        RunSeconds(0.15f);
        EXPECT_EQ(calls, 1);
        if (hasRenderer && !isAtOnce) EXPECT_EQ(renderers[0]->SharedMaterial()->GetFloat("_Opacity"), 0);
    }
}

} // namespace
