#include <cxxabi.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/assets/registered_types.h"
#include "support/engine_test.h"
#include "support/walker.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

std::string ShortName(std::string_view name) { return std::string(name.substr(name.rfind(':') + 1)); }

struct Sources {
    /// Each class that a .cpp of src/ registers, with that file.
    std::map<std::string, std::string> registered;
    /// The classes that code binds in a container, installs, adds to an object or makes directly.
    std::set<std::string> madeByCode;
};

Sources ReadSources(const fs::path& repository) {
    static const std::regex registers(R"(\bENGINE_REGISTER\((\w+)\))");
    static const std::regex makes(
        R"(\b(?:Bind|Install|AddComponent|GetOrAddComponent|make_unique|make_shared|New|Make)<(?:\w+::)*(\w+)>)");
    static const std::regex adds(R"(\bAddHeldComponent\(typeid\((?:\w+::)*(\w+)\)\))");
    // A class that a comment names is not made by that.
    static const std::regex comment(R"(//[^\n]*)");
    Sources sources;
    for (const auto& entry : fs::recursive_directory_iterator(repository / "src")) {
        const std::string extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        const std::string text = std::regex_replace(ReadFile(entry.path()), comment, "");
        const std::string file = entry.path().lexically_relative(repository).generic_string();
        if (extension == ".cpp") {
            for (std::sregex_iterator found(text.begin(), text.end(), registers), end; found != end; ++found)
                sources.registered.emplace((*found)[1], file);
        }
        for (const std::regex* pattern : {&makes, &adds}) {
            for (std::sregex_iterator found(text.begin(), text.end(), *pattern), end; found != end; ++found)
                sources.madeByCode.insert((*found)[1]);
        }
    }
    return sources;
}

/// The names in the first column of the tables under the guide's heading of the types that nothing places.
std::set<std::string> ListedAsUnplaced(const fs::path& guide) {
    std::istringstream text(ReadFile(guide));
    static const std::regex name("`(\\w+)`");
    std::set<std::string> listed;
    bool isInSection = false;
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with("## ")) isInSection = line.starts_with("## Types that nothing places");
        if (!isInSection || !line.starts_with("| `")) continue;
        const std::string cell = line.substr(1, line.find('|', 1) - 1);
        for (std::sregex_iterator found(cell.begin(), cell.end(), name), end; found != end; ++found)
            listed.insert((*found)[1]);
    }
    return listed;
}

/// Names the class and each of its registered bases, since a base is in use wherever one of its heirs is.
void AddWithBases(const std::type_info& id, std::set<std::string>& names) {
    if (const TypeInfo* type = TypeRegistry::Find(id)) names.insert(ShortName(type->name));
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&id)) {
        AddWithBases(*single->__base_type, names);
    } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&id)) {
        for (unsigned base = 0; base < multiple->__base_count; ++base)
            AddWithBases(*multiple->__base_info[base].__base_type, names);
    }
}

class PlacedTypesTest : public EngineTest {
protected:
    PlacedTypesTest() { Restart(fixtures::WithTestContent()); }
};

// Here, where the framework's host is registered, the framework scenes of the tests' content are read whole.
// Every class that content can name is placed by the game's or the tests' content, by an installer or by other code,
// or the content guide lists it as placed by nothing; so the list stays whole and holds nothing that content places.
TEST_F(PlacedTypesTest, EveryRegisteredClassIsPlacedOrListedAsPlacedByNothing) {
    const fs::path repository = fs::canonical(Application::DefaultContentFolder()).parent_path();
    const Sources sources = ReadSources(repository);
    const std::set<std::string> listed = ListedAsUnplaced(repository / "docs/content.md");
    Content::Check();
    TakeErrors();
    std::set<std::string> madeByContent;
    for (const TypeInfo* type : TypesMadeByCheck()) AddWithBases(*type->id, madeByContent);
    std::set<std::string> madeByCode;
    for (const TypeInfo* type : RegisteredTypes()) {
        if (sources.madeByCode.contains(ShortName(type->name))) AddWithBases(*type->id, madeByCode);
    }

    std::set<std::string> registered;
    for (const TypeInfo* type : RegisteredTypes()) {
        const std::string name = ShortName(type->name);
        if (sources.registered.contains(name)) registered.insert(name);
    }
    ASSERT_EQ(registered.size(), sources.registered.size()) << "a class of src/ is registered under another name";
    ASSERT_TRUE(madeByContent.contains("Zombie") && madeByContent.contains("WeaponConfig"));

    for (const auto& [name, file] : sources.registered) {
        const bool isPlaced = madeByContent.contains(name) || madeByCode.contains(name);
        EXPECT_TRUE(isPlaced || listed.contains(name))
            << name << " (" << file << ") is placed by nothing: place it, or list it in docs/content.md";
    }
    for (const std::string& name : listed) {
        EXPECT_TRUE(registered.contains(name)) << name << " is listed in docs/content.md but not registered";
        EXPECT_FALSE(madeByContent.contains(name)) << name << " is listed in docs/content.md, but content places it";
    }
}

} // namespace
