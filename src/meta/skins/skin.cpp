/*
 * Manages the tags of a skin, which come from two lists: persistent ones that are authored and
 * cannot be changed here, and custom ones that AddTag and RemoveTag edit. A refused change is
 * logged as a warning and the remaining tags are still handled. Nothing is stored here; the
 * catalog does that.
 */
#include "meta/skins/skin.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/ui/graphics/sprite.h"

namespace meta {

ENGINE_REGISTER(Skin)
ENGINE_REGISTER(ObjectSkin)
ENGINE_REGISTER(AssetSkin)
ENGINE_REGISTER(LoadableSkin)

void ISkin::ValidateId() const {
    Require(!_isOverrideId || !_overrideId.empty(), "_isOverrideId is set, so _overrideId must give the id");
}

std::vector<std::string> ISkin::Tags() const {
    // Custom tags come first, and a persistent tag that is already there is not repeated.
    std::vector<std::string> tags = _customTags;
    for (const std::string& tag : PersistentTags()) {
        if (!std::ranges::count(tags, tag)) tags.push_back(tag);
    }
    return tags;
}

bool ISkin::HasTag(std::string_view tag) const {
    return std::ranges::count(_customTags, tag) || std::ranges::count(PersistentTags(), tag);
}

void ISkin::AddTag(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        if (std::ranges::count(PersistentTags(), tag)) {
            WarnOfTag("[{0}] custom tag '{1}' on '{2}' skin contains in persistent tags list", tag);
        } else if (HasTag(tag)) {
            WarnOfTag("[{0}] custom tag '{1}' on '{2}' skin already exist", tag);
        } else {
            _customTags.push_back(tag);
        }
    }
}

void ISkin::RemoveTag(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        if (std::ranges::count(PersistentTags(), tag)) {
            WarnOfTag("[{0}] custom tag '{1}' on '{2}' skin contains in persistent tags list and can not be removed",
                      tag);
        } else if (std::erase(_customTags, tag) == 0) {
            WarnOfTag("[{0}] Can not be found tag '{1}' on '{2}' skin", tag);
        }
    }
}

// The pattern takes {0} as the skin's concrete type, {1} as the tag and {2} as the skin's id.
void ISkin::WarnOfTag(std::string_view pattern, std::string_view tag) const {
    Log::Write(ELogLevel::Warning, Format(pattern, TypeRegistry::Find(typeid(*this))->name, tag, Id()));
}

} // namespace meta
