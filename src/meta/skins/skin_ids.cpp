#include "meta/skins/skin_ids.h"

#include "engine/core/format.h"
#include "engine/system/project_settings.h"
#include "meta/skins/catalog.h"
#include "meta/skins/skins_component_installer.h"

namespace meta {
namespace {

const std::vector<Ref<Catalog>>& GameCatalogs() {
    return Assets::Load<SkinsComponentInstaller>(ProjectSettings::Get().projectContext).Catalogs();
}

} // namespace

[[maybe_unused]] static const bool SKIN_NAMES = ContentNames::Add("skin payout", &SkinId::Resolve);

void CatalogId::Resolve(std::string_view id) {
    if (id.empty()) return;
    std::vector<std::string> ids;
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
