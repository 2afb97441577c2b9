/*
 * Defines a few small assets and components and checks how JSON content is turned into them, how
 * faults are told and when loaded things go away again. Content::Define puts a text under a path,
 * and Spawn or a load by name reads it into the fields listed in each type's macro. Asynchronous
 * loads answer in a later frame and are counted, so the tests run frames after asking and after
 * releasing. References empty themselves when their target is unloaded, which is how the tests see
 * that something has gone.
 */
#include "engine/render/texture.h"
#include "engine/ui/graphics/sprite.h"
#include "support/engine_test.h"

namespace {

// Content files give a value by name, as in "Sour", while a stored record holds its number, 2 in
// that case.
enum class EFlavour { Plain = 1, Sour = 2 };
ENGINE_ENUM(EFlavour, Plain, Sour)

struct Dose {
    // The values given here remain when the JSON leaves a field out, which both content and stored
    // records rely on.
    int count = 1;
    float size = 0.1f;
    EFlavour flavour = EFlavour::Plain;
    ENGINE_RECORD(Dose, (count, size, flavour))
};

// An asset in a file of its own, so that Potion can refer to it by path while Dose is written
// inline.
struct Recipe : Asset {
    Dose dose;
    ENGINE_ASSET(Recipe, (), (dose))
};
ENGINE_REGISTER(Recipe)

struct Potion : Component {
    // Rejects values that parse well but make no sense, and the message has to reach the report
    // together with the file.
    void Validate() const override { Require(dose.count > 0, "the count must be above zero"); }

    Dose dose;
    // Given in content as paths below the object, such as "Neck/cork", and a path that leads
    // nowhere is reported with its index.
    std::vector<Ref<Transform>> corks;
    Ref<Recipe> recipe;
    // Names a template without placing it, so a template may name itself here, which it may not do
    // in "extends".
    Template<Potion> refill;
    ENGINE_COMPONENT(Potion, (Component), (dose, corks, recipe, refill))
};
ENGINE_REGISTER(Potion)

struct Poster : Asset {
    Ref<Texture> picture;
    ENGINE_ASSET(Poster, (), (picture))
};
ENGINE_REGISTER(Poster)

struct Placard : Component {
    Ref<Texture> picture;
    Ref<Poster> poster;
    ENGINE_COMPONENT(Placard, (Component), (picture, poster))
};
ENGINE_REGISTER(Placard)

using ContentTest = EngineTest;

TEST_F(ContentTest, ATemplateExtendsPatchesAndNestsOthers) {
    Content::Define("configs/sour.json", R"({"dose": {"flavour": "Sour"}})");
    DefineTemplate("cork", R"({"position": [0, 1, 0]})");
    DefineTemplate("base", R"({"Potion": {"dose": {"count": 2, "size": 3}, "refill": "base"},
                               "children": [{"name": "Neck"}, {"name": "Placard"}]})");
    // Patch keys are paths: "." is the object itself, null removes a child, and the question mark
    // lets "Handle?" be absent without a fault.
    GameObject& made = Spawn(R"({"extends": "base", "patch": {
        ".": {"Potion": {"dose": {"size": 5}, "corks": ["Neck/cork"], "recipe": "configs/sour"}},
        "Neck": {"children": [{"template": "cork"}]}, "Placard": null, "Handle?": {"active": false}}})");
    const Potion& potion = *made.GetComponent<Potion>();
    // The patch merges into the dose field by field, so the count of 2 from the base survives
    // while the size changes from 3 to 5.
    EXPECT_EQ(potion.dose.count, 2);
    EXPECT_EQ(potion.dose.size, 5);
    EXPECT_EQ(potion.corks.at(0)->Position().y, 1);
    EXPECT_EQ(potion.recipe->dose.flavour, EFlavour::Sour);
    EXPECT_TRUE(potion.refill->GetObject().IsTemplate());
    // Placard has been removed and the cork went under Neck, which leaves Neck as the only direct
    // child.
    EXPECT_EQ(made.GetTransform().Children().size(), 1);
}

TEST_F(ContentTest, EachFaultIsReportedWithItsFileAndPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Poison": {}})", "Poison"},
        {R"({"Potion": {"dose": {"colour": 1}}})", "dose.colour"},
        {R"({"Potion": {"dose": {"count": 1.5}}})", "dose.count"},
        {R"({"Potion": {"dose": {"flavour": "Sweet"}}})", "Sweet"},
        {R"({"Potion": {"corks": [".", "Lost"]}})", "corks[1]"},
        {R"({"Potion": {"recipe": "../../etc/passwd"}})", "recipe"},
        {R"({"Potion": {"dose": {"count": 0}}})", "above zero"},
        {R"({"extends": "bad"})", "each other"},
        {R"({"positon": 1})", "positon"},
        {R"({"name": )", "line 1"},
        {R"({"Potion": {"dose": {"count": 1, "count": 2}}})", R"(line 1: "count" is written twice in one object)"},
        // The line is that of the repeat, whatever else writes the key's text before it.
        {"{\"Potion\": {\"dose\": {\"count\": 1}},\n \"name\": \"\\\"count\\\": 2\", \"layer\": \"count\",\n"
         " \"patch\": {\"A\": {\"Potion\": {\"dose\": {\"count\": 1}}}, \"B\": {\"Potion\": {\"dose\": {\"count\": 1,\n"
         " \"count\": 2}}}}}",
         R"(line 4: "count" is written twice in one object)"},
    };
    for (const auto& [json, hint] : cases) {
        // The folder does not exist, so Check finds just the file defined below, and the one fault
        // expected is the complete list.
        Restart({.contentFolders = {"no-such-folder"}});
        Content::Define("templates/bad.json", json);
        EXPECT_THAT(Content::Check(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("templates/bad.json"),
                                                                          testing::HasSubstr(hint))));
    }
}

TEST_F(ContentTest, CountedLoadsAnswerLaterAndTheLastReleaseUnloads) {
    Content::Define("templates/flask.json", R"({"Potion": {}})");
    std::vector<Ref<Potion>> loaded;
    // The same template is asked for twice, which takes two releases later, and a missing one
    // still gets an answer.
    for (const char* name : {"flask", "flask", "missing"}) {
        Assets::LoadAsync(AssetRef<Potion>{name}, {this, [&](Ref<Potion> potion) { loaded.push_back(potion); }});
    }
    // The owner of this request is gone before the answer comes, so its handler must not run. Nor
    // may the request keep the flask loaded, as two releases suffice below.
    auto gone = std::make_unique<Object>();
    Assets::LoadAsync(AssetRef<Potion>{"flask"}, {gone.get(), [] { FAIL(); }});
    gone.reset();
    // No answer comes from within the call itself, even for content already at hand.
    EXPECT_TRUE(loaded.empty());

    RunFrames();
    ASSERT_EQ(loaded.size(), 3);
    // A failed load answers with an empty reference and logs one error.
    EXPECT_FALSE(loaded[2]);
    EXPECT_EQ(TakeErrors().size(), 1);
    Assets::Release(*loaded[0]);
    RunFrames();
    // The second holder's reference still works after the first release, and only this one unloads
    // the flask.
    Assets::Release(*loaded[1]);
    RunFrames();
    EXPECT_FALSE(loaded[0]);
}

TEST_F(ContentTest, AFailedLoadIsReportedOnceWhoeverAskedAndWhateverTheyDoWithIt) {
    Content::Define("templates/placard.json", R"({"Placard": {"picture": "textures/missing.png"}})");
    Content::Define("configs/torn.json", R"({"$type": "Recipe", )");
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Assets::Load<GameObject>("missing"); }, "missing"},
        {[] { Assets::Load<GameObject>("placard"); }, "textures/missing.png"},
        {[] { Assets::Load<Recipe>("configs/torn"); }, "configs/torn.json"},
        {[] { Assets::Reporting([] { Assets::Load<Recipe>("configs/torn"); }, "Opening the cellar"); },
         "configs/torn.json"},
    };
    for (const auto& [load, file] : cases) {
        SCOPED_TRACE(file);
        std::vector<std::string> faults;
        Assets::LoadFailed().Add(this, [&faults](const std::string& fault) { faults.push_back(fault); });
        // Swallowed, as by a caller that logs and goes on.
        Routines::Start([](std::function<void()> load) -> Routine {
            // The loader is passed as a parameter and not captured, so it is copied into the
            // coroutine's frame. The closure is gone by the time the routine resumes here.
            co_await NextFrame();
            try {
                load();
            } catch (const std::exception&) {
            }
        }(load));
        RunFrames(2);
        // Exactly one report, although the exception is swallowed, and also when the load runs
        // inside Reporting.
        EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr(file)));
        // The handler refers to this pass's local list, so it has to go before the list does.
        Assets::LoadFailed().RemoveAll(this);
    }
    Restart({.contentFolders = {"no-such-folder"}});
    Content::Define("templates/torn.json", R"({"Placard": )");
    std::vector<std::string> faults;
    Assets::LoadFailed().Add(this, [&faults](const std::string& fault) { faults.push_back(fault); });
    EXPECT_THAT(Content::Check(), testing::ElementsAre(testing::HasSubstr("templates/torn.json")));
    EXPECT_THAT(faults, testing::IsEmpty()) << "checking content tells its faults itself";
}

TEST_F(ContentTest, AFileLeavesWithItsLastHolderAndIsLoadedAfreshWhenAskedAgain) {
    // The first picture is shared by two templates, the second is held by a config, and the third
    // is loaded plainly before a template asks for it.
    constexpr const char* SHARED = "textures/ui/aim_zone.png";
    constexpr const char* ON_POSTER = "textures/ui/ammo_arrow.png";
    constexpr const char* STAYING = "textures/ui/ammo_bullet.png";
    Content::Define("configs/poster.json", fmt::format(R"({{"$type": "Poster", "picture": "{}"}})", ON_POSTER));
    for (const char* name : {"sign", "board"}) {
        Content::Define(fmt::format("templates/{}.json", name),
                        fmt::format(R"({{"Placard": {{"picture": "{}", "poster": "configs/poster"}}}})", SHARED));
    }
    Content::Define("templates/flag.json", fmt::format(R"({{"Placard": {{"picture": "{}"}}}})", STAYING));
    // A plain load is not counted and holds the texture for good, whatever is released afterwards.
    const Ref<Texture> staying = Assets::Load<Texture>(STAYING);
    std::map<std::string, Ref<Placard>> placards;
    const auto load = [&](const std::string& name) {
        // The name is captured by copy, because the answer comes after the argument has gone.
        Assets::LoadAsync(AssetRef<Placard>{name},
                          {this, [&, name](Ref<Placard> placard) { placards[name] = placard; }});
    };
    for (const char* name : {"sign", "board", "flag"}) load(name);
    RunFrames();
    const Ref<Texture> shared = placards["sign"]->picture;
    const Ref<Texture> onPoster = placards["sign"]->poster->picture;
    ASSERT_TRUE(shared && onPoster);
    EXPECT_EQ(placards["board"]->picture, shared);

    Assets::Release(*placards["sign"]);
    Assets::Release(*placards["flag"]);
    RunFrames(3);
    EXPECT_FALSE(placards["sign"]);
    // Sign and board share one texture, so it has to last until the second of them is released.
    EXPECT_TRUE(shared) << "the board still holds it";
    EXPECT_TRUE(staying) << "it was loaded for good before the flag asked for it";

    Assets::Release(*placards["board"]);
    RunFrames(3);
    EXPECT_FALSE(shared);
    EXPECT_TRUE(onPoster) << "configs stay loaded, and so does what they hold";

    // Asking again reads the file anew, while the poster is still the one loaded before and keeps
    // its old picture.
    load("sign");
    RunFrames();
    ASSERT_TRUE(placards["sign"] && placards["sign"]->picture);
    EXPECT_EQ(placards["sign"]->picture->Path(), SHARED);
    EXPECT_EQ(placards["sign"]->poster->picture, onPoster);
}

TEST_F(ContentTest, ACountedSpriteTakesItsTextureWithItUnlessSomethingElseHoldsIt) {
    Ref<Sprite> sprite;
    Assets::LoadAsync(AssetRef<Sprite>{"aim_zone"}, {this, [&](Ref<Sprite> loaded) { sprite = loaded; }});
    RunFrames();
    ASSERT_TRUE(sprite);
    // Held through a Ref so that the unloading of the texture can be seen.
    const Ref<const Texture> texture = &sprite->GetTexture();
    Assets::Release(*sprite);
    RunFrames();
    EXPECT_FALSE(sprite);
    EXPECT_FALSE(texture);

    // Now the texture has a holder besides the sprite, so releasing the sprite must leave it
    // alone.
    const Ref<Texture> kept = Assets::Load<Texture>("textures/ui/aim_zone.png");
    Assets::LoadAsync(AssetRef<Sprite>{"aim_zone"}, {this, [&](Ref<Sprite> loaded) { sprite = loaded; }});
    RunFrames();
    ASSERT_TRUE(sprite);
    Assets::Release(*sprite);
    RunFrames();
    EXPECT_FALSE(sprite);
    EXPECT_TRUE(kept);

    Ref<Texture> askedPlainly;
    Assets::LoadAsync(AssetRef<Sprite>{"ammo_arrow"}, {this, [&](Ref<Sprite> loaded) {
                                                           sprite = loaded;
                                                           // Loaded while a counted load is being completed,
                                                           // yet not part of what the sprite holds, so it must
                                                           // not leave with the sprite.
                                                           askedPlainly =
                                                               Assets::Load<Texture>("textures/ui/ammo_bullet.png");
                                                       }});
    RunFrames();
    Assets::Release(*sprite);
    RunFrames(3);
    EXPECT_FALSE(sprite);
    EXPECT_TRUE(askedPlainly) << "a plain load in a completion stays, as any other";
}

TEST(StoredRecord, RoundTripsInFieldOrderAndToleratesOtherMembers) {
    // Fields come out in the order of the macro, the size as a short 0.1 and the enum as its
    // number.
    EXPECT_EQ(ToJson(Dose{}).Dump(), R"({"count":1,"size":0.1,"flavour":1})");
    // Unknown members are ignored here, whereas content reports them as faults, and the absent
    // count keeps its default of 1.
    const auto dose = FromJson<Dose>(R"({"flavour": 2, "future": []})");
    EXPECT_EQ(dose->flavour, EFlavour::Sour);
    EXPECT_EQ(dose->count, 1);
    // A value of the wrong type gives an empty result and no exception.
    EXPECT_FALSE(FromJson<Dose>(R"({"count": "many"})"));
}

} // namespace
