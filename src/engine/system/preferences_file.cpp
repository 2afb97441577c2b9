#include "engine/system/preferences_file.h"

#include "engine/system/notice.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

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
/// In the order of PreferenceValue's alternatives.
constexpr const char* SECTIONS[] = {"ints", "floats", "strings"};

template <class T>
bool Fits(const nlohmann::json& number) {
    using Limits = std::numeric_limits<T>;
    return number.is_number() && number.get<double>() >= Limits::lowest() && number.get<double>() <= Limits::max();
}

std::optional<PreferenceValue> ReadValue(std::string_view section, const nlohmann::json& value) {
    if (section == "ints" && value.is_number_integer() && Fits<int>(value)) return value.get<int>();
    if (section == "floats" && Fits<float>(value)) return value.get<float>();
    if (section == "strings" && value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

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

bool RemoveIfThere(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

std::optional<std::string> ReadText(const std::string& path) {
    if (!Exists(path)) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(text).str();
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

} // namespace

std::optional<PreferenceValues> ParsePreferences(std::string_view text) {
    std::set<std::string, std::less<>> damaged;
    const auto root = nlohmann::json::parse(RepairTexts(text, damaged), nullptr, false);
    if (!root.is_object()) return std::nullopt;
    const auto isReadable = [&](const char* name) {
        const auto section = root.find(name);
        return section != root.end() && section->is_object();
    };
    // When no section reads the file is not a save at all, and the previous one is worth more than nothing.
    if (std::ranges::none_of(SECTIONS, isReadable)) return std::nullopt;
    for (const auto& [name, section] : root.items()) {
        if (!std::ranges::count(SECTIONS, name) || !section.is_object())
            TellPlayer(fmt::format("the saved section {:?} is damaged and was dropped", name));
    }
    PreferenceValues values;
    for (const char* name : SECTIONS) {
        if (!isReadable(name)) continue;
        for (const auto& [key, stored] : root.at(name).items()) {
            const bool isDamaged =
                damaged.contains(key) || (stored.is_string() && damaged.contains(stored.get<std::string>()));
            auto value = isDamaged ? std::nullopt : ReadValue(name, stored);
            if (!value || !values.emplace(key, std::move(*value)).second)
                TellPlayer(fmt::format("the saved value of {:?} is damaged and was dropped", key));
        }
    }
    return values;
}

std::string PrintPreferences(const PreferenceValues& values) {
    nlohmann::json root;
    for (const char* name : SECTIONS) root[name] = nlohmann::json::object();
    for (const auto& [key, value] : values)
        root[SECTIONS[value.index()]][key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    return root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

// The lock is on the folder itself, so it needs no write access and ends with the process.
PreferencesFile::PreferencesFile(std::string folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder, _folderError);
    _folderDescriptor = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folderDescriptor < 0 && !_folderError) _folderError.assign(errno, std::generic_category());
    if (flock(_folderDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_folderDescriptor);
        throw std::runtime_error(fmt::format("another game is already running on the data folder {}", _folder));
    }
}

PreferencesFile::~PreferencesFile() {
    if (_folderDescriptor >= 0) close(_folderDescriptor);
}

PreferenceValues PreferencesFile::Read() {
    if (auto values = ReadIncoming()) return std::move(*values);
    if (auto values = ReadOrSetAside(CURRENT)) return std::move(*values);
    auto previous = ReadOrSetAside(PREVIOUS);
    if (!previous) return {};
    TellPlayer(fmt::format("continuing from the previous save, {}", PathOf(PREVIOUS)));
    return std::move(*previous);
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

std::optional<PreferenceValues> PreferencesFile::ReadOrSetAside(std::string_view name) const {
    const std::string path = PathOf(name);
    const std::optional<std::string> text = ReadText(path);
    if (!text) return std::nullopt;
    if (auto values = ParsePreferences(*text)) return values;

    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    const bool isMoved = std::rename(path.c_str(), aside.c_str()) == 0;
    TellPlayer(fmt::format("{} is damaged{}", path, isMoved ? " and was set aside as " + aside : ""));
    return std::nullopt;
}

// The incoming file is only ever newer than the current one. Cut short, it is what a kill or a power cut left of a
// write, and only a whole one is worth anything. The other names are never the newest.
std::optional<PreferenceValues> PreferencesFile::ReadIncoming() {
    RemoveIfThere(PathOf(PARTIAL));
    RemoveIfThere(PathOf(SYNCING));
    const std::string incoming = PathOf(INCOMING);
    const std::optional<std::string> text = ReadText(incoming);
    if (!text) return std::nullopt;
    auto values = ParsePreferences(*text);
    if (!values) {
        RemoveIfThere(incoming);
        return std::nullopt;
    }
    // Put in place, so that it outlasts a power cut too; if the folder refuses, it stays the newest where it is.
    if (Sync(incoming)) PutInPlace(INCOMING);
    return values;
}

// At every step a kill leaves a whole preferences.json, since it is replaced by one rename, and the previous one is
// kept by a second name of the same file. A power cut finds the current file whole, since what is renamed over it was
// synced first, and the folder is synced after.
bool PreferencesFile::PutInPlace(std::string_view name) const {
    const std::string current = PathOf(CURRENT), previous = PathOf(PREVIOUS);
    if (!RemoveIfThere(previous)) return false;
    if (link(current.c_str(), previous.c_str()) != 0 && errno != ENOENT) return false;
    if (std::rename(PathOf(name).c_str(), current.c_str()) != 0) return false;
    // Some file systems cannot sync a folder; the renames are then as safe as they can be made.
    return fsync(_folderDescriptor) == 0 || errno != EIO;
}

bool PreferencesFile::Check(bool isDone, bool& isFailing) {
    if (!isDone && !isFailing) {
        // Without its folder every write fails for the folder's reason, not for the file's.
        const std::string reason =
            _folderDescriptor < 0 ? _folderError.message() : std::generic_category().message(errno);
        TellPlayer(fmt::format("cannot save progress in {} ({}); the game keeps trying", _folder, reason));
    }
    isFailing = !isDone;
    return isDone;
}

} // namespace engine
