/*
 * Checks that ids written in content name a real catalog or skin, and throws through Require if
 * not. Both checks load the catalogs afresh from the project context's installer and use only
 * authored data, so no catalog needs to be initialised.
 */
#include "meta/skins/skin_ids.h"

#include "engine/core/format.h"
#include "engine/system/project_settings.h"
#include "meta/skins/catalog.h"

namespace meta {
namespace {

/// Those that the project context's installer lists, read without building the context, which may be half built.
std::vector<Ref<Catalog>> GameCatalogs() {
    std::vector<Ref<Catalog>> catalogs;
    for (const std::string& catalog :
         ContentNames::InTemplate(ProjectSettings::Get().projectContext, "SkinsComponentInstaller", "_catalogs"))
        catalogs.push_back(Assets::Load<Catalog>(catalog));
    return catalogs;
}

} // namespace

// Initialised for its side effect: it adds the skin check under this name at program start.
[[maybe_unused]] static const bool SKIN_NAMES = ContentNames::Add("skin payout", &SkinId::Resolve);

void CatalogId::Resolve(std::string_view id) {
    // An empty id counts as no reference and passes.
    if (id.empty()) return;
    std::vector<std::string> ids;
    // AuthoredId rather than Id, which is empty until the catalog is initialised.
    for (const Ref<Catalog>& catalog : GameCatalogs()) ids.push_back(catalog->AuthoredId());
    Require(std::ranges::count(ids, id) > 0,
            fmt::format("there is no catalog \"{}\"; the catalogs are {}", id, Join(ids, ", ")));
}

void SkinId::Resolve(std::string_view id) {
    if (id.empty()) return;
    const auto holds = [id](const Ref<Catalog>& catalog) { return std::ranges::count(catalog->GetSkinsIds(), id) > 0; };
    Require(std::ranges::any_of(GameCatalogs(), holds), fmt::format("no catalog has a skin of the id \"{}\"", id));
}

} // namespace meta
