/*
 * Finds, reads and parses content files, and checks them. Bytes given to Define come before files
 * on disk, and the folders are searched in the order they were set. ReadJson keeps what it parses
 * until Define replaces that path. Check loads files one after another while a flag is up, during
 * which other code can note values through NoteChecked; all of this shares one global Files.
 */
#include "engine/assets/content.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/assets/tree_builder.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Files {
    std::vector<fs::path> folders;
    std::map<std::string, std::string, std::less<>> defined;
    std::unordered_map<std::string, Json> parsed;
    bool isChecking = false;
    std::string checkedFile;
    std::vector<CheckedValue> checked;
    std::map<std::string, int, std::less<>> checkedCounts;
    std::vector<std::pair<std::string, std::string>> readingAt;
};

/// Enough to find one of a kind that a test can break where it stands.
constexpr int NOTED_OF_A_KIND = 8;

bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

std::optional<fs::path> Locate(std::string_view path) {
    // A path with a null character would be cut short there by the file system's calls and name
    // another file.
    if (path.find('\0') != path.npos || !StaysInside(path)) return std::nullopt;
    for (const fs::path& folder : Global<Files>().folders) {
        // With an error code, a folder that cannot be looked into counts as not having the file,
        // and the search goes on.
        std::error_code error;
        if (fs::is_regular_file(folder / path, error)) return folder / path;
    }
    return std::nullopt;
}

// An abstract file, or one that is neither a tree nor a config, only has to parse.
void CheckFile(const std::string& path) {
    const Json& json = Content::ReadJson(path);
    if (json.Find("abstract")) return;
    if (path.starts_with("templates/") || path.starts_with("scenes/")) {
        BuildTree(path, Scenes::Templates()).Destroy();
    } else if (json.Find("$type") || json.Find("extends")) {
        // Without a fallback type, "$type" has to come from the file or from one that it extends.
        Assets::LoadConfig(path, nullptr);
    }
}

} // namespace

MissingFile::MissingFile(std::string path)
    : std::runtime_error(fmt::format("there is no file \"{}\"", path)), _path(std::move(path)) {}

void Require(bool holds, std::string_view rule) {
    if (!holds) throw std::runtime_error(std::string(rule));
}

void Content::SetFolders(std::vector<std::string> folders) {
    Global<Files>().folders.assign(folders.begin(), folders.end());
}

void Content::Define(const std::string& path, std::string bytes) {
    Global<Files>().defined[path] = std::move(bytes);
    // Drops the old parse, so that the next ReadJson sees the new bytes; references it gave for
    // this path end here.
    Global<Files>().parsed.erase(path);
}

bool Content::Exists(std::string_view path) { return Global<Files>().defined.contains(path) || Locate(path); }

std::string Content::Read(std::string_view path) {
    const auto& defined = Global<Files>().defined;
    if (const auto found = defined.find(path); found != defined.end()) return found->second;
    const std::optional<fs::path> location = Locate(path);
    if (!location) throw MissingFile(std::string(path));
    std::string bytes(fs::file_size(*location), '\0');
    if (!std::ifstream(*location, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error(fmt::format("\"{}\" cannot be read", path));
    }
    return bytes;
}

// The reference outlives later reads, since an unordered_map does not move its elements when it
// grows. A failed parse is not kept, and a missing file passes through as MissingFile, without the
// path put in front.
const Json& Content::ReadJson(const std::string& path) {
    auto& parsed = Global<Files>().parsed;
    if (const auto found = parsed.find(path); found != parsed.end()) return found->second;
    const std::string text = Read(path);
    try {
        return parsed.emplace(path, Json::ParseAuthored(text)).first->second;
    } catch (const std::exception& exception) {
        throw ContentError(fmt::format("{}: {}", path, exception.what()));
    }
}

std::vector<std::string> Content::List(std::string_view folder) {
    if (!StaysInside(folder)) return {};
    std::set<std::string> paths;
    for (const auto& [path, bytes] : Global<Files>().defined) {
        if (folder.empty() || path.starts_with(fmt::format("{}/", folder))) paths.insert(path);
    }
    for (const fs::path& root : Global<Files>().folders) {
        std::error_code error;
        // A root without this folder gives an empty range instead of throwing.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> Content::Check(const std::vector<std::string>& files) {
    Files& state = Global<Files>();
    state.isChecking = true;
    state.checked.clear();
    state.checkedCounts.clear();
    // A set, so that the same fault met through several files is listed once.
    std::set<std::string> faults;
    for (const std::string& path : files.empty() ? List("") : files) {
        if (!path.ends_with(".json") || path.find('/') == path.npos) continue;
        state.checkedFile = path;
        try {
            CheckFile(path);
        } catch (const ContentError& error) {
            // A ContentError is taken to name its file already, as ReadJson's does; other
            // exceptions get the path in front.
            faults.insert(error.what());
        } catch (const std::exception& exception) {
            faults.insert(fmt::format("{}: {}", path, exception.what()));
        }
        Scenes::EndFrame();
    }
    state.isChecking = false;
    return {faults.begin(), faults.end()};
}

bool Content::IsChecking() { return Global<Files>().isChecking; }

void Content::NoteChecked(std::string_view kind, std::string files, std::string path, const Json& value, Json refused) {
    Files& state = Global<Files>();
    if (!state.isChecking) return;
    int& count = state.checkedCounts.try_emplace(std::string(kind)).first->second;
    if (count == NOTED_OF_A_KIND) return;
    ++count;
    if (files.empty() && !state.readingAt.empty()) {
        const auto& [readFiles, readPath] = state.readingAt.back();
        files = readFiles;
        // Inside a ReadingAt at "a", a value at "b" is noted at "a: b".
        path = readPath.empty() ? path : readPath + ": " + path;
    }
    state.checked.push_back(
        {std::string(kind), state.checkedFile, std::move(files), std::move(path), value, std::move(refused)});
}

const std::vector<CheckedValue>& Content::Checked() { return Global<Files>().checked; }

Content::ReadingAt::ReadingAt(std::string files, std::string path) {
    Global<Files>().readingAt.emplace_back(std::move(files), std::move(path));
}

// Takes off the last entry, so these objects have to end in the reverse order of their making, as
// locals do.
Content::ReadingAt::~ReadingAt() { Global<Files>().readingAt.pop_back(); }

} // namespace engine
