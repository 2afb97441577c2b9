/*
 * Reads and writes named files in the data folder. A write goes to a draft beside the target and
 * is renamed over it at the end, so the old content stays until the new one is complete.
 */
#include "platform/stand_ins/data_file.h"

#include <filesystem>
#include <fstream>

#include "engine/system/application.h"

namespace platform::DataFile {

std::string PathOf(std::string_view name) {
    const std::string& folder = Application::Current().DataFolder();
    return folder.empty() ? "" : fmt::format("{}/{}", folder, name);
}

std::optional<std::string> Read(std::string_view name) {
    std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

bool Write(std::string_view name, const Json& json) {
    const std::string path = PathOf(name);
    if (path.empty()) return true;

    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << json.Dump(true) << '\n';
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename can
    // replace the old file.
    file.close();
    if (!file) return false;
    std::error_code error;
    std::filesystem::rename(draft, path, error);
    return !error;
}

} // namespace platform::DataFile
