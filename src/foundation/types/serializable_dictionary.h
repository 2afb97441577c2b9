/*
 * Extends std::map with reading and writing as two parallel lists, in which the key and the value
 * at one index belong together. Read fills temporary lists and builds the map from them only if
 * their lengths match; Write walks the map, so the keys come out in the map's order.
 */
#pragma once

#include <map>

#include "prelude.h"

namespace foundation {

/// A map that content gives as two lists: `{"_keys": [...], "_values": [...]}`.
template <class Key, class Value>
class SerializableDictionary : public std::map<Key, Value> {
public:
    void Read(const Json& json, FieldReader& reader) {
        Lists lists;
        ReadFields(json, lists, reader);
        // Cleared before the lengths are compared, so a mismatch leaves an empty map and not the
        // old entries.
        this->clear();
        if (lists._keys.size() != lists._values.size()) {
            return Log::Error(
                "there are {} _keys and {} _values after deserialization. "
                "Make sure that both key and value types are serializable.",
                lists._keys.size(), lists._values.size());
        }
        // A repeated key keeps its first value, since emplace does not overwrite: keys [a, a] with
        // values [1, 2] give a = 1.
        for (size_t index = 0; index < lists._keys.size(); ++index)
            this->emplace(lists._keys[index], lists._values[index]);
    }

    Json Write() const {
        Lists lists;
        for (const auto& [key, value] : *this) {
            lists._keys.push_back(key);
            lists._values.push_back(value);
        }
        return ToJson(lists);
    }

    void CopyFrom(const SerializableDictionary& original, const CopyMap& copies) {
        CopyValue<std::map<Key, Value>>(original, *this, copies);
    }

private:
    struct Lists {
        std::vector<Key> _keys;
        std::vector<Value> _values;

        ENGINE_RECORD(Lists, (_keys, _values))
    };
};

} // namespace foundation
