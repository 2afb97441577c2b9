/*
 * Declares the base of the skin catalogs, which leaves only the list of skins to the derived
 * classes. Skins gives the authored list at any time, while lookups by id, the current skin and
 * the id itself are filled in by Initialize and are empty before it. Changes of ownership, choice
 * and tags go through the catalog, which stores them and tells its listeners.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "meta/skins/skin.h"

namespace meta {

/// A list of skins that stores which of them are owned, which one is current, and their custom tags.
class Catalog : public Asset {
public:
    // Raised by Initialize and by each change that is not silent, with the new current skin.
    Event<Catalog&, ISkin&> CurrentSkinChanged;
    // Raised for a skin whose ownership or tags were set, and for both the old and the new skin
    // when the current one changes.
    Event<Catalog&, ISkin&> SkinUpdated;

    void Initialize();
    void Validate() const override;

    const std::string& Id() const { return _id; }
    /// What Id is once initialised: `_overrideId`, or else the file's name.
    std::string AuthoredId() const { return _isOverrideId ? _overrideId : Name(); }
    // Returned by value, so each call builds a new list. Validate and GetSkinsIds use it and so
    // work before Initialize.
    virtual std::vector<Ref<ISkin>> Skins() const = 0;
    std::vector<std::string> GetSkinsIds() const;
    const std::vector<std::string>& FreeSkins() const { return _freeSkins; }
    Ref<ISkin> TryGetSkinById(std::string_view skinId) const;
    Ref<ISkin> TryGetDefaultSkin() const { return TryGetSkinById(_defaultSkin); }
    // Looks in the loaded skins, so it is false for any id before Initialize.
    bool IsSkinExistInCatalog(std::string_view skinId) const { return _loadedSkins.contains(skinId); }

    bool IsSkinAvailable(const ISkin& skin) const;
    void SetAvailable(ISkin& skin, bool isAvailable, std::string_view placement = {});

    Ref<ISkin> Current() const { return _current; }
    bool IsSkinCurrent(const ISkin& skin) const;
    void SetCurrentSkin(ISkin& skin, bool silent = false, bool force = false);

    void AddTag(ISkin& skin, const std::string& tag);

private:
    void LoadSkins();
    ISkin& ChooseCurrentSkin();
    void StoreCurrent(ISkin& skin);
    std::string Key(std::string_view name) const;
    std::string Key(std::string_view prefix, const ISkin& skin) const;
    void Warn(std::string_view message) const;

    std::string _defaultSkin;
    std::vector<std::string> _freeSkins;
    bool _isOverrideId = false;
    std::string _overrideId;
    bool _isOverrideUnlockSkinEventId = false;
    std::string _overrideUnlockSkinEventId;

    std::string _id;
    // By id, filled by LoadSkins. The transparent comparison allows a lookup by string_view
    // without making a string.
    std::map<std::string, Ref<ISkin>, std::less<>> _loadedSkins;
    Ref<ISkin> _current;

    ENGINE_ASSET(Catalog, (Asset),
                 (_defaultSkin, _freeSkins, _isOverrideId, _overrideId, _isOverrideUnlockSkinEventId,
                  _overrideUnlockSkinEventId))
};

} // namespace meta
