/*
 * Keeps a catalog's state in the preferences, under keys that begin with the catalog's id.
 * Initialize must run first: it fixes the id, indexes the skins with their stored tags, and
 * settles on a current skin. After that the setters write to the preferences before they raise an
 * event, so a listener that asks the catalog gets the new state. Validate works on the authored
 * data alone and needs no Initialize.
 */
#include "meta/skins/catalog.h"

#include <set>

#include "engine/system/preferences.h"
#include "foundation/preferences/prefs_extensions.h"
#include "meta/skins/skin.h"

namespace meta {

namespace {

// Key puts these after the catalog's id. For a catalog "guns" and a skin "rifle" they give
// "guns_current_skin", "guns_a_skin__rifle" and "guns_tags_a_skin__rifle"; the double underscore
// comes from the suffix's own and the one that Key adds. Players' saves hold these names, so a
// change to any part loses what is stored under them.
constexpr std::string_view ACTIVE_SKIN_PREFS = "current_skin";
constexpr std::string_view AVAILABLE_SKIN_PREFS_SUFFIX = "a_skin_";
constexpr std::string_view TAGS_PREFS = "tags_a_skin_";

/// Where a skin is written: its own file, or the catalog's where it is written inside it.
std::string FileOf(const ISkin& skin, const Catalog& catalog) {
    // A skin that is a component is not an Asset, so the cast gives null and the catalog's path is
    // used.
    const auto* asset = dynamic_cast<const Asset*>(&skin);
    return asset && !asset->Path().empty() ? asset->Path() : catalog.Path();
}

/// Blames the skin that gives the id by its _overrideId, where one does, since that is the edit to look at.
[[noreturn]] void ThrowSharedId(const ISkin& earlier, const ISkin& later, const Catalog& catalog) {
    // The later skin is blamed unless the earlier one alone overrides its id. If both do, or
    // neither, it is the later.
    const bool isLaterToBlame = later.IsOverrideId() || !earlier.IsOverrideId();
    const ISkin& giver = isLaterToBlame ? later : earlier;
    const ISkin& other = isLaterToBlame ? earlier : later;
    throw ContentError(
        fmt::format("{}: {}: \"{}\" is the id of {} too, in the catalog {}; each skin of a catalog "
                    "needs an id of its own",
                    FileOf(giver, catalog), giver.IsOverrideId() ? "_overrideId" : "its name", giver.Id(),
                    FileOf(other, catalog), catalog.Path()));
}

} // namespace

// The order matters: the keys are built from _id, and the choice of the current skin looks in the
// map that LoadSkins fills. The event is raised even when the stored skin is kept, so listeners
// added beforehand learn the current skin.
void Catalog::Initialize() {
    _id = AuthoredId();
    LoadSkins();
    StoreCurrent(ChooseCurrentSkin());
    CurrentSkinChanged(*this, *_current);
}

void Catalog::Validate() const {
    Require(!_isOverrideId || !_overrideId.empty(), "_isOverrideId is set, so _overrideId must give the id");
    std::map<std::string, Ref<ISkin>> ids;
    for (const Ref<ISkin>& skin : Skins()) {
        // try_emplace leaves the first skin in place on a repeated id, so both are at hand for the
        // message.
        if (const auto [earlier, isNew] = ids.try_emplace(skin->Id(), skin); !isNew) {
            ThrowSharedId(*earlier->second, *skin, *this);
        }
        Require(skin->Id() != _defaultSkin || skin->IsAvailableByDefault(),
                "the default skin must be owned by default");
    }
    // Checked after the loop, once the map holds the id of each skin.
    Require(ids.contains(_defaultSkin), fmt::format("the default skin {} must be one of the catalog's", _defaultSkin));
    for (const std::string& free : _freeSkins) {
        Require(ids.contains(free), fmt::format("the free skin {} is not one of the catalog's", free));
    }
}

std::vector<std::string> Catalog::GetSkinsIds() const {
    std::vector<std::string> ids;
    for (const Ref<ISkin>& skin : Skins()) ids.push_back(skin->Id());
    return ids;
}

Ref<ISkin> Catalog::TryGetSkinById(std::string_view skinId) const {
    const auto found = _loadedSkins.find(skinId);
    return found == _loadedSkins.end() ? nullptr : found->second;
}

bool Catalog::IsSkinAvailable(const ISkin& skin) const {
    // Such a skin follows its authored flag, whatever has been stored for it. For the others that
    // flag is only the default while nothing is stored.
    if (skin.IsIgnorePrefs()) return skin.IsAvailableByDefault();
    return foundation::PrefsExtensions::GetBool(Key(AVAILABLE_SKIN_PREFS_SUFFIX, skin), skin.IsAvailableByDefault());
}

void Catalog::SetAvailable(ISkin& skin, bool isAvailable, std::string_view) {
    foundation::PrefsExtensions::SetBool(Key(AVAILABLE_SKIN_PREFS_SUFFIX, skin), isAvailable);
    // A gun is owned for a video, a purchase or coins, which are reported at once; a kill in the store's write delay
    // must not take it back. It is written before this frame is drawn.
    Preferences::Save();
    SkinUpdated(*this, skin);
}

bool Catalog::IsSkinCurrent(const ISkin& skin) const {
    return Preferences::GetString(Key(ACTIVE_SKIN_PREFS)) == skin.Id();
}

// Does nothing for the skin that is already current, unless forced. Silent still stores the choice
// but raises no event. It needs an earlier Initialize, since the previous skin is dereferenced for
// its update.
void Catalog::SetCurrentSkin(ISkin& skin, bool silent, bool force) {
    if (!force && IsSkinCurrent(skin)) return;
    // Taken before StoreCurrent overwrites _current. When forced on the current skin, both are the
    // same, and SkinUpdated is raised for it twice.
    const Ref<ISkin> previous = _current;
    StoreCurrent(skin);
    if (silent) return;
    CurrentSkinChanged(*this, skin);
    SkinUpdated(*this, *previous);
    SkinUpdated(*this, skin);
}

void Catalog::AddTag(ISkin& skin, const std::string& tag) {
    skin.AddTag({tag});
    // The whole list of custom tags is written, not just the new one; LoadSkins reads it back at
    // the next start.
    foundation::PrefsExtensions::SetStringArray(Key(TAGS_PREFS, skin), skin.CustomTags());
    SkinUpdated(*this, skin);
}

void Catalog::LoadSkins() {
    _loadedSkins.clear();
    for (const Ref<ISkin>& skin : Skins()) {
        skin->AddTag(foundation::PrefsExtensions::GetStringArray(Key(TAGS_PREFS, *skin)));
        // emplace keeps the first skin of an id; Validate rejects a catalog that repeats one.
        _loadedSkins.emplace(skin->Id(), skin);
    }
}

ISkin& Catalog::ChooseCurrentSkin() {
    if (!TryGetDefaultSkin()) {
        Warn("It seems like default skin setup incorrect. Just selected the first one");
        // Changes the default in memory, so that the last line of this method finds a skin. An
        // empty catalog makes at() throw.
        _defaultSkin = Skins().at(0)->Id();
    }
    const std::string storedId = Preferences::GetString(Key(ACTIVE_SKIN_PREFS));
    // An empty id, as on a first start, falls through without a warning; an id that the catalog no
    // longer has is reported. Both end with the default skin.
    if (const Ref<ISkin> stored = TryGetSkinById(storedId)) return *stored;
    if (!storedId.empty()) Warn("Skin with id '" + storedId + "' does not exist anymore. Setup default one");
    return *TryGetDefaultSkin();
}

void Catalog::StoreCurrent(ISkin& skin) {
    Preferences::SetString(Key(ACTIVE_SKIN_PREFS), skin.Id());
    _current = skin;
}

std::string Catalog::Key(std::string_view name) const { return fmt::format("{}_{}", _id, name); }

std::string Catalog::Key(std::string_view prefix, const ISkin& skin) const { return Key(prefix) + "_" + skin.Id(); }

void Catalog::Warn(std::string_view message) const {
    // typeid of the object gives the concrete catalog's type, not Catalog.
    Log::Warning("[{}] {}", TypeRegistry::Find(typeid(*this))->name, message);
}

} // namespace meta
