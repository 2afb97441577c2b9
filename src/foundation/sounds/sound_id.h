#pragma once

#include "prelude.h"

namespace foundation {

/// A field that names a sound group of the game's library, `configs/sound_library`, in any letter case. The content
/// check finds each one there, so that a misspelt name fails the check instead of leaving a play silent.
class SoundId {
public:
    /// What such a field may hold, instead of nothing, when it names no sound.
    static constexpr std::string_view NONE = "[None]";

    SoundId() = default;
    SoundId(std::string name) : _name(std::move(name)) {}
    SoundId(const char* name) : _name(name) {}

    const std::string& Name() const { return _name; }
    operator std::string_view() const { return _name; }
    bool NamesSound() const { return NamesSound(_name); }
    bool operator==(const SoundId&) const = default;

    static bool NamesSound(std::string_view group) { return !group.empty() && group != NONE; }
    /// Whether the library has that sound in any letter case. For content rules.
    static bool IsInLibrary(std::string_view group);

    void Read(const Json& json, FieldReader& reader);

private:
    std::string _name;
};

} // namespace foundation
