#include "engine/system/preferences_file.h"

#include "engine/system/notice.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <set>

namespace engine {
namespace {

constexpr std::string_view CURRENT = "preferences.json";
constexpr std::string_view PREVIOUS = "preferences.previous.json";
/// The newest whole text, which may not be synced yet.
constexpr std::string_view INCOMING = "preferences.incoming.json";
/// A text being written, before it is whole.
constexpr std::string_view PARTIAL = "preferences.partial.json";
/// A second name of the incoming file, kept while it is synced and renamed into place.
constexpr std::string_view SYNCING = "preferences.syncing.json";
/// Locked while a game runs on the folder, beside the folder itself, which can be written without being listed.
constexpr std::string_view LOCK = "preferences.lock";
/// In the order of PreferenceValue's alternatives.
constexpr const char* SECTIONS[] = {"ints", "floats", "strings"};

/// The game's saves are a few tens of kilobytes. A text or a line far beyond that is damage, and parsing all of it
/// could cost a phone more memory than the game has.
constexpr size_t LARGEST_SAVE = 1 << 20;
/// A save holds sections of single values, two levels deep. A damaged one may hold a little more, and what lies
/// deeper than this is read as damage, without a parser's memory and stack for each level.
constexpr int DEEPEST_SAVE = 16;

template <class T>
bool Fits(const nlohmann::json& number) {
    using Limits = std::numeric_limits<T>;
    return number.is_number() && number.get<double>() >= Limits::lowest() && number.get<double>() <= Limits::max();
}

/// The section that a value's literal belongs in: the game writes an int without a point, a float with a point or an
/// exponent, and a text in quotes.
std::string_view SectionOf(const nlohmann::json& value) {
    if (value.is_number_integer()) return "ints";
    if (value.is_number_float()) return "floats";
    return value.is_string() ? "strings" : "";
}

/// A value that its section cannot hold, or that lies outside what the game can hold under its key, is damage.
std::optional<PreferenceValue> ReadValue(std::string_view section, std::string_view key, const nlohmann::json& value,
                                         const SavedRanges& ranges) {
    if (SectionOf(value) != section) return std::nullopt;
    if (section == "strings") return value.get<std::string>();
    const bool isHeld = section == "ints" ? Fits<int>(value) : Fits<float>(value);
    const auto isOutside = [&](const SavedRange& range) {
        return key.starts_with(range.keys) &&
               !(value.get<double>() >= range.lowest && value.get<double>() <= range.highest);
    };
    if (!isHeld || std::ranges::any_of(ranges, isOutside)) return std::nullopt;
    if (section == "ints") return value.get<int>();
    return value.get<float>();
}

/// Whether no bracket of the text, outside its quoted texts, lies deeper than `depth`. A parser would take memory for
/// each level of a deeper one.
bool IsShallow(std::string_view text, int depth) {
    int level = 0;
    bool isQuoted = false;
    for (size_t index = 0; index < text.size(); ++index) {
        const char byte = text[index];
        if (isQuoted) {
            if (byte == '\\') ++index;
            isQuoted = byte != '"';
        } else if (byte == '"') {
            isQuoted = true;
        } else if ((byte == '{' || byte == '[') && ++level > depth) {
            return false;
        } else if (byte == '}' || byte == ']') {
            --level;
        }
    }
    return true;
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

/// A free name beside the file for what is set aside of it.
std::string AsideName(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    return aside;
}

std::string Reason(int error) { return std::generic_category().message(error); }

/// In the kernel's hands, which a kill does not take it out of, but not synced.
bool WriteWhole(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool isWritten = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && isWritten;
}

bool Sync(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool isSynced = fsync(file) == 0;
    return close(file) == 0 && isSynced;
}

/// Whatever stands under the name, a folder too, which is moved aside whole, with what it holds, and said once.
bool RemoveIfThere(const std::string& path) {
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    if (errno != EISDIR && errno != EPERM) return false;
    struct stat file{};
    if (lstat(path.c_str(), &file) != 0 || !S_ISDIR(file.st_mode)) return false;
    const std::string aside = AsideName(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) return false;
    TellPlayer(fmt::format("{} is a folder where the save keeps a file, and was moved aside as {}", path, aside));
    return true;
}

bool IsSameFile(const std::string& path, const std::string& other) {
    struct stat file{}, otherFile{};
    return stat(path.c_str(), &file) == 0 && stat(other.c_str(), &otherFile) == 0 && file.st_dev == otherFile.st_dev &&
           file.st_ino == otherFile.st_ino;
}

/// None when there is no such file, and also when it cannot be read, with `error` saying why. A file that is there but
/// cannot be read, for its permissions or a failing disk, is not a damaged one: nothing is known of what it holds.
std::optional<std::string> ReadText(const std::string& path, int& error) {
    error = 0;
    // Not blocked by a pipe under the name, which reads as empty.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    std::string text;
    ssize_t count = file < 0 ? -1 : 0;
    for (char buffer[1 << 14]; file >= 0 && (count = read(file, buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            text.append(buffer, static_cast<size_t>(count));
        else if (errno != EINTR)
            break;
    }
    if (count < 0) error = errno;
    if (file >= 0) close(file);
    if (error) return std::nullopt;
    return text;
}

/// Throws when the file is there but cannot be read.
std::optional<std::string> ReadText(const std::string& path) {
    int error = 0;
    std::optional<std::string> text = ReadText(path, error);
    if (error)
        throw DataFolderUnusable(
            fmt::format("the save {} is there but cannot be read ({}); it was left as it is", path, Reason(error)));
    return text;
}

bool IsUndamaged(const SavedPreferences& save) {
    return save.isWhole && save.damaged.empty() && save.damagedSections.empty();
}

/// The length of the UTF-8 sequence at the start of `text`, or 0 when it is not one.
size_t SequenceLength(std::string_view text) {
    const auto byte = [&](size_t index) { return index < text.size() ? static_cast<unsigned char>(text[index]) : 0u; };
    const auto follows = [&](size_t index, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(index) >= low && byte(index) <= high;
    };
    const unsigned first = byte(0);
    if (first >= 0x20 && first < 0x80) return 1;
    if (first >= 0xC2 && first <= 0xDF) return follows(1) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        // Neither too long a form nor half of a surrogate pair.
        const bool isSecondValid = first == 0xE0   ? follows(1, 0xA0)
                                   : first == 0xED ? follows(1, 0x80, 0x9F)
                                                   : follows(1);
        return isSecondValid && follows(2) ? 3 : 0;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        const bool isSecondValid = first == 0xF0   ? follows(1, 0x90)
                                   : first == 0xF4 ? follows(1, 0x80, 0x8F)
                                                   : follows(1);
        return isSecondValid && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

/// The text with every byte of a quoted key or text that is not text replaced by U+FFFD, and each such key or text as
/// it then reads, so that it costs only its own value.
std::string RepairTexts(std::string_view text, std::set<std::string, std::less<>>& damaged) {
    constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";
    std::string repaired;
    repaired.reserve(text.size());
    for (size_t index = 0; index < text.size();) {
        if (text[index] != '"') {
            repaired += text[index++];
            continue;
        }
        const size_t begin = repaired.size();
        repaired += text[index++];
        bool isDamaged = false;
        while (index < text.size() && text[index] != '"') {
            if (text[index] == '\\' && index + 1 < text.size()) {
                repaired.append(text.substr(index, 2));
                index += 2;
            } else if (const size_t length = SequenceLength(text.substr(index))) {
                repaired.append(text.substr(index, length));
                index += length;
            } else {
                repaired += REPLACEMENT;
                isDamaged = true;
                ++index;
            }
        }
        if (index < text.size()) repaired += text[index++];
        if (!isDamaged) continue;
        const auto literal = nlohmann::json::parse(std::string_view(repaired).substr(begin), nullptr, false);
        if (literal.is_string()) damaged.insert(literal.get<std::string>());
    }
    return repaired;
}

/// A section's rank among those written, which are in their names' order.
int WrittenRank(std::string_view section) {
    return static_cast<int>(std::ranges::count_if(SECTIONS, [&](std::string_view other) { return other < section; }));
}

/// Keeps each value of the section that reads, and names each one that does not.
void ReadSection(std::string_view name, const nlohmann::json& section,
                 const std::set<std::string, std::less<>>& damaged, const SavedRanges& ranges, size_t line,
                 SavedPreferences& save) {
    for (const auto& [key, stored] : section.items()) {
        const bool isDamaged =
            damaged.contains(key) || (stored.is_string() && damaged.contains(stored.get<std::string>()));
        auto value = isDamaged ? std::nullopt : ReadValue(name, key, stored, ranges);
        if (!value || !save.values.emplace(key, std::move(*value)).second) save.damaged.push_back({key, line});
    }
}

std::optional<SavedPreferences> ReadWhole(const nlohmann::json& root, const std::set<std::string, std::less<>>& damaged,
                                          const SavedRanges& ranges) {
    if (!root.is_object()) return std::nullopt;
    const auto isReadable = [&](const char* name) {
        const auto section = root.find(name);
        return section != root.end() && section->is_object();
    };
    // When no section reads the file is not a save at all, and the previous one is worth more than nothing.
    if (std::ranges::none_of(SECTIONS, isReadable)) return std::nullopt;
    SavedPreferences save;
    for (const auto& [name, section] : root.items()) {
        if (std::ranges::count(SECTIONS, name) && section.is_object()) continue;
        save.damagedSections.push_back(name);
        // What it held is named, so that an older save can stand in for it.
        if (section.is_object())
            for (const auto& [key, value] : section.items()) save.damaged.push_back({key});
    }
    for (const char* name : SECTIONS)
        if (isReadable(name)) ReadSection(name, root.at(name), damaged, ranges, 0, save);
    return save;
}

/// The key that a line begins with, when it reads.
std::string KeyOf(std::string_view line) {
    if (!line.starts_with('"')) return {};
    for (size_t end = 1; end < line.size(); ++end) {
        if (line[end] == '\\') {
            ++end;
        } else if (line[end] == '"') {
            const auto key = nlohmann::json::parse(line.substr(0, end + 1), nullptr, false);
            return key.is_string() ? key.get<std::string>() : "";
        }
    }
    return {};
}

/// The game writes a value a line, so a file whose whole does not read still holds every line that does. A line is
/// read as a value of the section whose header came last, which its literal must belong in, or by its literal alone
/// where no header that reads came before it; what the lines that do not read held is known only as the stretch of
/// the written order between the values around them.
std::optional<SavedPreferences> ReadLines(std::string_view text, const SavedRanges& ranges) {
    SavedPreferences save{.isWhole = false};
    // The name of the open section, which is empty when it is not known, or none.
    std::optional<std::string> section;
    const auto openSection = [&](std::string_view name) { section = std::ranges::count(SECTIONS, name) ? name : ""; };
    std::optional<SavedPlace> last;
    // The damaged lines since the last value that read, whose stretch it does not end yet.
    std::vector<size_t> open;
    // The last line, when it held a number that is not followed by anything, which a cut may have shortened.
    std::optional<std::pair<std::string, size_t>> unfinished;
    std::optional<SavedPlace> beforeUnfinished;
    bool readsAny = false;
    bool isEnded = false;
    const auto lose = [&](std::string key, size_t line) {
        open.push_back(save.damaged.size());
        save.damaged.push_back({std::move(key), line, last});
    };
    size_t number = 1;
    for (size_t begin = 0; begin <= text.size(); ++number) {
        const size_t end = std::min(text.find('\n', begin), text.size());
        if (end - begin > LARGEST_SAVE) {
            const std::string_view line = text.substr(begin, end - begin);
            lose(KeyOf(line.substr(std::min(line.find_first_not_of(" \t"), line.size()))), number);
            begin = end + 1;
            unfinished.reset();
            isEnded = false;
            continue;
        }
        std::set<std::string, std::less<>> damaged;
        const std::string repaired = RepairTexts(text.substr(begin, end - begin), damaged);
        begin = end + 1;
        std::string_view line = repaired;
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
        isEnded = false;
        unfinished.reset();
        if (line == "{") continue;
        if (line == "}" || line == "},") {
            isEnded = !section;
            section.reset();
            continue;
        }
        const bool isFollowed = line.ends_with(',');
        if (isFollowed) line.remove_suffix(1);
        if (line.ends_with('{')) {
            const auto header = nlohmann::json::parse(fmt::format("{{{}}}}}", line), nullptr, false);
            const bool isHeader = header.is_object() && header.size() == 1;
            const std::string name = isHeader ? header.begin().key() : "";
            if (!isHeader)
                lose("", number);
            else if (!std::ranges::count(SECTIONS, name))
                save.damagedSections.push_back(name);
            readsAny = readsAny || std::ranges::count(SECTIONS, name);
            openSection(name);
            continue;
        }
        const auto member = IsShallow(line, DEEPEST_SAVE)
                                ? nlohmann::json::parse(fmt::format("{{{}}}", line), nullptr, false)
                                : nlohmann::json();
        if (!member.is_object() || member.size() != 1) {
            // A header cut short names no value.
            std::string key = KeyOf(line);
            if (std::ranges::count(SECTIONS, key)) key.clear();
            lose(std::move(key), number);
            continue;
        }
        const std::string& key = member.begin().key();
        const nlohmann::json& stored = member.begin().value();
        // A section written whole on one line, as an empty one is.
        if (stored.is_object() && std::ranges::count(SECTIONS, key)) {
            readsAny = true;
            section.reset();
            ReadSection(key, stored, damaged, ranges, 0, save);
            continue;
        }
        const std::string_view valueSection = section && !section->empty() ? *section : SectionOf(stored);
        const bool isValue =
            !damaged.contains(key) && !(stored.is_string() && damaged.contains(stored.get<std::string>()));
        auto value = isValue ? ReadValue(valueSection, key, stored, ranges) : std::nullopt;
        const auto kept = save.values.find(key);
        // A line written twice holds its value still.
        if (value && kept != save.values.end() && kept->second == *value) continue;
        if (!value || kept != save.values.end()) {
            lose(key, number);
            continue;
        }
        save.values.emplace(key, std::move(*value));
        if (!isFollowed && stored.is_number()) unfinished.emplace(key, number);
        beforeUnfinished = std::exchange(last, SavedPlace(WrittenRank(valueSection), key));
        for (const size_t index : open) save.damaged[index].before = last;
        open.clear();
        readsAny = true;
    }
    if (unfinished) {
        save.values.erase(unfinished->first);
        last = beforeUnfinished;
        lose(unfinished->first, unfinished->second);
    }
    // Cut short where a line ended: what came after it is gone.
    if (!isEnded && open.empty()) lose("", number - 1);
    if (!readsAny) return std::nullopt;
    return save;
}

} // namespace

std::optional<SavedPreferences> ReadSave(std::string_view text, const SavedRanges& ranges) {
    if (text.size() > LARGEST_SAVE || !IsShallow(text, DEEPEST_SAVE)) return ReadLines(text, ranges);
    std::set<std::string, std::less<>> damaged;
    const auto root = nlohmann::json::parse(RepairTexts(text, damaged), nullptr, false);
    if (root.is_discarded()) return ReadLines(text, ranges);
    std::optional<SavedPreferences> save = ReadWhole(root, damaged, ranges);
    // A damaged key no longer says which value it held, but the lines around it tell where that stood.
    if (save && !save->damaged.empty()) {
        std::optional<SavedPreferences> lines = ReadLines(text, ranges);
        const auto isInLines = [&](const auto& entry) {
            const auto found = lines->values.find(entry.first);
            return found != lines->values.end() && found->second == entry.second;
        };
        if (lines && std::ranges::all_of(save->values, isInLines)) {
            lines->isWhole = true;
            return lines;
        }
    }
    return save;
}

PreferenceValues MendSave(SavedPreferences save, const PreferenceValues* older) {
    for (const std::string& name : save.damagedSections)
        TellPlayer(fmt::format("the saved section {:?} is damaged and was dropped", name));
    const auto placeOf = [](const std::string& key, const PreferenceValue& value) {
        return SavedPlace(WrittenRank(SECTIONS[value.index()]), key);
    };
    std::set<std::string, std::less<>> reported;
    PreferenceValues taken;
    static const PreferenceValues NONE;
    for (const DamagedValue& damaged : save.damaged) {
        bool isTaken = false;
        for (const auto& [key, value] : older ? *older : NONE) {
            if (save.values.contains(key)) continue;
            const SavedPlace place = placeOf(key, value);
            const bool isBetween = damaged.line != 0 && (!damaged.after || *damaged.after < place) &&
                                   (!damaged.before || place < *damaged.before);
            if (key != damaged.key && !isBetween) continue;
            isTaken = true;
            if (!reported.insert(key).second) continue;
            taken.emplace(key, value);
            TellPlayer(fmt::format("the saved value of {:?} is damaged; the one of the save before it was taken", key));
        }
        // The line's own key is lost too when the save before lacks it, whatever else of its stretch it has.
        if (!damaged.key.empty() && reported.insert(damaged.key).second)
            TellPlayer(fmt::format("the saved value of {:?} is damaged and was dropped", damaged.key));
        else if (damaged.key.empty() && !isTaken)
            TellPlayer(fmt::format("line {} of the save is damaged, and what it held was dropped", damaged.line));
    }
    save.values.merge(taken);
    return std::move(save.values);
}

std::optional<PreferenceValues> ParsePreferences(std::string_view text) {
    std::optional<SavedPreferences> save = ReadSave(text);
    if (!save) return std::nullopt;
    return MendSave(std::move(*save), nullptr);
}

std::string PrintPreferences(const PreferenceValues& values) {
    nlohmann::json root;
    for (const char* name : SECTIONS) root[name] = nlohmann::json::object();
    for (const auto& [key, value] : values)
        root[SECTIONS[value.index()]][key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    return root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

// The lock ends with the process. It is on the folder, as it always was, and on a file in it, since a folder that can
// be written but not listed cannot be opened; a folder that cannot be written, such as one on read-only storage, has
// only the former. A game that can lock neither is refused, rather than run beside another one.
PreferencesFile::PreferencesFile(std::string folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder, _folderError);
    _folderDescriptor = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    _lockDescriptor = open(PathOf(LOCK).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Why the lock file cannot be made or locked, when it cannot.
    int error = errno;
    // On storage that cannot be written, one made before can still be locked.
    if (_lockDescriptor < 0) _lockDescriptor = open(PathOf(LOCK).c_str(), O_RDONLY | O_CLOEXEC);
    bool isLocked = false;
    bool isInUse = false;
    for (const int descriptor : {_folderDescriptor, _lockDescriptor}) {
        if (descriptor < 0) continue;
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            isLocked = true;
        } else {
            error = errno;
            isInUse = isInUse || errno == EWOULDBLOCK;
        }
    }
    // A folder that cannot be made holds no one's save, and every write fails for the folder's reason.
    if (!isInUse && (isLocked || _folderError)) return;
    for (const int descriptor : {_folderDescriptor, _lockDescriptor})
        if (descriptor >= 0) close(descriptor);
    if (isInUse) throw DataFolderInUse(fmt::format("another game is already running on the data folder {}", _folder));
    throw DataFolderUnusable(
        fmt::format("the data folder {} cannot be locked against a second game ({})", _folder, Reason(error)));
}

PreferencesFile::~PreferencesFile() {
    if (_folderDescriptor >= 0) close(_folderDescriptor);
    if (_lockDescriptor >= 0) close(_lockDescriptor);
}

PreferenceValues PreferencesFile::Read() {
    ClearTheWay();
    // A file that is there but cannot be read stops the launch before anything is changed: the current one, and the
    // previous one, which is needed where the current one is not whole.
    const std::optional<std::string> current = ReadText(PathOf(CURRENT));
    const std::optional<SavedPreferences> currentSave = current ? ReadSave(*current) : std::nullopt;
    if (!currentSave || !IsUndamaged(*currentSave)) ReadText(PathOf(PREVIOUS));
    std::optional<SavedPreferences> save = ReadIncoming();
    if (!save) save = ReadOrSetAside(CURRENT);
    if (!save) {
        std::optional<SavedPreferences> previous = ReadOrSetAside(PREVIOUS);
        if (!previous) return {};
        TellPlayer(fmt::format("continuing from the previous save, {}", PathOf(PREVIOUS)));
        return MendSave(std::move(*previous), nullptr);
    }
    if (IsUndamaged(*save)) return std::move(save->values);
    // What damage took from the newest save is taken from the one before it, which the next write keeps.
    _isCurrentDamaged = true;
    const std::optional<std::string> text = ReadText(PathOf(PREVIOUS));
    const std::optional<SavedPreferences> previous = text ? ReadSave(*text, _ranges) : std::nullopt;
    return MendSave(std::move(*save), previous ? &previous->values : nullptr);
}

bool PreferencesFile::Write(const PreferenceValues& values) {
    return Stage(values, _staged.value_or(0) + 1) && Install();
}

// A kill leaves a whole text under the incoming name or none: it is written under another name and renamed.
bool PreferencesFile::Stage(const PreferenceValues& values, std::uint64_t revision) {
    const std::string partial = PathOf(PARTIAL);
    bool isStaged = WriteWhole(partial, PrintPreferences(values));
    if (isStaged) {
        const std::scoped_lock lock(_names);
        isStaged = std::rename(partial.c_str(), PathOf(INCOMING).c_str()) == 0;
        if (isStaged) _staged = revision;
    }
    return Check(isStaged, _isStageFailing);
}

// Stage may put a newer text under the incoming name meanwhile: the one synced keeps a name of its own, and the
// incoming file goes only once the current one holds what it held.
std::optional<std::uint64_t> PreferencesFile::Install() {
    const std::string syncing = PathOf(SYNCING);
    std::uint64_t revision = 0;
    bool isLinked = false;
    {
        const std::scoped_lock lock(_names);
        if (_staged == _installed) return _installed;
        isLinked = RemoveIfThere(syncing) && link(PathOf(INCOMING).c_str(), syncing.c_str()) == 0;
        revision = *_staged;
    }
    if (!Check(isLinked && Sync(syncing) && PutInPlace(SYNCING), _isInstallFailing)) return std::nullopt;
    {
        const std::scoped_lock lock(_names);
        if (_staged == revision) RemoveIfThere(PathOf(INCOMING));
    }
    _installed = revision;
    return revision;
}

std::string PreferencesFile::PathOf(std::string_view name) const { return fmt::format("{}/{}", _folder, name); }

// A file that reads only in part is copied aside, and what still reads of it is read again until a write replaces it;
// one of which nothing reads is moved aside.
std::optional<SavedPreferences> PreferencesFile::ReadOrSetAside(std::string_view name) const {
    const std::string path = PathOf(name);
    const std::optional<std::string> text = ReadText(path);
    if (!text) return std::nullopt;
    std::optional<SavedPreferences> save = ReadSave(*text, _ranges);
    if (save && save->isWhole) return save;

    const std::string aside = AsideName(path);
    const bool isSetAside = save ? WriteWhole(aside, *text) : std::rename(path.c_str(), aside.c_str()) == 0;
    TellPlayer(fmt::format("{} is damaged{}", path, isSetAside ? " and was set aside as " + aside : ""));
    return save;
}

void PreferencesFile::ClearTheWay() const {
    for (const std::string_view name : {CURRENT, PREVIOUS, INCOMING, PARTIAL, SYNCING}) {
        struct stat file{};
        if (stat(PathOf(name).c_str(), &file) == 0 && S_ISDIR(file.st_mode)) RemoveIfThere(PathOf(name));
    }
}

// The incoming file is only ever newer than the current one. Cut short, it is what a kill or a power cut left of a
// write, and only a whole one is worth anything. The other names are never the newest.
std::optional<SavedPreferences> PreferencesFile::ReadIncoming() {
    RemoveIfThere(PathOf(PARTIAL));
    RemoveIfThere(PathOf(SYNCING));
    const std::string incoming = PathOf(INCOMING);
    // A kill after an install's rename and before its removal of the incoming name leaves it a second name of the
    // current file, which is then in place already.
    if (IsSameFile(incoming, PathOf(CURRENT))) {
        RemoveIfThere(incoming);
        return std::nullopt;
    }
    const std::optional<std::string> text = ReadText(incoming);
    if (!text) return std::nullopt;
    std::optional<SavedPreferences> save = ReadSave(*text, _ranges);
    if (!save || !save->isWhole) {
        RemoveIfThere(incoming);
        return std::nullopt;
    }
    // Put in place, so that it outlasts a power cut too; if the folder refuses, it stays the newest where it is.
    if (Sync(incoming)) PutInPlace(INCOMING);
    return save;
}

// At every step a kill leaves a whole preferences.json, since it is replaced by one rename, and the previous one is
// kept by a second name of the same file. A power cut finds the current file whole, since what is renamed over it was
// synced first, and the folder is synced after.
bool PreferencesFile::PutInPlace(std::string_view name) {
    const std::string current = PathOf(CURRENT), previous = PathOf(PREVIOUS);
    // Only a current file that reads whole now becomes the previous one, whatever damaged it since it was last read: a
    // damaged one, or none, is no previous save, and the one there stays. One that cannot be read is never replaced.
    int error = 0;
    const std::optional<std::string> text = ReadText(current, error);
    if (error) {
        errno = error;
        return false;
    }
    if (const std::optional<SavedPreferences> save = text ? ReadSave(*text) : std::nullopt;
        save && IsUndamaged(*save)) {
        // A previous file that cannot be replaced costs the save only its previous version, not every write after.
        const bool isKept =
            RemoveIfThere(previous) && (link(current.c_str(), previous.c_str()) == 0 || errno == ENOENT);
        if (!isKept && !_isPreviousFailing)
            TellPlayer(
                fmt::format("cannot keep the save before in {} ({}); saving without it", previous, Reason(errno)));
        _isPreviousFailing = !isKept;
    }
    if (std::rename(PathOf(name).c_str(), current.c_str()) != 0) return false;
    _isCurrentDamaged = false;
    // Some file systems cannot sync a folder; the renames are then as safe as they can be made.
    return fsync(_folderDescriptor) == 0 || errno != EIO;
}

bool PreferencesFile::Check(bool isDone, bool& isFailing) {
    if (!isDone && !isFailing) {
        // Without its folder every write fails for the folder's reason, not for the file's.
        const std::string reason = _folderError ? _folderError.message() : Reason(errno);
        TellPlayer(fmt::format("cannot save progress in {} ({}); the game keeps trying", _folder, reason));
    }
    isFailing = !isDone;
    return isDone;
}

} // namespace engine
