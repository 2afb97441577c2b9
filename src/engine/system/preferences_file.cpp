#include "engine/system/preferences_file.h"

#include "engine/system/notice.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <limits>
#include <ranges>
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
/// In the order written, of their names.
constexpr std::string_view SECTIONS_IN_ORDER[] = {"floats", "ints", "strings"};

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

/// A value that its section cannot hold, or that lies outside what the game can hold under its key, is damage. The
/// store itself would take any int or float, but a stored number out of its range breaks the game for good (a balance
/// that can no longer take a whole coin, a level below the first), so the save before stands in for it.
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

/// The written form of the key that a line begins with, when it reads as one.
std::string KeyTextOf(std::string_view line) {
    if (!line.starts_with('"')) return {};
    for (size_t end = 1; end < line.size(); ++end) {
        if (line[end] == '\\') {
            ++end;
        } else if (line[end] == '"') {
            return std::string(line.substr(0, end + 1));
        }
    }
    return {};
}

/// The key that a line begins with, when it reads.
std::string KeyOf(std::string_view line) {
    const auto key = nlohmann::json::parse(KeyTextOf(line), nullptr, false);
    return key.is_string() ? key.get<std::string>() : "";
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

/// CRC-32 (IEEE), continued from `crc`. It tells apart any two texts of a line's length that differ in up to three
/// bits.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0) {
    static const auto TABLE = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t index = 0; index < 256; ++index) {
            std::uint32_t value = index;
            for (int bit = 0; bit < 8; ++bit) value = (value >> 1) ^ ((value & 1) ? 0xEDB88320u : 0);
            table[index] = value;
        }
        return table;
    }();
    crc = ~crc;
    for (const char byte : bytes) crc = TABLE[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

/// The check of the keys up to one, from that of the keys before it.
std::uint32_t ChainKey(std::uint32_t keys, int rank, std::string_view keyText) {
    return Crc32(fmt::format("{}\x1f{}\n", SECTIONS_IN_ORDER[rank], keyText), keys);
}

/// A key or a value as the game writes it.
std::string WrittenForm(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// The start of a value line's checks: `, "#12": "` followed by the check of the keys and that of the line.
constexpr std::string_view CHECKS = ", \"#";
/// A check as it is written: eight hexadecimal digits.
constexpr size_t CHECK_DIGITS = 8;

std::optional<std::uint32_t> ReadCheck(std::string_view digits) {
    std::uint32_t check = 0;
    // As written: a digit in capitals is damage too.
    const auto isWritten = [](char digit) { return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'); };
    if (digits.size() != CHECK_DIGITS || !std::ranges::all_of(digits, isWritten)) return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), check, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return check;
}

std::optional<size_t> ReadCount(std::string_view digits) {
    size_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return count;
}

/// The check of a value line, of its section and of the line up to its check.
std::uint32_t LineCheck(int rank, std::string_view body) {
    static const auto SECTION_CHECKS = [] {
        std::array<std::uint32_t, std::size(SECTIONS_IN_ORDER)> checks{};
        for (size_t index = 0; index < checks.size(); ++index)
            checks[index] = Crc32(fmt::format("{}\x1f", SECTIONS_IN_ORDER[index]));
        return checks;
    }();
    return Crc32(body, SECTION_CHECKS[rank]);
}

/// What the save writes at its start and its end: the number of values, the check of all their keys, and their keys,
/// so that a value whose line is lost is known by its key.
struct SavedRecord {
    size_t count;
    std::uint32_t keys;
    std::vector<SavedPlace> places;
};

/// `"#": [count, "keys", rank, key, rank, key, ..., "check"]`.
std::string Record(const SavedRecord& record) {
    std::string body = fmt::format("\"#\": [{}, \"{:08x}\"", record.count, record.keys);
    for (const auto& [rank, key] : record.places)
        body += fmt::format(", {}, {}", rank, WrittenForm(nlohmann::json(key)));
    return fmt::format("{}, \"{:08x}\"]", body, Crc32("#\x1f" + body));
}

std::optional<SavedRecord> ReadRecord(std::string_view line) {
    // The check and what closes the line.
    constexpr size_t END = CHECK_DIGITS + 5;
    if (!line.starts_with("\"#\": [") || !line.ends_with("\"]") || line.size() < END + 8 ||
        line.substr(line.size() - END, 3) != ", \"")
        return std::nullopt;
    const std::string_view body = line.substr(0, line.size() - END);
    const std::optional<std::uint32_t> check = ReadCheck(line.substr(line.size() - CHECK_DIGITS - 2, CHECK_DIGITS));
    if (!check || Crc32(fmt::format("#\x1f{}", body)) != *check || !IsShallow(body, DEEPEST_SAVE)) return std::nullopt;
    const auto root = nlohmann::json::parse(fmt::format("{{{}]}}", body), nullptr, false);
    if (!root.is_object() || !root.contains("#") || !root["#"].is_array()) return std::nullopt;
    const nlohmann::json& fields = root["#"];
    if (fields.size() < 2 || fields.size() % 2 != 0 || !fields[0].is_number_unsigned() || !fields[1].is_string())
        return std::nullopt;
    const std::optional<std::uint32_t> keys = ReadCheck(fields[1].get<std::string>());
    if (!keys || fields[0].get<size_t>() != fields.size() / 2 - 1) return std::nullopt;
    SavedRecord record{fields[0].get<size_t>(), *keys, {}};
    for (size_t index = 2; index < fields.size(); index += 2) {
        if (!fields[index].is_number_unsigned() || fields[index].get<size_t>() >= std::size(SECTIONS_IN_ORDER) ||
            !fields[index + 1].is_string())
            return std::nullopt;
        record.places.emplace_back(fields[index].get<int>(), fields[index + 1].get<std::string>());
    }
    return record;
}

/// The keys that the record at the start of a save still lists where the record no longer reads, as a cut or a zeroed
/// end leaves it: only to name what was lost, since its check no longer proves them.
std::vector<std::string> KeysListedIn(std::string_view text) {
    std::vector<std::string> keys;
    constexpr std::string_view START = "\"#\": [";
    // The record is the line after the opening brace.
    const size_t start = text.substr(0, 16).find(START);
    if (start == std::string_view::npos) return keys;
    std::string_view rest = text.substr(start + START.size());
    rest = rest.substr(0, std::min(rest.find('\n'), LARGEST_SAVE));
    const auto skipNumber = [&] {
        const size_t digits = rest.find_first_not_of("0123456789");
        if (digits == 0 || digits == std::string_view::npos) return false;
        rest.remove_prefix(digits);
        return true;
    };
    const auto readText = [&]() -> std::optional<std::string> {
        if (!rest.starts_with('"')) return std::nullopt;
        for (size_t index = 1; index < rest.size(); ++index) {
            if (rest[index] == '\\') {
                ++index;
            } else if (rest[index] == '"') {
                const auto read = nlohmann::json::parse(rest.substr(0, index + 1), nullptr, false);
                rest.remove_prefix(index + 1);
                if (!read.is_string()) return std::nullopt;
                return read.get<std::string>();
            }
        }
        return std::nullopt;
    };
    const auto skipComma = [&] {
        if (!rest.starts_with(", ")) return false;
        rest.remove_prefix(2);
        return true;
    };
    // The count of the values and the check of their keys, then a rank and a key for each value.
    if (!skipNumber() || !skipComma() || !readText()) return keys;
    while (skipComma() && skipNumber() && skipComma()) {
        std::optional<std::string> key = readText();
        if (!key || key->empty()) break;
        keys.push_back(std::move(*key));
    }
    return keys;
}

/// A value line whose check holds.
struct CheckedLine {
    size_t place;
    int rank;
    std::string keyText;
    std::string key;
    nlohmann::json value;
    std::uint32_t keys;
    size_t line;
};

std::optional<CheckedLine> ReadCheckedLine(std::string_view line, size_t number) {
    const size_t checks = line.rfind(CHECKS);
    // `"#12": "` and the two checks with a space between them.
    if (checks == std::string_view::npos || !line.ends_with('"') || line.size() < checks + 2 * CHECK_DIGITS + 9)
        return std::nullopt;
    const std::string_view body = line.substr(0, line.size() - CHECK_DIGITS - 2);
    const std::optional<std::uint32_t> check = ReadCheck(line.substr(line.size() - CHECK_DIGITS - 1, CHECK_DIGITS));
    if (!check || line[line.size() - CHECK_DIGITS - 2] != ' ') return std::nullopt;
    const auto rank = std::ranges::find_if(std::views::iota(0, 3),
                                           [&](int candidate) { return LineCheck(candidate, body) == *check; });
    if (*rank == 3) return std::nullopt;
    const std::string_view place = body.substr(checks + CHECKS.size());
    const size_t quote = place.find("\": \"");
    const std::optional<size_t> written =
        quote == std::string_view::npos ? std::nullopt : ReadCount(place.substr(0, quote));
    const std::optional<std::uint32_t> keys = ReadCheck(body.substr(body.size() - CHECK_DIGITS));
    const std::string_view member = line.substr(0, checks);
    const auto parsed = IsShallow(member, DEEPEST_SAVE)
                            ? nlohmann::json::parse(fmt::format("{{{}}}", member), nullptr, false)
                            : nlohmann::json();
    if (!written || !keys || !parsed.is_object() || parsed.size() != 1) return std::nullopt;
    return CheckedLine{*written, *rank, KeyTextOf(member), parsed.begin().key(), parsed.begin().value(), *keys, number};
}

bool IsStructure(std::string_view line) {
    static constexpr std::string_view STRUCTURE[] = {"{",
                                                     "}",
                                                     R"("floats": {)",
                                                     R"("floats": {})",
                                                     R"("ints": {)",
                                                     R"("ints": {})",
                                                     R"("strings": {)",
                                                     R"("strings": {})"};
    return std::ranges::count(STRUCTURE, line) > 0;
}

/// What one line of a save whose lines are checked holds: nothing, the structure of the text, the record of its values,
/// or a value whose check holds.
using CheckedPart = std::variant<std::monostate, SavedRecord, CheckedLine>;

std::string_view Trimmed(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
}

/// None when the line is damaged.
std::optional<CheckedPart> ReadPart(std::string_view line, size_t number) {
    line = Trimmed(line);
    if (line.empty()) return std::monostate();
    if (line.ends_with(',')) line.remove_suffix(1);
    if (IsStructure(line)) return std::monostate();
    if (line.size() > LARGEST_SAVE) return std::nullopt;
    if (const std::optional<SavedRecord> record = ReadRecord(line)) return *record;
    if (std::optional<CheckedLine> checked = ReadCheckedLine(line, number)) return std::move(*checked);
    return std::nullopt;
}

bool IsSamePart(const CheckedPart& part, const CheckedPart& other) {
    const auto* line = std::get_if<CheckedLine>(&part);
    const auto* otherLine = std::get_if<CheckedLine>(&other);
    const auto* record = std::get_if<SavedRecord>(&part);
    const auto* otherRecord = std::get_if<SavedRecord>(&other);
    if (line && otherLine)
        return line->place == otherLine->place && line->rank == otherLine->rank &&
               line->keyText == otherLine->keyText && line->value == otherLine->value;
    return record && otherRecord && record->count == otherRecord->count && record->keys == otherRecord->keys &&
           record->places == otherRecord->places;
}

/// The parts of a damaged line in which one bit was flipped, when flipping one bit back, and only one, makes every
/// part of it read. A flipped line end leaves two lines on one, which this reads as two again.
std::optional<std::vector<CheckedPart>> MendLine(std::string_view line, size_t number) {
    // A line of the game's is some tens of bytes; a longer one, such as a cache of remote values, is left as it reads.
    constexpr size_t LONGEST_MENDED_LINE = 1024;
    if (line.size() > LONGEST_MENDED_LINE) return std::nullopt;
    std::optional<std::vector<CheckedPart>> mended;
    std::string flipped(line);
    for (size_t index = 0; index < flipped.size(); ++index) {
        for (int bit = 0; bit < 8; ++bit) {
            flipped[index] = static_cast<char>(flipped[index] ^ (1 << bit));
            std::vector<CheckedPart> parts;
            bool isRead = true;
            for (size_t begin = 0; isRead && begin <= flipped.size();) {
                const size_t end = std::min(flipped.find('\n', begin), flipped.size());
                std::optional<CheckedPart> part =
                    ReadPart(std::string_view(flipped).substr(begin, end - begin), number);
                isRead = part.has_value();
                if (part && !std::holds_alternative<std::monostate>(*part)) parts.push_back(std::move(*part));
                begin = end + 1;
            }
            flipped[index] = line[index];
            if (!isRead || parts.empty()) continue;
            // Two ways to mend it that read differently: the damage was not one bit.
            if (mended && !std::ranges::equal(*mended, parts, IsSamePart)) return std::nullopt;
            mended = std::move(parts);
        }
    }
    return mended;
}

/// A save whose lines carry their checks, or none when no line of the text does.
std::optional<SavedPreferences> ReadChecked(std::string_view text, const SavedRanges& ranges) {
    std::map<size_t, CheckedLine> lines;
    std::set<size_t> conflicting;
    std::optional<SavedRecord> record;
    // Of the lines that are neither checked nor structure: their numbers, and the keys as they still read.
    std::vector<std::pair<size_t, std::string>> damagedLines;
    // Lines mended bit by bit, which the checks of the keys around them must confirm.
    std::set<size_t> mendedPlaces;
    // A text cut after its last value is not whole either.
    bool isEnded = false;
    // Each mended line costs some thousand readings of it.
    constexpr size_t MOST_MENDED_LINES = 16;
    size_t mendings = 0;
    std::vector<std::pair<size_t, std::string_view>> unread;
    const auto take = [&](CheckedPart part, bool isMended) {
        if (const SavedRecord* read = std::get_if<SavedRecord>(&part)) {
            record = record.value_or(*read);
        } else if (CheckedLine* checked = std::get_if<CheckedLine>(&part)) {
            const auto [kept, isNew] = lines.try_emplace(checked->place, std::move(*checked));
            if (isMended && isNew) mendedPlaces.insert(kept->first);
            // A line written twice is one line; two lines of one place from two saves are neither.
            if (!isNew && (kept->second.keyText != checked->keyText || kept->second.value != checked->value ||
                           kept->second.rank != checked->rank))
                conflicting.insert(kept->first);
            return isNew;
        }
        return true;
    };
    size_t number = 1;
    for (size_t begin = 0; begin <= text.size(); ++number) {
        const size_t end = std::min(text.find('\n', begin), text.size());
        const std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;
        if (!Trimmed(line).empty()) isEnded = Trimmed(line) == "}";
        if (std::optional<CheckedPart> part = ReadPart(line, number)) {
            if (!take(std::move(*part), false)) damagedLines.emplace_back(number, "");
            continue;
        }
        const std::string_view start = Trimmed(line);
        damagedLines.emplace_back(number, KeyTextOf(start.substr(0, std::min(start.size(), LARGEST_SAVE))));
        unread.emplace_back(number, line);
    }
    // Mending is worth its time only where a value is missing, or the record of them all.
    const bool isMissing = !record || std::ranges::any_of(std::views::iota(size_t(1), record->count + 1),
                                                          [&](size_t place) { return !lines.contains(place); });
    for (const auto& [lineNumber, line] : unread) {
        if (!isMissing || mendings == MOST_MENDED_LINES) break;
        ++mendings;
        if (std::optional<std::vector<CheckedPart>> parts = MendLine(line, lineNumber))
            for (CheckedPart& part : *parts) take(std::move(part), true);
    }
    // A line is mended only where the check of the keys, which it carries, agrees with a line around it that reads or
    // is mended so, or with the record.
    for (bool isConfirming = true; isConfirming;) {
        isConfirming = false;
        for (auto place = mendedPlaces.begin(); place != mendedPlaces.end();) {
            const auto line = lines.find(*place);
            const auto isConfirmed = [&](size_t other) {
                return other != *place && lines.contains(other) && !mendedPlaces.contains(other);
            };
            const bool fitsBefore =
                *place == 1 ? ChainKey(0, line->second.rank, line->second.keyText) == line->second.keys
                            : isConfirmed(*place - 1) && ChainKey(lines.at(*place - 1).keys, line->second.rank,
                                                                  line->second.keyText) == line->second.keys;
            const bool fitsAfter =
                record && *place == record->count
                    ? record->keys == line->second.keys
                    : isConfirmed(*place + 1) && ChainKey(line->second.keys, lines.at(*place + 1).rank,
                                                          lines.at(*place + 1).keyText) == lines.at(*place + 1).keys;
            if (fitsBefore || fitsAfter) {
                place = mendedPlaces.erase(place);
                isConfirming = true;
            } else {
                ++place;
            }
        }
    }
    for (const size_t place : mendedPlaces) lines.erase(place);
    if (lines.empty() && !record) return std::nullopt;
    for (const size_t place : conflicting) lines.erase(place);

    SavedPreferences save{.isWhole = damagedLines.empty() && conflicting.empty() && record && isEnded};
    const size_t count = record ? record->count : (lines.empty() ? 0 : lines.rbegin()->first);
    std::optional<std::pair<size_t, const CheckedLine*>> last;
    const auto placeOf = [](const CheckedLine& line) { return SavedPlace(line.rank, line.key); };
    // The lost values from the one after `last` to the one before `place`.
    const auto lose = [&](size_t place, const CheckedLine* next) {
        const size_t from = last ? last->first + 1 : 1;
        if (place <= from) return;
        const size_t afterLine = last ? last->second->line : 0, beforeLine = next ? next->line : number;
        LostStretch stretch{.count = place - from, .keysAfter = last ? last->second->keys : 0};
        if (record)
            stretch.keysLost.assign(record->places.begin() + static_cast<std::ptrdiff_t>(from - 1),
                                    record->places.begin() + static_cast<std::ptrdiff_t>(place - 1));
        if (next)
            stretch.keysBefore = next->keys;
        else if (record)
            stretch.keysBefore = record->keys;
        size_t line = afterLine + 1;
        for (const auto& [damagedLine, keyText] : damagedLines) {
            if (damagedLine <= afterLine || damagedLine >= beforeLine) continue;
            if (line == afterLine + 1) line = damagedLine;
            if (!keyText.empty()) stretch.keysRead.push_back(keyText);
        }
        save.damaged.push_back({.line = line,
                                .after = last ? std::optional(placeOf(*last->second)) : std::nullopt,
                                .before = next ? std::optional(placeOf(*next)) : std::nullopt,
                                .stretch = std::move(stretch)});
        save.isWhole = false;
    };
    for (const auto& [place, line] : lines) {
        if (place == 0 || place > count) continue;
        lose(place, &line);
        last.emplace(place, &line);
        const std::string_view section = SECTIONS_IN_ORDER[line.rank];
        std::optional<PreferenceValue> value = ReadValue(section, line.key, line.value, ranges);
        if (!value || !save.values.emplace(line.key, std::move(*value)).second) save.damaged.push_back({line.key});
    }
    lose(count + 1, nullptr);
    // Without the number of values, what a text cut short held after its last value is not known.
    if (!record && !isEnded) save.damaged.push_back({.line = number - 1, .stretch = LostStretch()});
    return save;
}

/// One of the keys that a stretch of lost values may have held.
struct Candidate {
    SavedPlace place;
    std::string keyText;
    /// The value of the save before it, when it holds the key.
    const PreferenceValue* older;
};

/// The keys that the lost values held, in their order, when their check proves them.
std::optional<std::vector<const Candidate*>> ProveKeys(const LostStretch& stretch,
                                                       const std::optional<SavedPlace>& before,
                                                       const std::vector<Candidate>& candidates) {
    if (!stretch.keysBefore || stretch.count > candidates.size()) return std::nullopt;
    // Enough for every choice of a handful of keys that the save left out, and bounded for a large stretch.
    constexpr size_t MOST_STEPS = 100'000;
    size_t steps = 0;
    std::vector<const Candidate*> chosen;
    const std::function<bool(size_t, std::uint32_t)> choose = [&](size_t from, std::uint32_t keys) {
        if (chosen.size() == stretch.count) {
            const std::uint32_t end =
                before ? ChainKey(keys, before->first, WrittenForm(nlohmann::json(before->second))) : keys;
            return end == *stretch.keysBefore;
        }
        for (size_t index = from; candidates.size() - index >= stretch.count - chosen.size(); ++index) {
            if (++steps > MOST_STEPS) return false;
            chosen.push_back(&candidates[index]);
            if (choose(index + 1, ChainKey(keys, candidates[index].place.first, candidates[index].keyText)))
                return true;
            chosen.pop_back();
        }
        return false;
    };
    if (!choose(0, stretch.keysAfter)) return std::nullopt;
    return chosen;
}

/// What a stretch may have held: the keys of the save before it that lie there, and those that its damaged lines still
/// read, or read but for one bit.
std::vector<Candidate> CandidatesOf(const DamagedValue& damaged, const PreferenceValues& kept,
                                    const PreferenceValues& older) {
    std::vector<Candidate> candidates;
    const auto isInStretch = [&](const SavedPlace& place) {
        return (!damaged.after || *damaged.after < place) && (!damaged.before || place < *damaged.before);
    };
    for (const auto& [key, value] : older) {
        const SavedPlace place(WrittenRank(SECTIONS[value.index()]), key);
        if (!kept.contains(key) && isInStretch(place))
            candidates.push_back({place, WrittenForm(nlohmann::json(key)), &value});
    }
    std::set<SavedPlace> known;
    for (const Candidate& candidate : candidates) known.insert(candidate.place);
    const auto add = [&](const std::string& keyText) {
        const auto key = nlohmann::json::parse(keyText, nullptr, false);
        if (!key.is_string() || WrittenForm(key) != keyText || kept.contains(key.get<std::string>())) return;
        for (int rank = 0; rank < 3; ++rank) {
            SavedPlace place(rank, key.get<std::string>());
            if (isInStretch(place) && known.insert(place).second) candidates.push_back({place, keyText, nullptr});
        }
    };
    // A key of a short stretch may be mended bit by bit: it is then only named, since its value is lost.
    constexpr size_t LONGEST_MENDED_KEY = 256;
    for (const std::string& keyText : damaged.stretch->keysRead) {
        add(keyText);
        if (damaged.stretch->count != 1 || keyText.size() > LONGEST_MENDED_KEY) continue;
        for (size_t index = 1; index + 1 < keyText.size(); ++index) {
            for (int bit = 0; bit < 8; ++bit) {
                std::string flipped = keyText;
                flipped[index] = static_cast<char>(flipped[index] ^ (1 << bit));
                add(flipped);
            }
        }
    }
    std::ranges::sort(candidates, {}, &Candidate::place);
    return candidates;
}

} // namespace

std::optional<SavedPreferences> ReadSave(std::string_view text, const SavedRanges& ranges) {
    if (std::optional<SavedPreferences> checked = ReadChecked(text, ranges)) return checked;
    // Written before the lines were checked.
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
        if (damaged.stretch) {
            const LostStretch& stretch = *damaged.stretch;
            const std::vector<Candidate> candidates = CandidatesOf(damaged, save.values, older ? *older : NONE);
            // The keys from the record of them where it reads, else all of them by the check of their order.
            std::vector<Candidate> recorded;
            for (const SavedPlace& place : stretch.keysLost) {
                const auto found = std::ranges::find(candidates, place, &Candidate::place);
                recorded.push_back(found != candidates.end() ? *found : Candidate{place, "", nullptr});
            }
            std::vector<const Candidate*> keys;
            if (stretch.keysLost.size() == stretch.count && stretch.count > 0) {
                for (const Candidate& candidate : recorded) keys.push_back(&candidate);
            } else if (std::optional<std::vector<const Candidate*>> proven =
                           ProveKeys(stretch, damaged.before, candidates)) {
                keys = std::move(*proven);
            }
            const size_t unknown = stretch.count - keys.size();
            if (stretch.count == 0)
                TellPlayer(fmt::format("line {} of the save is damaged, and what it held was dropped", damaged.line));
            else if (unknown > 0)
                TellPlayer(
                    fmt::format("line {} of the save is damaged, and {} saved value{} that no copy holds {} dropped",
                                damaged.line, unknown, unknown == 1 ? "" : "s", unknown == 1 ? "was" : "were"));
            for (const Candidate* candidate : keys) {
                const std::string& key = candidate->place.second;
                if (!reported.insert(key).second) continue;
                if (candidate->older) taken.emplace(key, *candidate->older);
                TellPlayer(candidate->older
                               ? fmt::format(
                                     "the saved value of {:?} is damaged; the one of the save before it was taken", key)
                               : fmt::format("the saved value of {:?} is damaged and was dropped", key));
            }
            continue;
        }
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
    std::array<std::vector<std::pair<const std::string*, const PreferenceValue*>>, std::size(SECTIONS_IN_ORDER)>
        written;
    for (const auto& [key, value] : values) written[WrittenRank(SECTIONS[value.index()])].emplace_back(&key, &value);
    std::array<std::string, std::size(SECTIONS_IN_ORDER)> sections;
    SavedRecord record{0, 0, {}};
    for (int rank = 0; rank < static_cast<int>(written.size()); ++rank) {
        for (size_t index = 0; index < written[rank].size(); ++index) {
            const std::string& key = *written[rank][index].first;
            const PreferenceValue& value = *written[rank][index].second;
            const std::string keyText = WrittenForm(nlohmann::json(key));
            record.keys = ChainKey(record.keys, rank, keyText);
            record.places.emplace_back(rank, key);
            const std::string body =
                fmt::format("{}: {}, \"#{}\": \"{:08x}", keyText,
                            std::visit([](const auto& held) { return WrittenForm(nlohmann::json(held)); }, value),
                            ++record.count, record.keys);
            sections[rank] += fmt::format("  {} {:08x}\"{}\n", body, LineCheck(rank, body),
                                          index + 1 == written[rank].size() ? "" : ",");
        }
    }
    const std::string recordLine = Record(record);
    std::string text = fmt::format("{{\n {},\n", recordLine);
    for (size_t rank = 0; rank < sections.size(); ++rank) {
        if (sections[rank].empty())
            text += fmt::format(" \"{}\": {{}},\n", SECTIONS_IN_ORDER[rank]);
        else
            text += fmt::format(" \"{}\": {{\n{} }},\n", SECTIONS_IN_ORDER[rank], sections[rank]);
    }
    return text + fmt::format(" {}\n}}\n", recordLine);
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
    const std::optional<SavedPreferences> currentSave = current ? ReadSave(*current, _ranges) : std::nullopt;
    if (!currentSave || !IsUndamaged(*currentSave)) ReadText(PathOf(PREVIOUS));
    std::optional<SavedPreferences> save = ReadIncoming();
    if (!save) save = ReadOrSetAside(CURRENT);
    if (!save) {
        std::optional<SavedPreferences> previous = ReadOrSetAside(PREVIOUS);
        if (!previous) {
            // Nothing of the newest save reads and nothing older is left: what its record of keys still lists is
            // named, so that no value goes without a word.
            for (const std::string& key : current ? KeysListedIn(*current) : std::vector<std::string>())
                TellPlayer(fmt::format("the saved value of {:?} is damaged and was dropped", key));
            return {};
        }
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
    if (const std::optional<SavedPreferences> save = text ? ReadSave(*text, _ranges) : std::nullopt;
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
