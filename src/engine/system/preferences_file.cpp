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
#include <sstream>

namespace engine {
namespace {

constexpr std::string_view CURRENT = "preferences.json";
constexpr std::string_view PREVIOUS = "preferences.previous.json";
constexpr std::string_view INCOMING = "preferences.incoming.json";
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

bool WriteThrough(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool isWritten = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                           fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && isWritten;
}

} // namespace

std::optional<PreferenceValues> ParsePreferences(std::string_view text) {
    const auto root = nlohmann::json::parse(text, nullptr, false);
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
            auto value = ReadValue(name, stored);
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

PreferenceValues PreferencesFile::Read() const {
    if (auto values = ReadOrSetAside(CURRENT)) return std::move(*values);
    auto previous = ReadOrSetAside(PREVIOUS);
    if (!previous) return {};
    TellPlayer(fmt::format("continuing from the previous save, {}", PathOf(PREVIOUS)));
    return std::move(*previous);
}

bool PreferencesFile::Write(const PreferenceValues& values) {
    const bool isWritten = Replace(PrintPreferences(values));
    if (!isWritten && !_isFailing) {
        // Without its folder every write fails for the folder's reason, not for the file's.
        const std::string reason =
            _folderDescriptor < 0 ? _folderError.message() : std::generic_category().message(errno);
        TellPlayer(fmt::format("cannot save progress in {} ({}); the game keeps trying", _folder, reason));
    }
    _isFailing = !isWritten;
    return isWritten;
}

std::string PreferencesFile::PathOf(std::string_view name) const { return fmt::format("{}/{}", _folder, name); }

std::optional<PreferenceValues> PreferencesFile::ReadOrSetAside(std::string_view name) const {
    const std::string path = PathOf(name);
    if (!Exists(path)) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    if (auto values = ParsePreferences(text.str())) return values;

    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    const bool isMoved = std::rename(path.c_str(), aside.c_str()) == 0;
    TellPlayer(fmt::format("{} is damaged{}", path, isMoved ? " and was set aside as " + aside : ""));
    return std::nullopt;
}

bool PreferencesFile::Replace(const std::string& text) const {
    const std::string incoming = PathOf(INCOMING), current = PathOf(CURRENT), previous = PathOf(PREVIOUS);
    if (!WriteThrough(incoming, text)) return false;
    if (std::rename(current.c_str(), previous.c_str()) != 0 && errno != ENOENT) return false;
    if (std::rename(incoming.c_str(), current.c_str()) != 0) return false;
    // Some file systems cannot sync a folder; the renames are then as safe as they can be made.
    return fsync(_folderDescriptor) == 0 || errno != EIO;
}

} // namespace engine
