#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace engine {

/// A fault in content, whose message names the file and the path inside it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that content names and that no folder holds: the fault of what names it, which adds where that is.
class MissingFile : public std::runtime_error {
public:
    explicit MissingFile(std::string path);

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

/// States a rule of content, in a Validate, Read or Load function. The caller adds where it was broken.
void Require(bool holds, std::string_view rule);

/// A name that the check resolved, or a number that it held to a bound: what tests of the check break.
struct CheckedValue {
    /// What it names or how it is bounded, such as "engine::SoundId", "engine::Texture file" or "scale".
    std::string kind;
    /// The file whose check read it.
    std::string checkedFile;
    /// Where a fault in it is reported: the files ("derived.json over base.json") and the place inside them.
    std::string files;
    std::string path;
    /// As written.
    Json value;
    /// For a bound, a value that it refuses; null for a name, which any misspelling breaks.
    Json refused;
};

/// The files of the game. Paths are relative to the content folder and cannot leave it.
namespace Content {

/// A file is looked for in each folder in turn.
void SetFolders(std::vector<std::string> folders);
/// A file that exists only in memory, in front of the folders; for tests.
void Define(const std::string& path, std::string bytes);

bool Exists(std::string_view path);
/// Throws when the file cannot be read.
std::string Read(std::string_view path);
/// Parsed once.
const Json& ReadJson(const std::string& path);
/// The paths of all files below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// Loads every config, material, animator, template and scene with all their rules, and returns what is wrong. Given
/// files, checks only those.
std::vector<std::string> Check(const std::vector<std::string>& files = {});
bool IsChecking();

/// While checking, notes a name that a rule resolves or a number that it bounds, a few of each kind. Empty `files` are
/// those of the innermost ReadingAt.
void NoteChecked(std::string_view kind, std::string files, std::string path, const Json& value, Json refused = {});
/// What the last check noted.
const std::vector<CheckedValue>& Checked();

/// Tells NoteChecked where rules that are not handed their place are reading.
class ReadingAt {
public:
    ReadingAt(std::string files, std::string path);
    ~ReadingAt();
    ReadingAt(const ReadingAt&) = delete;
    ReadingAt& operator=(const ReadingAt&) = delete;
};

} // namespace Content
} // namespace engine
