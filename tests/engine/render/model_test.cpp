/*
 * Builds small binary glTF files in memory and loads them as models, meshes and clips, expecting x
 * to be mirrored, faulty files to throw and altered bytes to end in an exception at worst.
 * TRIANGLE holds the JSON, and Glb joins it to the 80 bytes its accessors point into, so the two
 * must change together. The last two tests load the game's own models instead.
 */
#include "engine/render/model.h"
#include "engine/core/random.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/engine_test.h"

namespace {

/// One triangle facing glTF's +z on a turned node, and a clip that moves the node along +x.
constexpr std::string_view TRIANGLE = R"({"asset": {"version": "2.0"},
    "buffers": [{"byteLength": 80}],
    "bufferViews": [{"buffer": 0, "byteLength": 80}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5125, "count": 3, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 2, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 56, "componentType": 5126, "count": 2, "type": "VEC3"}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}],
    "nodes": [{"name": "Arm", "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068], "children": [1]},
              {"name": "Hand", "mesh": 0}],
    "animations": [{"name": "Wave", "samplers": [{"input": 2, "output": 3}],
                    "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}],
                    "extras": {"loop": true, "events": [{"time": 0.4, "name": "Late", "int": 2},
                                                        {"time": 0.1, "name": "Early", "string": "x"}]}}]})";

template <class T>
std::string Bytes(std::initializer_list<T> numbers) {
    return {reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(T)};
}

std::string Glb(std::string json) {
    // Positions fill bytes 0 to 35, indices 36 to 47, key times 48 to 55 and key values 56 to 79,
    // as the accessors' offsets say. The indices deduce to int, four bytes each.
    const std::string data =
        Bytes<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}) + Bytes({0, 1, 2}) + Bytes<float>({0, 0.5f, 0, 0, 0, 4, 0, 0});
    // A GLB chunk's length must be a multiple of four, so 1001 characters of JSON would become
    // 1004. The 80 data bytes need no padding.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string chunks =
        Bytes({int(json.size())}) + "JSON" + json + Bytes({int(data.size())}) + std::string("BIN\0", 4) + data;
    return "glTF" + Bytes({2, int(chunks.size()) + 12}) + chunks;
}

using ModelTest = EngineTest;

TEST_F(ModelTest, NodesMeshesAndClipsAreMirroredIntoEngineSpace) {
    Content::Define("models/triangle.glb", Glb(std::string(TRIANGLE)));
    const Ref<Transform> hand = Spawn(R"({"model": "models/triangle.glb"})").GetTransform().Find("Arm/Hand");
    EXPECT_TRUE(Math::Approximately(hand->Position(), {-1, 2, 3}));
    // 0.7071068 in both y and w is a quarter turn about y, which takes glTF's +z to +x; mirrored,
    // that is left.
    EXPECT_LT(Math::Angle(hand->Forward(), Math::Left), 0.1f);

    const MeshData& mesh = hand->GetObject().GetComponent<MeshRenderer>()->SharedMesh()->Data();
    EXPECT_EQ(mesh.positions[1], Math::Left);
    // The primitive has no NORMAL attribute, so this one has to be worked out from the triangle's
    // corners.
    EXPECT_EQ(mesh.normals[0], Math::Forward);

    const AnimationClip& clip = *Assets::Load<ModelClips>("models/triangle.glb").FindClip("Wave");
    EXPECT_TRUE(clip.isLooping);
    EXPECT_EQ(clip.length, 0.5f);
    EXPECT_EQ(clip.tracks.at(0).values.at(1).x, -4);
    // The JSON lists "Late" at 0.4 before "Early" at 0.1; the clip must hold them sorted by time.
    EXPECT_EQ(clip.events.at(0).stringValue, "x");
    EXPECT_EQ(clip.events.at(1).intValue, 2);
}

TEST_F(ModelTest, DamageIsAnErrorThatNamesTheFile) {
    // Each pair is a piece of TRIANGLE and its replacement, most of them pointing past what
    // exists: 300 positions overrun the 80 bytes, and 2 positions leave index 2 without a vertex.
    // Others make the nodes a cycle, give two key times three values, or break the JSON itself.
    const std::pair<std::string, std::string> damages[] = {
        {R"("count": 3, "type": "VEC3")", R"("count": 300, "type": "VEC3")"},
        {R"("count": 3, "type": "VEC3")", R"("count": 2, "type": "VEC3")"},
        {R"("buffer": 0,)", R"("buffer": 0, "byteOffset": 40,)"},
        {R"("POSITION": 0)", R"("POSITION": 9)"},
        {R"("indices": 1)", R"("indices": 1, "material": 4)"},
        {R"("mesh": 0)", R"("mesh": 0, "children": [0])"},
        {R"("mesh": 0)", R"("mesh": 0, "skin": 0)"},
        {R"("output": 3)", R"("output": 0)"},
        {R"("node": 0)", R"("node": 7)"},
        {R"("nodes")", R"("nodes)"},
    };
    for (int index = 0; const auto& [sound, damaged] : damages) {
        const std::string path = fmt::format("models/damaged{}.glb", index++);
        // Glb runs after the replacement, so padding and lengths fit the changed JSON and only the
        // intended damage remains. A piece that no longer occurs in TRIANGLE makes replace throw
        // std::out_of_range.
        Content::Define(path, Glb(std::string(TRIANGLE).replace(TRIANGLE.find(sound), sound.size(), damaged)));
        const auto load = [&] {
            Assets::Load<Model>(path);
            Assets::Load<ModelClips>(path);
        };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(testing::HasSubstr(path))) << damaged;
    }
    Content::Define("textures/damaged.png", "no picture");
    EXPECT_THROW(Assets::Load<Texture>("textures/damaged.png"), ContentError);
}

TEST_F(ModelTest, ScrambledBytesNeverCrash) {
    const std::string sound = Glb(std::string(TRIANGLE));
    int refused = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string bytes = sound;
        // Odd attempts write an arbitrary byte; even ones write a digit, which can change a number
        // while the JSON still parses.
        Random::Pick(bytes) = static_cast<char>(attempt % 2 ? Random::Bits() : '0' + Random::Bits() % 10);
        if (attempt % 10 == 0) bytes.resize(Random::Range(0, int(bytes.size())));
        Content::Define("models/scrambled.glb", bytes);
        try {
            Model::Load("models/scrambled.glb");
            ModelClips::Load("models/scrambled.glb");
        } catch (const std::exception&) {
            ++refused;
        }
    }
    // Only 100 attempts are cut short, so a higher count proves that some changed bytes were
    // refused too.
    EXPECT_GT(refused, 100);
}

TEST_F(ModelTest, EveryModelOfTheGameLoads) {
    for (const std::string& path : Content::List("models")) {
        if (!path.ends_with(".glb")) continue;
        EXPECT_NO_THROW(Model::Load(path)) << path;
        EXPECT_NO_THROW(ModelClips::Load(path)) << path;
    }
}

TEST_F(ModelTest, EachCopyOfASkinnedModelFollowsItsOwnBones) {
    const GameObject& original = DefineTemplate("figure", R"({"model": "models/zombies/police.glb"})");
    const GameObject &still = Instantiate(original), &moved = Instantiate(original);
    moved.GetTransform().Find("Root")->SetPosition({10, 0, 0});
    // Both copies come from one template, so bones shared between them would give both renderers
    // the same bounds.
    EXPECT_NEAR(still.GetComponentInChildren<SkinnedMeshRenderer>()->WorldBounds().center.x, 0, 1);
    EXPECT_NEAR(moved.GetComponentInChildren<SkinnedMeshRenderer>()->WorldBounds().center.x, 10, 1);
}

} // namespace
