#include <map>
#include <optional>
#include <regex>

#include "support/content_edit.h"
#include "support/engine_test.h"

namespace meta {
namespace {

/// What the check says of a broken value of each kind of name that it resolves or number that it bounds. The kinds
/// come from the check itself, so that a kind it notes without a row here, or a row whose kind it no longer notes,
/// fails.
const std::map<std::string, std::string, std::less<>> FAULTS{
    {"a wait of a level in seconds", "outside 0 to 30"},
    {"component", "there is no type"},
    {"config", "there is no file"},
    {"config type", "there is no type"},
    {"currency name", "there is no currency"},
    {"engine::AudioClip file", "there is no file"},
    {"engine::Mesh file", "a mesh is named by its model"},
    {"engine::Shader file", "there is no file"},
    {"engine::Sprite file", "there is no file"},
    {"engine::Texture file", "there is no file"},
    {"engine::ViewId", "no template has a UIView"},
    {"enumerator", "has no enumerator"},
    {"flow button", "have no button"},
    {"flow node", "there is no node"},
    {"foundation::CurrencyId", "there is no currency"},
    {"foundation::SoundId", "sound"},
    {"item payout name", "there is no item payout"},
    {"layer", "layer"},
    {"loaded on demand", "there is no"},
    {"meta::CatalogId", "there is no catalog"},
    {"meta::OfferType", "there is no offer of the type"},
    {"meta::SkinId", "no catalog has a skin"},
    {"meta::TutorialElementId", "no template has a UITutorialButton"},
    {"model", "there is no file"},
    {"object", "there is no"},
    {"scale", "must be above 0 on every axis"},
    {"services::ProductId", "there is no product"},
    {"skin payout name", "no catalog has a skin"},
    {"template", "there is no file"},
    {"ui::AnimationTargetId", "no template has a UIAnimationTarget"},
};

/// The value replaced, where it is written, by one that the check must refuse: a name with a letter more, a number
/// beyond its bound. A value written more than once is told apart by its place among the noted ones of its file, which
/// the check reads in the order written.
std::optional<ContentEdit> BreakOf(const CheckedValue& checked, std::span<const CheckedValue> noted) {
    if (!checked.value.IsString() && !checked.value.IsNumber()) return std::nullopt;
    const std::string written = checked.value.Dump();
    const std::string refused =
        checked.refused.IsNull() ? Json(checked.value.AsString() + "~").Dump() : checked.refused.Dump();
    const std::string escaped = std::regex_replace(written, std::regex(R"([\\^$.|?*+()\[\]{}])"), R"(\$&)");
    // The key that the path ends with, where it ends with one rather than with a place in a list.
    std::smatch key;
    std::regex_search(checked.path, key, std::regex(R"(([\w$#]+)$)"));
    std::vector<std::string> patterns;
    if (!key.empty()) patterns.push_back(fmt::format(R"("{}"\s*:\s*{}(?![\w.]))", key[1].str(), escaped));
    // A number alone could be a part of another.
    if (checked.value.IsString()) patterns.push_back(escaped);
    const auto isAlike = [&](const CheckedValue& other) {
        return other.files == checked.files && other.value.Dump() == written;
    };
    const auto alike = std::ranges::count_if(noted, isAlike);
    const auto place = std::count_if(noted.data(), &checked, isAlike);

    std::vector<std::string> files;
    for (size_t start = 0; start < checked.files.size();) {
        const size_t end = std::min(checked.files.find(" over ", start), checked.files.size());
        files.push_back(checked.files.substr(start, end - start));
        start = end + std::string_view(" over ").size();
    }
    files.push_back(checked.checkedFile);
    for (const std::string& file : files) {
        const std::string text = Content::Read(file);
        for (const std::string& pattern : patterns) {
            const std::regex expression(pattern);
            const std::vector<std::smatch> matches(std::sregex_iterator(text.begin(), text.end(), expression),
                                                   std::sregex_iterator());
            if (matches.size() != 1 && std::ssize(matches) != alike) continue;
            const std::smatch& match = matches.size() == 1 ? matches[0] : matches[place];
            std::string broken = match.str();
            broken.replace(broken.rfind(written), written.size(), refused);
            return ContentEdit{
                .file = file,
                .to = text.substr(0, match.position()) + broken + text.substr(match.position() + match.length())};
        }
    }
    return std::nullopt;
}

class ContentCheckTest : public EngineTest {};

// Each kind of name that the check resolves and of number that it bounds, broken once where shipped content writes
// it: the check must fail naming the file, the place in it and what is wrong.
TEST_F(ContentCheckTest, RefusesEachKindOfNameAndBoundBrokenWhereContentWritesIt) {
    ASSERT_THAT(Content::Check(), testing::IsEmpty());
    const std::vector<CheckedValue> noted = Content::Checked();
    std::map<std::string, std::vector<const CheckedValue*>, std::less<>> kinds;
    for (const CheckedValue& checked : noted) kinds[checked.kind].push_back(&checked);
    for (const auto& [kind, fault] : FAULTS) EXPECT_TRUE(kinds.contains(kind)) << "the check no longer notes " << kind;

    for (const auto& [kind, occurrences] : kinds) {
        const CheckedValue& first = *occurrences.front();
        const auto row = FAULTS.find(kind);
        if (row == FAULTS.end()) {
            ADD_FAILURE() << "no row says what the check says of a broken " << kind << ", as at " << first.files << ": "
                          << first.path;
            continue;
        }
        Restart();
        std::optional<ContentEdit> edit;
        const auto broken = std::ranges::find_if(occurrences, [&](const CheckedValue* each) {
            edit = BreakOf(*each, noted);
            return edit.has_value();
        });
        if (broken == occurrences.end()) {
            ADD_FAILURE() << "no " << kind << " could be told apart where it is written, as at " << first.files << ": "
                          << first.path;
            continue;
        }
        Content::Define(edit->file, edit->to);
        EXPECT_THAT(
            Content::Check({(*broken)->checkedFile}),
            testing::Contains(testing::AllOf(testing::HasSubstr(edit->file), testing::HasSubstr((*broken)->path),
                                             testing::HasSubstr(row->second))))
            << kind << ", broken in " << edit->file << " at " << (*broken)->path << ": " << (*broken)->value.Dump();
    }
}

} // namespace
} // namespace meta
