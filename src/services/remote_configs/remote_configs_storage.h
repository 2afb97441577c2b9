#pragma once

#include "engine/assets/content_name.h"
#include "platform/analytics/event_parameters.h"

namespace services {

/// Values as the remote service sends them.
using RemoteTexts = std::map<std::string, std::string>;

/// One declared key with its value.
template <class T>
class KeyValueElement {
public:
    const std::string& Key() const { return _key; }
    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }
    /// Warns, and keeps the value, when the text is no T.
    bool TrySetValue(const std::string& text);
    /// The default of a key whose text names something, such as a product, must name what content holds.
    void Validate() const
        requires std::same_as<T, std::string>
    {
        ContentNames::Resolve(_key, _value, "_value");
    }

private:
    std::string _key;
    T _value{};

    ENGINE_RECORD(KeyValueElement, (_key, _value))
};

using BoolElement = KeyValueElement<bool>;
using IntElement = KeyValueElement<int>;
using FloatElement = KeyValueElement<float>;
using StringElement = KeyValueElement<std::string>;

/// The typed values of one consumer. A read looks only among the keys of its own type; no write ever adds a key.
class RemoteConfigsStorage {
public:
    bool GetBool(std::string_view key, bool defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    std::optional<std::string> FindString(std::string_view key) const;

    void SetValues(const RemoteTexts& values);
    void SetValues(const RemoteConfigsStorage& values);
    /// Throws when one of the keys is there already.
    void GetValues(platform::EventParameters& values) const;
    /// A copy that shares nothing with this one (as every copy of it is).
    RemoteConfigsStorage Clone() const { return *this; }

private:
    std::vector<BoolElement> _boolElements;
    std::vector<IntElement> _intElements;
    std::vector<FloatElement> _floatElements;
    std::vector<StringElement> _stringElements;

    ENGINE_RECORD(RemoteConfigsStorage, (_boolElements, _intElements, _floatElements, _stringElements))
};

} // namespace services
