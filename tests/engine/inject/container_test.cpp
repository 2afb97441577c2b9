#include "engine/inject/context.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace {

std::string trace;

struct IVoice {
    virtual std::string Say() = 0;
};

struct Voice : Object, IVoice, IInitializable, IDisposable {
    explicit Voice(std::string word) : word(std::move(word)) {}
    std::string Say() override { return word; }
    void Initialize() override { trace += "+" + word + " "; }
    void Dispose() override { trace += "-" + word + " "; }

    std::string word;

    ENGINE_CLASS(Voice, (IVoice))
};

struct Unbound;

struct Choir : Object {
    Choir(std::vector<Ref<IVoice>> voices, Named<Voice, "solo"> solo, Unbound* optional, Container&, int size)
        : song(fmt::format("{} {} {} {}", voices.at(0)->Say(), voices.at(1)->Say(), solo->Say(), size)) {
        EXPECT_EQ(optional, nullptr);
    }
    std::string song;
};

struct Needy : Object {
    explicit Needy(Unbound&) {}
};

struct Ping;
struct Pong : Object {
    explicit Pong(Ping& ping) : ping(ping) {}
    Ping& ping;
};
struct Ping : Object {
    void Construct(Pong& other) { pong = other; }
    Ref<Pong> pong;
};

struct BaseListener : Component {
    void Construct(IVoice& voice) { trace += "base:" + voice.Say() + " "; }
    ENGINE_COMPONENT(BaseListener, (Component), ())
};

struct VoiceListener : BaseListener {
    void Construct(Container&) { trace += "derived "; }
    void OnCreate() override { trace += "create "; }
    ENGINE_COMPONENT(VoiceListener, (BaseListener), ())
};
ENGINE_REGISTER(VoiceListener)

struct VoiceInstaller : ComponentInstaller {
    void InstallBindings(Container& container) override { container.Bind<Voice>().AsInterfaces().With(word); }
    std::string word;
    ENGINE_COMPONENT(VoiceInstaller, (ComponentInstaller), (word))
};
ENGINE_REGISTER(VoiceInstaller)

struct ContainerTest : EngineTest {
    ContainerTest() {
        trace.clear();
        Content::Define("configs/project.json", R"({"layers": ["Default"], "scenes": ["stage"]})");
        Content::Define("configs/physics.json", R"({"$type": "PhysicsSettings"})");
    }
};

TEST_F(ContainerTest, FillsParametersFromListsIdsArgumentsAndParents) {
    Container parent;
    Container container(&parent);
    parent.Bind<Voice>().As<IVoice>().With("far");
    parent.Bind<Voice>().WithId("solo").With("alone");
    container.Bind<Voice>().AsInterfaces().With("near");
    container.Bind<Choir>().With(3);
    EXPECT_EQ(container.Resolve<Choir>().song, "near far alone 3");
    EXPECT_FALSE(container.TryResolve<Voice>());
}

TEST_F(ContainerTest, AMissingBindingNamesTheTypeAndWhoAsked) {
    Container container;
    container.Bind<Needy>();
    EXPECT_THAT([&] { container.Resolve<Needy>(); },
                testing::ThrowsMessage<std::logic_error>(testing::ContainsRegex("Unbound.*Needy")));
}

TEST_F(ContainerTest, CyclesThroughConstructWork) {
    Container container;
    container.Bind<Ping>();
    container.Bind<Pong>();
    Ping& ping = container.Resolve<Ping>();
    EXPECT_EQ(&ping.pong->ping, &ping);
}

TEST_F(ContainerTest, ASubContainerHidesItsBindingsAndGetsEachCallbackOnce) {
    Container container;
    container.Bind<Voice>().AsInterfaces().FromSubContainer([](Container& inner) {
        inner.Bind<Voice>().With("exposed");
        inner.Bind<Voice>().As<IInitializable, IDisposable>().With("hidden");
    });
    container.Initialize();
    container.Dispose();
    container.Dispose();
    EXPECT_EQ(trace, "+hidden +exposed -exposed -hidden ");
}

TEST_F(ContainerTest, APlainCopyIsInjectedOnceWithNestedContextsFirst) {
    GameObject& object = Spawn(R"({"ObjectContext": {}, "VoiceInstaller": {"word": "outer"}, "children": [
        {"ObjectContext": {}, "VoiceInstaller": {"word": "inner"}, "VoiceListener": {}}]})");
    Container container;
    container.Inject(object);
    container.Inject(object);
    object.Destroy();
    RunFrames();
    EXPECT_EQ(trace, "create base:inner derived +inner +outer -inner -outer ");
}

TEST_F(ContainerTest, AHeldSceneParksThenInjectsBeforeCreatingAndDisposesOnUnload) {
    Content::Define("scenes/stage.json", R"({"children": [
        {"SceneContext": {}, "VoiceInstaller": {"word": "scene"}}, {"VoiceListener": {}}]})");
    const auto load = Scenes::LoadAsync(0, ELoadMode::Additive);
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneOperation::HELD_PROGRESS);
    EXPECT_EQ(trace, "");

    load->allowActivation = true;
    RunFrames();
    ASSERT_TRUE(load->isDone);
    Scenes::UnloadAsync(*load->scene);
    RunFrames(2);
    EXPECT_FALSE(load->scene);
    EXPECT_EQ(trace, "base:scene derived create +scene -scene ");
}

} // namespace
