/*
 * Checks the helpers for names, enum flags, layers, ids, JSON, reflection and hierarchy searches,
 * together with the singleton base class. A small flags enum and a singleton component are
 * declared here as subjects. Some claims are settled by the compiler, others need spawned objects
 * and frames.
 */
#include "foundation/objects/layer_mask_extensions.h"
#include "foundation/objects/singleton.h"
#include "foundation/objects/transform_extensions.h"
#include "foundation/pools/pooled_particles.h"
#include "foundation/types/enum_extensions.h"
#include "foundation/types/id_generator_by_type.h"
#include "foundation/types/json_extensions.h"
#include "foundation/types/reflection_extensions.h"
#include "foundation/types/serializable_dictionary.h"
#include "foundation/types/string_extensions.h"
#include "support/engine_test.h"

using namespace foundation;
using testing::ElementsAre;

namespace {

enum class EBits { All = -1, None = 0, A = 1, B = 2 };
ENGINE_ENUM(EBits, All, None, A, B)
ENGINE_FLAGS(EBits)

class OnlyOne final : public Singleton<OnlyOne> {
    ENGINE_COMPONENT(OnlyOne, (Singleton<OnlyOne>), ())
};
// Registration is what lets the JSON below and the type registry find the component by its name.
ENGINE_REGISTER(OnlyOne)

} // namespace

using TypeHelpersTest = EngineTest;

TEST_F(TypeHelpersTest, NamesFlagsAndArrays) {
    EXPECT_EQ(StringExtensions::DisplayPrivateVarString("_maxHealth"), "Max Health");
    // Unlike the private variable form above, this one only inserts spaces and leaves the first
    // letter small.
    EXPECT_EQ(StringExtensions::DisplayCamelCaseString("aBC"), "a B C");
    EXPECT_THROW(StringExtensions::FirstCharToUpper(""), std::invalid_argument);
    // Only B is left after clearing. All is -1, with every bit set, so it overlaps B and is listed
    // too; it comes last although it is declared first. None has no bits and is left out.
    EXPECT_THAT(EnumExtensions::GetFlags(EnumExtensions::ClearFlags(EBits::A | EBits::B, EBits::A)),
                ElementsAre(EBits::B, EBits::All));
    EXPECT_EQ(JsonExtensions::ToJson<int>({1, 2}), R"({"Items":[1,2]})");
    EXPECT_THAT(*JsonExtensions::FromJson<int>(R"({"Items":[3]})"), ElementsAre(3));
}

TEST_F(TypeHelpersTest, LayersWrapAndEachTypeCountsItsOwnIds) {
    // Layer numbers wrap at 32: 33 means layer 1, 32 means layer 0, and -1 means layer 31.
    EXPECT_TRUE(LayerMaskExtensions::IsOverlapLayer(LayerMask::OfLayer(1), 33));
    EXPECT_FALSE(LayerMaskExtensions::IsOverlapLayer(LayerMask::OfLayer(1), 32));
    EXPECT_TRUE(LayerMaskExtensions::IsOverlapLayer(LayerMask::OfLayer(31), -1));

    // Never defined, since they serve only as tags that select a counter.
    struct First;
    struct Second;
    // Ids begin one above the smallest int and count up; the second tag starts over from the same
    // number.
    EXPECT_EQ(IdGeneratorByType<First>::GetNextId(), -2147483647);
    EXPECT_EQ(IdGeneratorByType<First>::GetNextId(), -2147483646);
    EXPECT_EQ(IdGeneratorByType<Second>::GetNextId(), -2147483647);
}

TEST_F(TypeHelpersTest, ADictionaryOfUnevenListsStaysEmpty) {
    using Dictionary = SerializableDictionary<std::string, int>;
    const char* text = R"({"_keys":["a","b"],"_values":[1,2]})";
    EXPECT_EQ(FromJson<Dictionary>(text)->Write().Dump(), text);
    // Reading still yields a dictionary, only an empty one, so callers learn of the mismatch from
    // the log.
    EXPECT_TRUE(FromJson<Dictionary>(R"({"_keys": ["a"], "_values": []})")->empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("there are 1 _keys and 0 _values")));
}

TEST_F(TypeHelpersTest, ClassesCanBeInspected) {
    // Checked at compile time: the template is matched without naming its argument, and a wrong
    // answer stops the build.
    static_assert(ReflectionExtensions::IsSubclassOfRawGeneric<Singleton, OnlyOne>());
    static_assert(!ReflectionExtensions::IsSubclassOfRawGeneric<Singleton, PooledParticles>());
    EXPECT_THAT(ReflectionExtensions::GetAllPublicMembers<PooledParticles>(true), ElementsAre("_despawnItself"));
    EXPECT_THAT(ReflectionExtensions::GetAllDerivedTypes<Singleton<OnlyOne>>(),
                ElementsAre(&TypeRegistry::Get("OnlyOne")));
}

TEST_F(TypeHelpersTest, ASecondSingletonIsRemoved) {
    const GameObject& first = Spawn(R"({"OnlyOne": {}})");
    const GameObject& second = Spawn(R"({"OnlyOne": {}})");
    RunFrames();
    EXPECT_EQ(OnlyOne::Instance(), first.GetComponent<OnlyOne>());
    // Only the extra component goes; its object stays and can still be asked.
    EXPECT_FALSE(second.GetComponent<OnlyOne>());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TypeHelpersTest, NodesAreFoundDepthFirstOrLevelByLevel) {
    const Transform& root = Spawn(R"({"name": "X", "children": [
        {"name": "A", "children": [{"name": "B", "children": [{"name": "X"}]}]},
        {"name": "C", "children": [{"name": "X"}]}]})")
                                .GetTransform();
    // Depth first goes down A's branch before C's, so the X three levels down wins over the one at
    // two. The root is called X as well but is not a match.
    EXPECT_EQ(TransformExtensions::FindDeepChild(root, "X"), root.Find("B/X"));
    // Level by level, the nearer X under C comes first. A limit of 1 reaches only A and C, so
    // nothing is found.
    EXPECT_THAT(TransformExtensions::FindAll(root, "X", 3), ElementsAre(root.Find("C/X"), root.Find("B/X")));
    EXPECT_TRUE(TransformExtensions::FindAll(root, "X", 1).empty());
}
