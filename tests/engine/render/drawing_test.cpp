/*
 * Draws small scenes and checks their pixels, the draw statistics and what is kept on the driver.
 * The fixture sets up a 64 by 64 screen at quality level 0 with one camera; Square places a
 * coloured quad ahead of it. Center takes a new screenshot at each call, so it also draws a frame,
 * and Graphics::Statistics read afterwards tells of that frame. The warm-up tests define a list of
 * draw states, call BeginWarmUp and then WarmUp frame by frame, and ask WarmedUp or BoundState
 * what was readied.
 */
#include <set>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/draw_state.h"
#include "engine/render/environment.h"
#include "engine/render/gl/bound_state.h"
#include "engine/render/gl/program.h"
#include "engine/render/graphics.h"
#include "engine/render/joined_mesh.h"
#include "engine/render/light.h"
#include "engine/render/paintable_surface.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/static_scenery.h"
#include "engine/render/texture.h"
#include "engine/render/volume.h"
#include "support/engine_test.h"

namespace {

// At a field of view of 90 degrees, half the picture is as wide as the distance. A point x to the
// side at distance d therefore lands at pixel 32 + 32 * x / d.
constexpr int SIDE = 64;

testing::AssertionResult IsNear(Color32 pixel, Color32 wanted) {
    // The worst of the three colour channels decides, with up to 12 of 255 allowed. Alpha is left
    // out.
    const int error = std::max({abs(pixel.r - wanted.r), abs(pixel.g - wanted.g), abs(pixel.b - wanted.b)});
    if (error <= 12) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("the pixel is {} {} {}", pixel.r, pixel.g, pixel.b);
}

/// A camera at the origin that looks along z at a black background.
class DrawingTest : public EngineTest {
protected:
    static constexpr Color RED{0.8f, 0, 0}, GREEN{0, 0.8f, 0};

    DrawingTest() {
        Screen::Resize(SIDE, SIDE);
        Graphics::SetQualityLevel(0);
        camera = Spawn(R"({"Camera": {"_fieldOfView": 90, "_foregroundLayers": ["Weapon"]}})").GetComponent<Camera>();
    }

    /// An unlit square that covers the middle quarter of the picture's width.
    MeshRenderer& Square(Color color, float distance, std::string_view layer = "Default") {
        GameObject& object =
            Spawn(R"({"MeshRenderer": {"_mesh": "Quad", "_materials": [{"_properties": {"_Unlit": 1}}]}})");
        object.SetLayer(Layers::Index(layer));
        object.GetTransform().SetPosition({0, 0, distance});
        // Growing with the distance, each square covers the same pixels. At distance 4 it is 2
        // wide, so its right edge lies at 32 + 32 * 1 / 4 = 40 and its left edge at 24.
        object.GetTransform().SetLocalScale(Vector3(distance / 2));
        object.GetComponent<MeshRenderer>()->SharedMaterial()->SetColor("_BaseColor", color);
        return *object.GetComponent<MeshRenderer>();
    }

    static Color32 Center() { return Graphics::Screenshot().At(SIDE / 2, SIDE / 2); }

    Ref<Camera> camera;
};

TEST_F(DrawingTest, ThingsAppearWhereTheCameraProjectsThemAtEveryQuality) {
    Square(RED, 4).GetTransform().SetPosition({2, 2, 4});
    EXPECT_TRUE(Math::Approximately(camera->WorldToScreenPoint({2, 2, 4}), {48, 48, 4}));
    // Dividing by a depth of -4 mirrors a point behind the camera: 32 + 32 * 2 / -4 = 16. The
    // negative depth is what tells it from a point in view.
    EXPECT_TRUE(Math::Approximately(camera->WorldToScreenPoint({2, 2, -4}), {16, 16, -4}));
    EXPECT_LT(Math::Angle(camera->ScreenPointToRay({48, 48}).direction, {2, 2, 4}), 0.1f);

    Content::Define("configs/render_pipeline.json", R"({"_qualityLevels": [
        {}, {"resolutionScale": 0.5}, {"antiAliasing": 4}, {"resolutionScale": 0.75, "antiAliasing": 2}]})");
    for (int level = 0; level < RenderPipeline::Current().QualityLevelCount(); ++level) {
        Graphics::SetQualityLevel(level);
        const Picture picture = Graphics::Screenshot();
        // Screen points count up from the bottom but picture rows count down from the top, so the
        // square around (48, 48) shows at row 16.
        EXPECT_TRUE(IsNear(picture.At(48, 16), RED));
        EXPECT_TRUE(IsNear(picture.At(16, 48), Color::Black));
    }
}

TEST_F(DrawingTest, MaskedFarAndUnseenMeshesAreNotDrawn) {
    Square(RED, 4, "Props");
    Square(RED, 50);
    Square(RED, -4);
    camera->SetCullingMask(~LayerMask::Of({"Props"}));
    camera->SetFarClip(40);
    // Each square is left out for a reason of its own: its layer is masked, it lies beyond the far
    // clip of 40, or it is behind the camera. They must not even reach the driver as draw calls.
    EXPECT_EQ(Graphics::Draw().drawCalls, 0);
}

TEST_F(DrawingTest, ForegroundOverlaysAndTheOnTopPassIgnoreDistance) {
    Square(RED, 1);
    Square(GREEN, 5, "EnemyEye");
    EXPECT_TRUE(IsNear(Center(), RED));
    // With this pass on, the eye at distance 5 shows over the red square at distance 1.
    RenderPipeline::Current().SetPassActive(ERenderPass::RenderObjects, true, "EnemyEyeRenderObjects");
    EXPECT_TRUE(IsNear(Center(), GREEN));
    // Weapon is among the fixture camera's foreground layers, so this square shows over both of
    // the others although it is the farthest.
    Square(Color::Gray, 9, "Weapon");
    EXPECT_TRUE(IsNear(Center(), Color::Gray));

    Square(RED, 20, "UI");
    GameObject& overlay = Spawn(R"({"Camera": {"_renderType": "Overlay", "_cullingMask": ["UI"]}})");
    EXPECT_TRUE(IsNear(Center(), Color::Gray));
    // An overlay camera draws only once it is in another camera's stack, which is why the picture
    // before this line is still gray.
    camera->Stack().push_back(overlay.GetComponent<Camera>());
    EXPECT_TRUE(IsNear(Center(), RED));
    overlay.Destroy();
    // The destroyed overlay is never taken off the stack by the test, so drawing has to cope with
    // the entry that remains.
    RunFrames();
    EXPECT_TRUE(IsNear(Center(), Color::Gray));
}

TEST_F(DrawingTest, CopiesAndOverridesChangeOneRendererOnly) {
    MeshRenderer& square = Square(RED, 4);
    const Ref<Material> shared = square.SharedMaterial();
    EXPECT_TRUE(shared->HasProperty("_Grayscale"));
    EXPECT_FALSE(shared->HasProperty("_MeshScale"));

    square.OwnMaterial().SetFloat("_Opacity", 0.5f);
    EXPECT_TRUE(IsNear(Center(), RED * 0.5f));
    // Overrides lie on top of the renderer's own material and replace just the colour. The opacity
    // of 0.5 set on the copy still holds, which gives half of GREEN.
    square.Overrides().SetColor("_BaseColor", GREEN);
    EXPECT_TRUE(IsNear(Center(), GREEN * 0.5f));
    EXPECT_EQ(shared->GetFloat("_Opacity"), 1);
    EXPECT_EQ(shared->GetColor("_BaseColor"), RED);
}

TEST_F(DrawingTest, LightsKeepToTheirLayersAndRangeAndFogToItsDistances) {
    Square(Color::White, 4).SharedMaterial()->SetFloat("_Unlit", 0);
    // With all three colours of the surroundings black, a lit square gets its brightness from the
    // spawned light alone.
    Environment::Current() = {Color::Black, Color::Black, Color::Black};
    const std::pair<const char*, bool> lights[] = {
        {R"("_type": "Directional")", true},
        {R"("_type": "Directional", "_litLayers": ["Enemy"])", false},
        {R"("_range": 20)", true},
        {R"("_range": 3)", false},
    };
    for (const auto& [fields, reaches] : lights) {
        GameObject& light = Spawn(fmt::format(R"({{"Light": {{{}}}}})", fields));
        // The lights stand at the origin and the square at distance 4, so a range of 20 reaches it
        // and one of 3 doesn't. The second directional light is kept off by its layers, since the
        // square is on Default.
        EXPECT_EQ(Center().r > 100, reaches) << fields;
        light.Destroy();
    }
    Environment::Current() = {Color::Black, Color::Black, Color::Black, true, GREEN, 2, 6};
    // The fog runs from 2 to 6, so at distance 4 it covers (4 - 2) / (6 - 2) = half. No light is
    // left, so the square adds nothing of its own.
    EXPECT_TRUE(IsNear(Center(), GREEN * 0.5f));
}

TEST_F(DrawingTest, AVolumeActsByItsWeightAndCostsNothingWhenItsPassIsOff) {
    Square(RED, 4);
    const Ref<Volume> volume = Spawn(R"({"Volume": {"_grayscale": 1}})").GetComponent<Volume>();
    EXPECT_TRUE(IsNear(Center(), Color::White * 0.24f));
    volume->SetWeight(0.5f);
    // Halfway between the red and its gray of 0.24: (0.8 + 0.24) / 2 = 0.52 in red and (0 + 0.24)
    // / 2 = 0.12 in the others.
    EXPECT_TRUE(IsNear(Center(), Color{0.52f, 0.12f, 0.12f}));
    RenderPipeline::Current().SetPassActive(ERenderPass::Grayscale, false);
    EXPECT_TRUE(IsNear(Center(), RED));
    // The one call is the square itself, so the disabled effect leaves no pass over the whole
    // picture behind.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
}

TEST_F(DrawingTest, AVolumeMayWeighTheChannelsOfTheGrayWhileAnotherSetsItsStrength) {
    Square(RED, 4);
    Spawn(R"({"Volume": {"_grayscale": 1}})");
    Spawn(R"({"Volume": {"_grayscaleWeights": [1, 0, 0]}})");
    // The second volume sets only the weights and the first only the strength, and both must
    // count. All the weight on red turns 0.8 red into a gray of 0.8.
    EXPECT_TRUE(IsNear(Center(), Color::White * 0.8f));
}

TEST_F(DrawingTest, ACameraWithoutEffectsIsNeverGray) {
    // The fixture's camera has its effects on, so it has to go before the one without them is
    // tried.
    camera->GetObject().Destroy();
    Spawn(R"({"Camera": {"_fieldOfView": 90, "_postProcessing": false}})");
    Square(RED, 4);
    Spawn(R"({"Volume": {"_grayscale": 1}})");
    EXPECT_TRUE(IsNear(Center(), RED));
}

TEST_F(DrawingTest, SolidsAreDrawnAShaderAtATimeAndStillHideWhatIsBehind) {
    // Near to far they take turns between two shaders: whole and cut out.
    for (int i = 0; i < 6; ++i) {
        MeshRenderer& square = Square(i == 0 ? GREEN : RED, 2.0f + i);
        if (i % 2) square.SharedMaterial()->SetFloat("_Cutoff", 0.5f);
    }
    // Drawing by shader gives up the order from near to far, so the nearest square stays on top by
    // the depth test.
    EXPECT_TRUE(IsNear(Center(), GREEN));
    EXPECT_EQ(Graphics::Statistics().drawCalls, 6);
    // Taken strictly from near to far, the six squares would change program at each step; grouped,
    // they need one bind for each of the two shaders.
    EXPECT_EQ(Graphics::Statistics().programBinds, 2);
    Graphics::Draw();
    EXPECT_EQ(Graphics::Statistics().switches, 0) << "what the last frame switched on stays on";
}

TEST_F(DrawingTest, AWarmUpReadiesHiddenRenderersAndLeavesNothingToSee) {
    // An empty list of draw states leaves the warm-up nothing but the renderers of the scene.
    Content::Define("configs/draw_states.json", DrawStates::Text({}));
    Graphics::BeginWarmUp();
    EXPECT_TRUE(Graphics::WarmUp(1));
    EXPECT_EQ(Graphics::WarmedUp().drawCalls, 0) << "nothing is drawn before the first frame";
    GameObject& figure = Spawn(R"({"model": "models/zombies/police.glb", "position": [0, -1, 1.5]})");
    figure.SetActive(false);
    MeshRenderer& square = Square(RED, 1);
    square.SharedMaterial()->SetFloat("_Cutoff", 0.5f);
    square.GetObject().SetActive(false);
    // Serves twice: it is the first frame, without which a warm-up draws nothing, and the picture
    // that must look the same after the warm-up.
    const Picture empty = Graphics::Screenshot();

    Graphics::BeginWarmUp();
    // Starts at 1 to count the last call, the one that returns true and ends the loop.
    int frames = 1;
    while (!Graphics::WarmUp(1)) ++frames;
    const DrawStatistics warmed = Graphics::WarmedUp();
    EXPECT_GT(frames, 2) << "a frame asks the driver for only so much that is new";
    EXPECT_GT(warmed.programsBuilt, 0);
    EXPECT_GT(warmed.meshUploads, 0);
    EXPECT_TRUE(Graphics::Screenshot().pixels == empty.pixels);
    EXPECT_EQ(Graphics::Statistics().drawCalls, 0);

    figure.SetActive(true);
    square.GetObject().SetActive(true);
    EXPECT_TRUE(IsNear(Center(), RED));
    const DrawStatistics shown = Graphics::Statistics();
    EXPECT_GT(shown.drawCalls, 1);
    // Whatever was still missing would be built or uploaded in this first visible frame, so zeros
    // here show that the warm-up covered the hidden renderers.
    EXPECT_EQ(shown.programsBuilt, 0);
    EXPECT_EQ(shown.meshUploads, 0);
}

TEST_F(DrawingTest, AWarmUpDrawsEveryRecordedMixAsItWasDrawnAndOnlyOncePerContext) {
    // At half the resolution the cameras draw into a picture, which is then copied to the window.
    Content::Define("configs/render_pipeline.json", R"({"_qualityLevels": [{"resolutionScale": 0.5}]})");
    Square(RED, 2);
    MeshRenderer& seeThrough = Square(GREEN, 1.5f);
    seeThrough.SharedMaterial()->SetBlend(EBlend::Alpha);
    seeThrough.SharedMaterial()->SetMainTexture(&Assets::Load<Texture>("textures/screens/logo.png"));
    GameObject& figure = Spawn(R"({"model": "models/zombies/police.glb", "position": [0, -1, 3]})");
    Graphics::RecordDrawStates(true);
    Graphics::Draw();
    Graphics::RecordDrawStates(false);
    const std::vector<DrawState> drawn = Graphics::TakeRecordedDrawStates();
    // These three checks make sure that the recording holds the kinds of mix the rest depends on:
    // drawn into a picture, drawn to the window, and drawn with a texture.
    EXPECT_TRUE(std::ranges::any_of(drawn, &DrawState::intoPicture));
    EXPECT_TRUE(std::ranges::any_of(drawn, [](const DrawState& state) { return !state.intoPicture; }));
    EXPECT_TRUE(std::ranges::any_of(drawn, [](const DrawState& state) { return !state.texture.empty(); }));
    // Taking the recorded states also empties the record.
    EXPECT_TRUE(Graphics::TakeRecordedDrawStates().empty());

    Content::Define("configs/draw_states.json", DrawStates::Text(drawn));
    // With the figure gone, its mixes can be readied only from the list, not from a renderer in
    // the scene.
    figure.Destroy();
    RunFrames();
    Graphics::BeginWarmUp();
    EXPECT_EQ(Graphics::WarmUpProgress(), 0);
    // The set keeps each distinct value once and in order, so its last element is the greatest so
    // far and its size tells how many times the progress moved.
    std::set<float> progresses;
    while (!Graphics::WarmUp(1)) {
        EXPECT_GE(Graphics::WarmUpProgress(), progresses.empty() ? 0 : *progresses.rbegin());
        progresses.insert(Graphics::WarmUpProgress());
    }
    EXPECT_GE(progresses.size(), drawn.size()) << "it moves on with each listed mix";
    EXPECT_LT(*progresses.rbegin(), 1);
    // The value 1 is kept for the finished warm-up. The loop stores progress only while WarmUp
    // returns false, so the greatest stored value stays below it.
    EXPECT_EQ(Graphics::WarmUpProgress(), 1);
    for (const DrawState& state : drawn) {
        EXPECT_TRUE(BoundState::HasMet(state)) << DrawStates::Text(std::span(&state, 1));
    }
    const DrawStatistics first = Graphics::WarmedUp();
    Graphics::BeginWarmUp();
    EXPECT_TRUE(Graphics::WarmUp(1)) << "what this context has met is not drawn again";
    // The second run has to save at least one draw for each listed mix, since this context has
    // already met them.
    EXPECT_LE(Graphics::WarmedUp().drawCalls + static_cast<int>(drawn.size()), first.drawCalls);
}

TEST_F(DrawingTest, AWarmUpFromMixesDrawnAtTheLowestQualityReadiesWhatEveryQualityDraws) {
    Square(RED, 2);
    MeshRenderer& seeThrough = Square(GREEN, 1.5f);
    seeThrough.SharedMaterial()->SetBlend(EBlend::Alpha);
    seeThrough.SharedMaterial()->SetMainTexture(&Assets::Load<Texture>("textures/screens/logo.png"));
    Spawn(R"({"model": "models/zombies/police.glb", "position": [0, -1, 3]})");
    Graphics::RecordDrawStates(true);
    Graphics::Draw();
    Graphics::RecordDrawStates(false);
    const std::vector<DrawState> atLowest = Graphics::TakeRecordedDrawStates();
    EXPECT_FALSE(std::ranges::any_of(atLowest, &DrawState::intoPicture)) << "the lowest quality draws to the window";
    Content::Define("configs/draw_states.json", DrawStates::Text(atLowest));

    // The highest smooths every camera's picture and moves a skin by four bones.
    Graphics::SetQualityLevel(2);
    // The list holds only mixes drawn straight to the window, so the warm-up must work out from
    // the current quality the other ways in which each is drawn.
    Graphics::BeginWarmUp();
    while (!Graphics::WarmUp(1)) {
    }
    Graphics::RecordDrawStates(true);
    Graphics::Draw();
    Graphics::RecordDrawStates(false);
    const std::vector<DrawState> atHighest = Graphics::TakeRecordedDrawStates();
    EXPECT_TRUE(std::ranges::any_of(atHighest, &DrawState::intoPicture));
    for (const DrawState& state : atHighest) {
        EXPECT_TRUE(BoundState::HasMet(state)) << DrawStates::Text(std::span(&state, 1));
    }
}

TEST_F(DrawingTest, AWarmUpReadiesEachWayAQualityDrawsAListedMixInAFrameOfItsOwn) {
    const DrawState skin{.shader = "shaders/surface.glsl",
                         .features = ShaderFeature::Skinned,
                         .depthTest = true,
                         .vertices = "3f@0/52 3f@12/52 4us@24/52 - 4ub@32/52 4f@36/52"};
    Content::Define("configs/draw_states.json", DrawStates::Text(std::span(&skin, 1)));
    // The highest quality smooths every camera's picture and moves a skin by four bones.
    Graphics::SetQualityLevel(2);
    // A warm-up draws nothing before the first frame, so one is drawn here to let the count below
    // begin with the first WarmUp call.
    Graphics::Draw();
    std::vector<DrawState> ways;
    // Two numbers of bones times two targets give four ways to draw the one listed mix.
    for (const int fourBones : {0, static_cast<int>(ShaderFeature::FourBones)}) {
        for (const bool isIntoPicture : {false, true}) {
            ways.push_back(skin);
            ways.back().features |= fourBones;
            ways.back().intoPicture = isIntoPicture;
        }
    }
    Graphics::BeginWarmUp();
    for (int frame = 1; frame <= 4; ++frame) {
        Graphics::WarmUp(1);
        // Exactly one more way is met with each frame. Two in one frame would put the cost of both
        // into it, and none would waste the frame.
        EXPECT_EQ(std::ranges::count_if(ways, &BoundState::HasMet), frame);
    }
}

TEST_F(DrawingTest, AWarmUpLeavesNoDepthBiasOnWhatIsDrawnNext) {
    DrawState onSurface = DrawStates::Current().States().front();
    // The only listed mix switches the depth bias on, so it is the last setting the warm-up leaves
    // behind. The square drawn afterwards must not inherit it.
    onSurface.polygonOffset = true;
    Content::Define("configs/draw_states.json", DrawStates::Text(std::span(&onSurface, 1)));
    Square(RED, 2);
    Graphics::BeginWarmUp();
    while (!Graphics::WarmUp(1)) {
    }
    Graphics::RecordDrawStates(true);
    Graphics::Draw();
    Graphics::RecordDrawStates(false);
    for (const DrawState& state : Graphics::TakeRecordedDrawStates()) {
        EXPECT_FALSE(state.polygonOffset) << DrawStates::Text(std::span(&state, 1));
    }
}

TEST_F(DrawingTest, EveryShippedDrawStateNamesAProgramThatCompiles) {
    Graphics::Draw();
    const std::vector<DrawState>& shipped = DrawStates::Current().States();
    EXPECT_FALSE(shipped.empty());
    for (const DrawState& state : shipped) {
        EXPECT_TRUE(Assets::Load<Shader>(state.shader).Compiled(static_cast<unsigned>(state.features)))
            << state.shader << " with features " << state.features;
    }
    // The file has to match the recorder's output to the letter, so even a change of spacing or
    // order by hand fails here.
    EXPECT_EQ(DrawStates::Text(shipped), Content::Read("configs/draw_states.json")) << "as the recorder writes it";
}

TEST_F(DrawingTest, MergedSceneryLooksTheSameInOneDrawAndFollowsItsPieces) {
    Transform& root = GameObject::Create("Scenery").GetTransform();
    std::vector<Ref<MeshRenderer>> pieces;
    for (const float x : {-2.5f, 0.0f, 2.5f}) {
        Transform& piece = pieces.emplace_back(Square(RED, 4))->GetTransform();
        piece.SetParent(&root);
        piece.SetPosition({x, x, 4});
        // The left piece is mirrored by its negative scale, which turns its triangles' winding
        // round. Merging has to allow for that, or the piece would differ from how it looks apart.
        piece.SetLocalScale({x < 0 ? -2 : 2, 2, 2});
    }
    const Picture apart = Graphics::Screenshot();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3);

    root.GetObject().AddComponent<StaticScenery>();
    EXPECT_TRUE(Graphics::Screenshot().pixels == apart.pixels);
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    pieces[1]->GetObject().Destroy();
    RunFrames();
    EXPECT_TRUE(IsNear(Center(), Color::Black));
    // Two squares of two triangles each remain, so the merged mesh no longer holds the destroyed
    // one.
    EXPECT_EQ(Graphics::Statistics().triangles, 4);
}

TEST_F(DrawingTest, BonesAndBlendShapesMoveVerticesAndPaintStaysOnOneSkin) {
    MeshData data = Assets::Load<Mesh>("Quad").Data();
    data.joints.resize(4);
    // Each of the four vertices hangs on joint 0 with its full weight, so the single bone moves
    // the whole quad.
    data.weights.resize(4, {1, 0, 0, 0});
    data.blendShapes = {std::vector(4, Math::Zero), std::vector(4, Math::Right * 2.0f)};
    Mesh mesh(data, {Matrix4(1)});
    const auto figure = [&](Vector3 position) -> SkinnedMeshRenderer& {
        GameObject& object = Spawn(R"({"children": [{"name": "Bone"}], "PaintableSurface": {"_isActivated": true},
            "SkinnedMeshRenderer": {"_bones": ["Bone"], "_materials": [{"_properties": {"_Unlit": 1}}]}})");
        // The position goes to the bone and not to the object, so the quad gets there only if
        // skinning works.
        object.GetTransform().Find("Bone")->SetPosition(position);
        object.GetComponent<SkinnedMeshRenderer>()->SetSharedMesh(mesh);
        return *object.GetComponent<SkinnedMeshRenderer>();
    };
    SkinnedMeshRenderer &hit = figure({0, 0, 2}), &other = figure({0, 0, 9});
    const auto white = [] { return Center().g > 200; };

    // The brush reaches 1.5 around depth 2. The other figure hangs on a bone at depth 9 and must
    // stay unmarked.
    Spawn(R"({"DecalBrush": {"_radius": 1.5}})").GetComponent<DecalBrush>()->Paint({0.5f, 0.5f, 2}, Math::Identity);
    EXPECT_FALSE(white());
    EXPECT_TRUE(other.GetComponent<PaintableSurface>()->Marks().empty());
    hit.GetComponent<PaintableSurface>()->Clear();
    EXPECT_TRUE(white());

    // The other figure stands behind the centre and would show white there once the first moves
    // aside.
    other.SetEnabled(false);
    hit.Bones().front()->SetPosition({-1, 0, 2});
    EXPECT_FALSE(white());
    // The bone moved the quad 1 to the left. Half of the second shape's shift of 2 moves it 1 to
    // the right, back over the centre.
    hit.SetBlendShapeWeight(1, 50);
    EXPECT_TRUE(white());
}

TEST_F(DrawingTest, TheShownPartsOfAFigureShareDrawsAndLookAsTheyDoApart) {
    GameObject& figure = Spawn(R"({"model": "models/zombies/police.glb", "position": [0, -1, 1.5],
        "patch": {"Body": {"active": false}, "Eyes": {"active": false}, "ArmLMesh": {"active": false}}})");
    // Bends an arm out of its rest pose, so that the joined mesh has to follow its bones for the
    // pictures to agree.
    figure.GetTransform().Find("ForeArmR")->Rotate({0, 0, 70});
    const Picture joined = Graphics::Screenshot();
    const DrawStatistics few = Graphics::Statistics();

    // A material of its own keeps a part from sharing a draw, which splits the figure into nine
    // calls with the same triangles.
    for (Renderer* part : figure.GetComponentsInChildren<Renderer>()) part->OwnMaterial();
    const Picture apart = Graphics::Screenshot();
    EXPECT_LE(few.drawCalls, 2);
    EXPECT_EQ(Graphics::Statistics().drawCalls, 9);
    EXPECT_EQ(Graphics::Statistics().triangles, few.triangles);
    for (size_t i = 0; i < apart.pixels.size(); ++i) ASSERT_TRUE(IsNear(joined.pixels[i], apart.pixels[i]));
}

TEST_F(DrawingTest, AWrittenTextureFollowsItsWrites) {
    // With an empty mask the camera shows no objects, and only what the interface draws is left in
    // the picture.
    camera->SetCullingMask({});
    Texture written(1, 2, ETextureFormat::Alpha);
    Graphics::DrawingInterface().Add(this, [&written](DrawList2D& list) {
        const Vertex2D corners[] = {{{0, 0}, {0, 1}}, {{0, SIDE}, {0, 0}}, {{SIDE, SIDE}, {1, 0}}, {{SIDE, 0}, {1, 1}}};
        list.Add(corners, std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3},
                 {.texture = &written, .clip = Rect{0, 0, 50, SIDE}});
    });
    written.Write(0, 0, 1, 1, std::array<std::uint8_t, 1>{255});
    EXPECT_TRUE(IsNear(Graphics::Screenshot().At(32, 60), Color::Black));
    // The pixel checked lies on the texture's row 1. The texture has already been drawn once by
    // now, so this write must also reach the copy on the driver.
    written.Write(0, 1, 1, 1, std::array<std::uint8_t, 1>{255});
    EXPECT_TRUE(IsNear(Graphics::Screenshot().At(32, 60), Color::White));
    // The clip ends at x = 50, so the quad is cut off before this pixel.
    EXPECT_TRUE(IsNear(Graphics::Screenshot().At(55, 60), Color::Black));
    EXPECT_ANY_THROW(written.Write(0, 2, 1, 1, std::array<std::uint8_t, 1>{255}));
}

TEST_F(DrawingTest, ATextureNotDrawnSinceTheLastReleaseLeavesTheDriverAndComesBackAsItWas) {
    camera->SetCullingMask({});
    Texture drawnInto(8, 8);
    drawnInto.BeginDrawing(1);
    drawnInto.EndDrawing();
    const Texture& picture = Assets::Load<Texture>("textures/ui/bar_back.png");
    bool isShown = true;
    Graphics::DrawingInterface().Add(this, [&](DrawList2D& list) {
        if (!isShown) return;
        const Vertex2D corners[] = {{{0, 0}, {0, 1}}, {{0, SIDE}, {0, 0}}, {{SIDE, SIDE}, {1, 0}}, {{SIDE, 0}, {1, 1}}};
        list.Add(corners, std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3}, {.texture = &picture});
    });
    const Picture shown = Graphics::Screenshot();
    const size_t withPicture = Texture::BytesOnDriver();
    Texture::ReleaseUndrawn();
    // A release drops only what no frame has drawn since the release before, so the first one
    // after a draw leaves the picture in place.
    EXPECT_EQ(Texture::BytesOnDriver(), withPicture) << "everything was drawn since the last release but one";

    isShown = false;
    Graphics::Draw();
    Texture::ReleaseUndrawn();
    // Four bytes for each pixel and a third on top, as a chain of mipmaps takes up. Multiplying
    // before dividing keeps whole numbers exact: 64 by 64 pixels give 21845.
    const size_t pictureBytes = size_t{4} * picture.Width() * picture.Height() * 4 / 3;
    EXPECT_EQ(Texture::BytesOnDriver(), withPicture - pictureBytes)
        << "a picture drawn into stays, since it cannot be made again";

    isShown = true;
    EXPECT_EQ(Graphics::Screenshot().pixels, shown.pixels);
    EXPECT_EQ(Texture::BytesOnDriver(), withPicture);

    isShown = false;
    // Two rounds are needed: the picture was drawn since the last release, so the first round
    // still keeps it and the second drops it.
    for (int round = 0; round < 2; ++round) {
        Graphics::Draw();
        Texture::ReleaseUndrawn();
    }
    Graphics::HoldInterfacePictures(true);
    isShown = true;
    Graphics::Draw();
    Graphics::HoldInterfacePictures(false);
    isShown = false;
    RunSeconds(2);
    Graphics::Draw();
    // Two seconds without a draw would normally be enough to lose the picture here; having been
    // drawn during the hold is what keeps it.
    Texture::ReleaseUndrawnPictures(1);
    EXPECT_EQ(Texture::BytesOnDriver(), withPicture) << "the interface made it again while holding its pictures";
    for (int round = 0; round < 2; ++round) {
        Graphics::Draw();
        Texture::ReleaseUndrawn();
    }
    EXPECT_EQ(Texture::BytesOnDriver(), withPicture - pictureBytes) << "a hold ends with the next release";
}

TEST_F(DrawingTest, AnInterfacePictureNotDrawnForAWhileLeavesTheDriver) {
    camera->SetCullingMask({});
    const Texture& staying = Assets::Load<Texture>("textures/ui/bar_back.png");
    const Texture& going = Assets::Load<Texture>("textures/ui/aim_zone.png");
    bool isGoingShown = true;
    Graphics::DrawingInterface().Add(this, [&](DrawList2D& list) {
        const Vertex2D corners[] = {{{0, 0}, {0, 1}}, {{0, SIDE}, {0, 0}}, {{SIDE, SIDE}, {1, 0}}, {{SIDE, 0}, {1, 1}}};
        list.Add(corners, std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3}, {.texture = &staying});
        if (isGoingShown) list.Add(corners, std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3}, {.texture = &going});
    });
    Graphics::Draw();
    isGoingShown = false;
    // After half a second the picture is still within the limit of 1; after 1.5 in all it is past
    // it. The staying picture is drawn before each release, which starts its time anew.
    for (const float seconds : {0.5f, 1.0f}) {
        RunSeconds(seconds);
        Graphics::Draw();
        Texture::ReleaseUndrawnPictures(1);
    }
    EXPECT_FALSE(going.IsOnDriver());
    EXPECT_TRUE(staying.IsOnDriver());

    isGoingShown = true;
    Graphics::Draw();
    RunSeconds(0.5f);
    Texture::ReleaseUndrawnPictures(1);
    EXPECT_TRUE(going.IsOnDriver()) << "drawn again half a second ago";

    isGoingShown = false;
    RunSeconds(2);
    Texture::ReleaseUndrawnPictures(1);
    ASSERT_FALSE(going.IsOnDriver());
    // Puts the picture on the driver without drawing it. That outlasts the release by time and one
    // full release, but not a second.
    going.Ready();
    RunSeconds(2);
    Texture::ReleaseUndrawnPictures(1);
    Texture::ReleaseUndrawn();
    EXPECT_TRUE(going.IsOnDriver()) << "readied, so held and as good as drawn";
    Texture::ReleaseUndrawn();
    EXPECT_FALSE(going.IsOnDriver());
}

TEST_F(DrawingTest, MeshesJoinedOrMergedLiveOnTheDriverAloneAndAreMadeAgainWhenItLosesThem) {
    const GameObject& figure = Spawn(R"({"model": "models/zombies/boy.glb", "position": [-0.6, -1, 2.5]})");
    Spawn(R"({"StaticScenery": {}, "children": [
        {"model": "models/props/crate.glb", "position": [0.6, -0.5, 2.5]},
        {"model": "models/props/crate.glb", "position": [0.6, 0.3, 2.5]}]})");
    const Picture before = Graphics::Screenshot();
    const auto parts = figure.GetComponentsInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(parts.at(0)->SharedMesh()->Place().whole);
    // The joined mesh keeps no positions in memory, so it can't simply be uploaded again from
    // there.
    EXPECT_TRUE(parts.at(0)->SharedMesh()->Place().whole->Whole().Data().positions.empty());

    Screen::Resize(SIDE + 1, SIDE);
    Graphics::Draw();
    // The first size comes back after a frame at another, so that the last picture can be compared
    // pixel for pixel.
    Screen::Resize(SIDE, SIDE);
    EXPECT_EQ(Graphics::Screenshot().pixels, before.pixels);
    // Keeps two equally black pictures from passing: more than 409 of the 4096 pixels must be
    // brighter than the background.
    EXPECT_GT(std::ranges::count_if(before.pixels, [](Color32 pixel) { return pixel.r + pixel.g + pixel.b > 60; }),
              SIDE * SIDE / 10)
        << "the figure and the crates show";
}

TEST_F(DrawingTest, EveryShaderCompilesAndABrokenOneIsReportedOnceByName) {
    Content::Define("shaders/broken.glsl", "this is no shader");
    std::vector<std::string> faults;
    Assets::LoadFailed().Add(this, [&faults](const std::string& fault) { faults.push_back(fault); });
    Graphics::Draw();
    // The second pass asks for each shader again, which would repeat the broken one's report if
    // its failure weren't remembered.
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& path : Content::List("shaders")) {
            if (path.starts_with("shaders/include/")) continue;
            // No features and all features at once are the two extremes. The broken shader is
            // tried only with none, so that just one failing combination can be reported.
            for (const unsigned features : {0u, ~0u}) {
                const bool isBroken = path == "shaders/broken.glsl";
                if (!isBroken || features == 0) EXPECT_EQ(!Assets::Load<Shader>(path).Compiled(features), isBroken);
            }
        }
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("shaders/broken.glsl")));
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("shaders/broken.glsl")));
}

} // namespace
