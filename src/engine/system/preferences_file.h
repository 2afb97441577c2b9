#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/describe.h"

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// A place in the order in which the game writes its values, one a line: by section, then by key.
using SavedPlace = std::pair<int, std::string>;

/// What the game can hold under the keys that begin with `keys`: a stored number outside it is damage, which the save
/// before it mends. The game's own list is in configs/project.json.
struct SavedRange {
    std::string keys;
    double lowest = 0;
    double highest = 0;

    ENGINE_RECORD(SavedRange, (keys, lowest, highest))
};
using SavedRanges = std::vector<SavedRange>;

/// What a save written with its lines checked tells of the values that a stretch of damaged lines held: how many they
/// were, and a check of their keys, which proves which keys they were.
struct LostStretch {
    size_t count = 0;
    /// The check of the keys of every value up to `after`, and up to `before` or to the end of the save, or none
    /// when that is lost too.
    std::uint32_t keysAfter = 0;
    std::optional<std::uint32_t> keysBefore;
    /// The keys lost, in their order, when the save's record of them still reads.
    std::vector<SavedPlace> keysLost;
    /// The keys as the damaged lines of the stretch still read them, in their written form.
    std::vector<std::string> keysRead;
};

/// A value that damage took, or a line that no longer reads and may have held one.
struct DamagedValue {
    /// The key, when it is known, or as it still reads; or empty.
    std::string key;
    /// From 1, when the text did not read as a whole and this line did not either; 0 otherwise.
    size_t line = 0;
    /// For such a line: the places of the values that read last before it and first after it, or none at the start
    /// or the end of the text. Whatever was written between them is lost.
    std::optional<SavedPlace> after, before;
    /// In a save whose lines are checked, in place of the key: the values lost between `after` and `before`.
    std::optional<LostStretch> stretch;
};

/// What a saved text still holds, and what damage took from it.
struct SavedPreferences {
    PreferenceValues values;
    std::vector<DamagedValue> damaged;
    /// The names of the sections that were dropped whole.
    std::vector<std::string> damagedSections;
    /// False when the text did not read as a whole, and only the lines that still read are kept.
    bool isWhole = true;
};

/// Empty when nothing of a save reads. A damaged section, or a single value of the wrong kind or size, outside its
/// range, or with a byte that is not text in its key or its text, is dropped and the rest is kept. A section that is
/// left out holds nothing. When the text does not read as a whole, every line that still reads as a value of its
/// section is kept. What lies beyond the largest save the game writes, in size or in depth, is damage.
std::optional<SavedPreferences> ReadSave(std::string_view text, const SavedRanges& ranges = {});
/// The values of the save, with each one that damage took taken from `older` where it has it; reports each one lost.
/// Of a save whose lines are checked, only a value that the save is shown to have held is taken, so that a key that
/// the save left out does not come back from an older one.
PreferenceValues MendSave(SavedPreferences save, const PreferenceValues* older);
/// Reads and mends a save that has nothing older to draw on.
std::optional<PreferenceValues> ParsePreferences(std::string_view text);
/// One value a line, each with its place in the written order and checks of its own line and of the keys up to it,
/// and the number of values with the check of all their keys at the start and at the end.
std::string PrintPreferences(const PreferenceValues& values);

/// Thrown when another game holds the data folder.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown when the game could run on the data folder only by putting the save at risk: a file of the save is there but
/// cannot be read, or the folder cannot be locked against a second game. Nothing of the save was changed.
class DataFolderUnusable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// preferences.json and its previous good version, in a data folder that stays locked while this lives. A folder that
/// stands under one of the save's names is moved aside with what it holds, and saving goes on without a previous
/// version where that one cannot be replaced.
///
/// A write has two steps, which may run on two threads at once. `Stage` puts the whole text in the kernel's hands under
/// the incoming name, where a kill cannot lose it and the next `Read` finds it first; `Install` syncs the newest staged
/// text and only then renames it over the current file, so that after a power cut the current file is whole too.
class PreferencesFile {
public:
    /// Throws DataFolderInUse when another game holds the folder, and DataFolderUnusable when it cannot be locked.
    explicit PreferencesFile(std::string folder);
    ~PreferencesFile();
    /// What the next reads take as damage besides what the text itself shows.
    void HoldOnly(SavedRanges ranges) { _ranges = std::move(ranges); }
    PreferencesFile(const PreferencesFile&) = delete;
    PreferencesFile& operator=(const PreferencesFile&) = delete;

    /// The newest save: the incoming one when it is whole, which is put in place, then the current one, then the
    /// previous one. Sets a damaged current or previous file aside, and takes what damage cost the newest one from the
    /// one before it. Throws DataFolderUnusable, and changes nothing, when a file that it needs is there but cannot be
    /// read: it is not damaged, and the game must not start over on it.
    PreferenceValues Read();
    /// The current file is damaged, and the next write replaces it and keeps the previous one.
    bool IsCurrentDamaged() const { return _isCurrentDamaged; }
    /// Stages and installs at once. Wherever this is interrupted, Read finds either the old values or the new.
    bool Write(const PreferenceValues& values);

    /// Writes the values as the incoming file, unsynced; `revision` names them for Install.
    bool Stage(const PreferenceValues& values, std::uint64_t revision);
    /// Syncs the newest staged file and makes it the current one. Gives the revision now current, or nothing when this
    /// failed.
    std::optional<std::uint64_t> Install();

private:
    std::string PathOf(std::string_view name) const;
    /// Moves aside each folder that stands under a name of the save.
    void ClearTheWay() const;
    std::optional<SavedPreferences> ReadOrSetAside(std::string_view name) const;
    std::optional<SavedPreferences> ReadIncoming();
    /// Puts the synced file of `name` in place of the current one, keeping that as the previous one when it reads whole
    /// just before.
    bool PutInPlace(std::string_view name);
    /// Reports a step that begins to fail, once until it works again.
    bool Check(bool isDone, bool& isFailing);

    std::string _folder;
    SavedRanges _ranges;
    int _folderDescriptor = -1;
    int _lockDescriptor = -1;
    /// Why the folder could not be made, when it could not.
    std::error_code _folderError;
    /// Held while the incoming name changes hands.
    std::mutex _names;
    std::optional<std::uint64_t> _staged;
    std::optional<std::uint64_t> _installed;
    bool _isStageFailing = false;
    bool _isInstallFailing = false;
    bool _isPreviousFailing = false;
    bool _isCurrentDamaged = false;
};

} // namespace engine
