#pragma once

#include "engine/assets/content_name.h"
#include "prelude.h"

namespace meta {

/// Names one of the game's catalogs of skins, those of the project context's SkinsComponentInstaller, by its id.
class CatalogId : public ContentName<CatalogId> {
public:
    using ContentName::ContentName;

    static void Resolve(std::string_view id);
};

/// Names a skin of one of the game's catalogs by its id.
class SkinId : public ContentName<SkinId> {
public:
    using ContentName::ContentName;

    static void Resolve(std::string_view id);
};

} // namespace meta
