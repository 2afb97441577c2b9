/*
 * Checks how the container finds constructor arguments, when it creates, initialises and disposes
 * objects, and how contexts in scenes and game objects fit into that. The test types write short
 * marks to one global trace, and most tests compare the whole string, so both order and repetition
 * count. Installers, spawned from JSON, add bindings to the container of their context. The
 * fixture clears the trace and defines a project before each test.
 */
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

// Stays an incomplete type that no test binds, so requests for it have to work from the
// declaration alone.
struct Unbound;

struct Choir : Object {
    // Covers the kinds of parameter the container can fill: a list of all matches, a binding with
    // an id, a pointer that may stay null, the container itself, and a plain value given through
    // With.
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
    // Pong needs Ping in its constructor, so Ping can take Pong only here, once it exists itself.
    // With both in constructors, neither could be made first.
    void Construct(Pong& other) { pong = other; }
    Ref<Pong> pong;
};

struct BaseListener : Component {
    void Construct(IVoice& voice) { trace += "base:" + voice.Say() + " "; }
    ENGINE_COMPONENT(BaseListener, (Component), ())
};

struct VoiceListener : BaseListener {
    // Doesn't override the base version or call it. The container is expected to run both, the
    // base first.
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

struct Service : Object, IInitializable, ITickable, ILateTickable, IDisposable, ILateDisposable {
    explicit Service(std::string name) : name(std::move(name)) { Note("new"); }
    ~Service() override { Note("delete"); }
    void Note(const char* what) { trace += name + what + " "; }
    void Initialize() override { Note("initialize"); }
    void Tick() override { Note("tick"); }
    void LateTick() override { Note("late"); }
    void Dispose() override { Note("dispose"); }
    void LateDispose() override { Note("last"); }

    std::string name;
};

struct ServicesInstaller : ComponentInstaller {
    void InstallBindings(Container& container) override {
        // Nothing asks for these services, so without Eager they would not be made on their own.
        for (const char* name : {"a:", "b:"}) container.Bind<Service>().AsInterfaces().With(name).Eager();
    }
    ENGINE_COMPONENT(ServicesInstaller, (ComponentInstaller), ())
};
ENGINE_REGISTER(ServicesInstaller)

struct Builder : Object {
    // Creates a game object in the middle of injection, which lets a test see which scene receives
    // it.
    void Construct(Container&) { made = GameObject::Create("Made"); }
    Ref<GameObject> made;
};

struct BuilderInstaller : ComponentInstaller {
    void InstallBindings(Container& container) override { container.Bind<Builder>().Eager(); }
    ENGINE_COMPONENT(BuilderInstaller, (ComponentInstaller), ())
};
ENGINE_REGISTER(BuilderInstaller)

struct Reader : Object {
    Reader() { Content::Read("late.txt"); }
};

struct ContainerTest : EngineTest {
    ContainerTest() {
        trace.clear();
        // The project lists one scene, so index 0 in the loading tests means "stage".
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
    // The container's own match comes before its parent's, hence "near far", while the id and the
    // 3 fill the remaining parameters.
    EXPECT_EQ(container.Resolve<Choir>().song, "near far alone 3");
    // One binding offers just the interfaces and the other requires its id, so asking for the
    // plain class finds nothing.
    EXPECT_FALSE(container.TryResolve<Voice>());
}

TEST_F(ContainerTest, AMissingBindingNamesTheTypeAndWhoAsked) {
    Container container;
    container.Bind<Needy>();
    // Binding Needy succeeds. The error comes on resolving and has to name the missing type before
    // the one that wanted it.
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
    // A second Dispose must add nothing to the trace, which also shows the disposal running in
    // reverse order of initialisation.
    container.Dispose();
    EXPECT_EQ(trace, "+hidden +exposed -exposed -hidden ");
}

TEST_F(ContainerTest, APlainCopyIsInjectedOnceWithNestedContextsFirst) {
    GameObject& object = Spawn(R"({"ObjectContext": {}, "VoiceInstaller": {"word": "outer"}, "children": [
        {"ObjectContext": {}, "VoiceInstaller": {"word": "inner"}, "VoiceListener": {}}]})");
    Container container;
    container.Inject(object);
    // The repeated injection must leave no mark. "create" comes first because Spawn has already
    // made the object live before the container sees it.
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
    // While activation is held, more frames must neither inject nor create anything, so the trace
    // stays empty.
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneOperation::HELD_PROGRESS);
    EXPECT_EQ(trace, "");

    load->allowActivation = true;
    RunFrames();
    ASSERT_TRUE(load->isDone);
    Scenes::UnloadAsync(*load->scene);
    RunFrames(2);
    EXPECT_FALSE(load->scene);
    // In a loaded scene injection comes before OnCreate, the opposite of the plain copy above.
    EXPECT_EQ(trace, "base:scene derived create +scene -scene ");
}

TEST_F(ContainerTest, ServicesAreAllMadeBeforeAnyIsInitialisedAndAllDisposedBeforeAnyIsDeleted) {
    // The temporary container is gone when this statement ends, so the services must go on ticking
    // without it.
    GameObject& object =
        Container().Instantiate(DefineTemplate("a", R"({"ObjectContext": {}, "ServicesInstaller": {}})"));
    RunFrames();
    object.Destroy();
    RunFrames(2);
    // Creation, initialisation and ticks run in binding order, disposal and deletion in reverse.
    // Each phase finishes for both services before the next begins, so either may still use the
    // other while disposing.
    EXPECT_EQ(trace,
              "a:new b:new a:initialize b:initialize a:tick b:tick a:late b:late "
              "b:dispose a:dispose b:last a:last b:delete a:delete ");
}

TEST_F(ContainerTest, TheContextOfAnObjectThatWasNeverActiveIsStillDisposed) {
    GameObject& object = Spawn(R"({"active": false, "ObjectContext": {}, "VoiceInstaller": {"word": "idle"}})");
    // The object never becomes active, so disposal can't depend on callbacks that come with
    // activation.
    Container().Inject(object);
    object.Destroy();
    RunFrames();
    EXPECT_EQ(trace, "+idle -idle ");
}

TEST_F(ContainerTest, WhatASceneMakesWhileItInstallsIsItsOwnThoughAnotherIsActive) {
    Content::Define("scenes/first.json", "{}");
    Content::Define("scenes/stage.json", R"({"children": [{"SceneContext": {}, "BuilderInstaller": {}}]})");
    Scene& first = Scenes::Load("first");
    Scene& stage = Scenes::Load("stage");
    // Loading the second scene leaves the first one active. The object made by Builder must still
    // land in the scene being installed.
    EXPECT_EQ(&Scenes::Active(), &first);
    EXPECT_EQ(&SceneContext::Of(stage)->GetContainer().Resolve<Builder>().made->GetScene(), &stage);
}

TEST_F(ContainerTest, ASceneThatCannotBeInjectedIsUnloadedAndItsLoadStillCompletes) {
    Content::Define("scenes/stage.json", R"({"children": [{"SceneContext": {}}, {"VoiceListener": {}}]})");
    const auto load = Scenes::LoadAsync(0, ELoadMode::Additive);
    // The load has to report that it is done even though injection fails, or whoever waits for it
    // would wait forever.
    ASSERT_TRUE(RunUntil([&] { return load->isDone; }));
    EXPECT_FALSE(Scenes::Find(0));
    // An empty trace shows that the listener's OnCreate didn't run either.
    EXPECT_EQ(trace, "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::ContainsRegex("IVoice.*VoiceListener")));
}

TEST_F(ContainerTest, TransientBindingsGiveANewOneEachTimeAndAConsumersOwnWins) {
    Container container;
    container.Bind<Voice>().As<IVoice>().With("any").Transient();
    // Both bindings fit an IVoice parameter. The one limited to VoiceListener wins there, as
    // "base:own" shows.
    container.Bind<Voice>().As<IVoice>().With("own").WhenInjectedInto<VoiceListener>();
    EXPECT_NE(&container.Resolve<IVoice>(), &container.Resolve<IVoice>());
    container.Instantiate(DefineTemplate("listener", R"({"VoiceListener": {}})"));
    EXPECT_EQ(trace, "base:own derived create ");
}

TEST_F(ContainerTest, AConstructorThatHasFailedIsTriedAgain) {
    Container container;
    container.Bind<Reader>();
    EXPECT_THROW(container.Resolve<Reader>(), std::runtime_error);
    Content::Define("late.txt", "");
    // The failed attempt must not leave the binding marked as made or under construction. Once the
    // file is defined, the constructor runs again and succeeds.
    EXPECT_NO_THROW(container.Resolve<Reader>());
}

} // namespace
