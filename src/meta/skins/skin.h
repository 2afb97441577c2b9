#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "prelude.h"

namespace engine {
class Sprite;
}

namespace meta {

/// Anything that the player can unlock, own and select. Whether they have is known to its catalog.
class ISkin {
public:
    /// The key in its catalog and in the preferences.
    std::string Id() const { return _isOverrideId ? _overrideId : OwnName(); }
    /// Whether the id is `_overrideId` rather than the skin's own name.
    bool IsOverrideId() const { return _isOverrideId; }
    bool IsAvailableByDefault() const { return _isAvailableByDefault; }
    /// The stored availability is never read.
    bool IsIgnorePrefs() const { return _isIgnorePrefs; }

    std::vector<std::string> Tags() const;
    bool HasTag(std::string_view tag) const;
    virtual const std::vector<std::string>& PersistentTags() const = 0;
    /// In the order in which they were added.
    const std::vector<std::string>& CustomTags() const { return _customTags; }
    void AddTag(const std::vector<std::string>& tags);
    void RemoveTag(const std::vector<std::string>& tags);

    std::string ToString() const { return Id() + " (" + OwnName() + ")"; }

    template <class T>
    T* Cast() {
        return dynamic_cast<T*>(this);
    }

protected:
    ~ISkin() = default;

    /// An overriding id must be given, since the skin is saved under it.
    void ValidateId() const;

private:
    virtual std::string OwnName() const = 0;
    void WarnOfTag(std::string_view pattern, std::string_view tag) const;

    bool _isOverrideId = false;
    std::string _overrideId;
    bool _isIgnorePrefs = false;
    bool _isAvailableByDefault = false;
    std::vector<std::string> _customTags;

    ENGINE_RECORD(ISkin, (_isOverrideId, _overrideId, _isIgnorePrefs, _isAvailableByDefault))
};

/// A skin written inside its catalog, which stands for a template.
class Skin final : public Asset, public ISkin {
public:
    Ref<GameObject> GetObject() const { return _object; }
    const std::vector<std::string>& PersistentTags() const override { return _defaultTags; }

private:
    std::string OwnName() const override { return _object ? _object->Name() : "None"; }
    void Validate() const override { ValidateId(); }

    Template<GameObject> _object;
    std::vector<std::string> _defaultTags;

    ENGINE_ASSET(Skin, (Asset, ISkin), (_object, _defaultTags))
};

/// A skin that is the object it sits on.
class ObjectSkin final : public Component, public ISkin {
public:
    const std::vector<std::string>& PersistentTags() const override { return _persistentTags; }
    void Validate() const override { ValidateId(); }

private:
    std::string OwnName() const override { return Name(); }

    std::vector<std::string> _persistentTags;

    ENGINE_COMPONENT(ObjectSkin, (Component, ISkin), (_persistentTags))
};

/// A skin that is a config of its own.
class AssetSkin : public Asset, public ISkin {
public:
    const std::vector<std::string>& PersistentTags() const override { return _persistentTags; }
    void Validate() const override { ValidateId(); }

private:
    std::string OwnName() const override { return Name(); }

    std::vector<std::string> _persistentTags;

    ENGINE_ASSET(AssetSkin, (Asset, ISkin), (_persistentTags))
};

/// A skin whose model and icon are loaded on demand.
class LoadableSkin : public AssetSkin {
public:
    const AssetRef<GameObject>& SkinRef() const { return _skinRef; }
    const AssetRef<Sprite>& Icon() const { return _icon; }

private:
    AssetRef<GameObject> _skinRef;
    AssetRef<Sprite> _icon;

    ENGINE_ASSET(LoadableSkin, (AssetSkin), (_skinRef, _icon))
};

} // namespace meta
