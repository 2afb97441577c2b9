#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// Empty for damaged text, or when no section reads. A damaged section, or a single value of the wrong kind or size or
/// with a byte that is not text in its key or its text, is dropped and reported, and the rest is kept. A section that
/// is left out holds nothing.
std::optional<PreferenceValues> ParsePreferences(std::string_view text);
std::string PrintPreferences(const PreferenceValues& values);

/// preferences.json and its previous good version, in a data folder that stays locked while this lives.
///
/// A write has two steps, which may run on two threads at once. `Stage` puts the whole text in the kernel's hands under
/// the incoming name, where a kill cannot lose it and the next `Read` finds it first; `Install` syncs the newest staged
/// text and only then renames it over the current file, so that after a power cut the current file is whole too.
class PreferencesFile {
public:
    /// Throws when another game holds the folder.
    explicit PreferencesFile(std::string folder);
    ~PreferencesFile();
    PreferencesFile(const PreferencesFile&) = delete;
    PreferencesFile& operator=(const PreferencesFile&) = delete;

    /// The newest whole save: the incoming one, which is put in place, then the current one, then the previous one.
    /// Sets a damaged current or previous file aside.
    PreferenceValues Read();
    /// Stages and installs at once. Wherever this is interrupted, Read finds either the old values or the new.
    bool Write(const PreferenceValues& values);

    /// Writes the values as the incoming file, unsynced; `revision` names them for Install.
    bool Stage(const PreferenceValues& values, std::uint64_t revision);
    /// Syncs the newest staged file and makes it the current one. Gives the revision now current, or nothing when this
    /// failed.
    std::optional<std::uint64_t> Install();

private:
    std::string PathOf(std::string_view name) const;
    std::optional<PreferenceValues> ReadOrSetAside(std::string_view name) const;
    std::optional<PreferenceValues> ReadIncoming();
    /// Puts the synced file of `name` in place of the current one, keeping that as the previous one.
    bool PutInPlace(std::string_view name) const;
    /// Reports a step that begins to fail, once until it works again.
    bool Check(bool isDone, bool& isFailing);

    std::string _folder;
    int _folderDescriptor = -1;
    /// Why the folder could not be made or opened, when it could not.
    std::error_code _folderError;
    /// Held while the incoming name changes hands.
    std::mutex _names;
    std::optional<std::uint64_t> _staged;
    std::optional<std::uint64_t> _installed;
    bool _isStageFailing = false;
    bool _isInstallFailing = false;
};

} // namespace engine
