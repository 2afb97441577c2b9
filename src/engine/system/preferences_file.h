#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// Empty for damaged text, or when no section reads. A damaged section, or a single value of the wrong kind or size, is
/// dropped and reported, and the rest is kept. A section that is left out holds nothing.
std::optional<PreferenceValues> ParsePreferences(std::string_view text);
std::string PrintPreferences(const PreferenceValues& values);

/// preferences.json and its previous good version, in a data folder that stays locked while this lives.
class PreferencesFile {
public:
    /// Throws when another game holds the folder.
    explicit PreferencesFile(std::string folder);
    ~PreferencesFile();
    PreferencesFile(const PreferencesFile&) = delete;
    PreferencesFile& operator=(const PreferencesFile&) = delete;

    /// Sets a damaged file aside and falls back on the previous one.
    PreferenceValues Read() const;
    /// Wherever this is interrupted, Read finds either the old values or the new.
    bool Write(const PreferenceValues& values);

private:
    std::string PathOf(std::string_view name) const;
    std::optional<PreferenceValues> ReadOrSetAside(std::string_view name) const;
    bool Replace(const std::string& text) const;

    std::string _folder;
    int _folderDescriptor = -1;
    /// Why the folder could not be made or opened, when it could not.
    std::error_code _folderError;
    bool _isFailing = false;
};

} // namespace engine
