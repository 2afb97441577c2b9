/*
 * Checks how installers that live outside a context are brought into it, be it the context of the
 * project, of a scene or of a single object. The content is defined as JSON, and the result is
 * read from the container of the context concerned.
 */
#include "engine/inject/context.h"
#include "engine/scene/scene.h"
#include "foundation/cameras/cameras_controller.h"
#include "foundation/lifecycle/lifecycle_events_handler.h"
#include "support/engine_test.h"

using namespace foundation;

class ContextConnectorsTest : public EngineTest {
protected:
    // The project context is described here, ahead of the test bodies, so that it is in place
    // before a scene or an object needs it. Its connector takes in the templates under
    // test/shared, in this case the one cameras installer.
    ContextConnectorsTest() {
        Content::Define("templates/contexts/project.json", R"({"ProjectContext": {},
            "ContextConnectorFromResources": {"_containerSource": "SearchHierarchy", "_resourcesPath": "test/shared"}})");
        Content::Define("templates/test/shared/cameras.json", R"({"CamerasComponentInstaller": {}})");
    }
};

TEST_F(ContextConnectorsTest, InstallersKeptElsewhereJoinTheProjectAndTheScene) {
    // The path "." names the object that holds the connector, so the installer beside it is the
    // one handed to the scene's context.
    Content::Define("scenes/test.json", R"({"children": [
        {"SceneContext": {}},
        {"ContextConnectorForProjectContext": {}, "SceneComponentInstaller": {},
         "ContextConnectorFromInstallers": {"_containerSource": "SceneContext", "_installers": ["."]}}]})");
    const Scene& scene = Scenes::Load("test");
    EXPECT_EQ(ProjectContext::Instance().GetContainer().ResolveAll<CamerasController>().size(), 1u);

    std::string heard;
    auto& relay = SceneContext::Of(scene)->GetContainer().Resolve<LifecycleEventsHandler>();
    relay.Started.Add(this, [&] { heard += "started "; });
    relay.LateStarted.Add(this, [&] { heard += "late "; });
    relay.ApplicationFocusChanged.Add(this, [&](bool hasFocus) { heard += hasFocus ? "back " : "away "; });
    RunFrames(2);
    application->SetFocus(false);
    // Focus was only lost, so "back" is not heard. Start comes before late start.
    EXPECT_EQ(heard, "started late away ");
}

TEST_F(ContextConnectorsTest, AnObjectContextSkipsDisabledInstallersUnlessToldOtherwise) {
    for (const bool ignoresDisabled : {true, false}) {
        // The doubled braces are how fmt writes a single one. The flag is printed as true or
        // false, which is valid JSON as it stands.
        GameObject& object = Spawn(fmt::format(R"({{"active": false, "ConfigurableObjectContext": {{}},
            "ContextConnectorFromInstallers": {{"_context": ".", "_installers": ["Child"], "_isIgnoreDisabled": {}}},
            "children": [{{"name": "Child", "CamerasComponentInstaller": {{"_enabled": false}}}}]}})",
                                               ignoresDisabled));
        // The parent is empty, so a controller found below can only come from the child's disabled
        // installer.
        Container parent;
        parent.Inject(object);
        EXPECT_EQ(object.GetComponent<Context>()->GetContainer().ResolveAll<CamerasController>().empty(),
                  ignoresDisabled);
    }
}
