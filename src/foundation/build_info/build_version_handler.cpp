/*
 * Makes the version label from the build information file and keeps it in global state, so that
 * the file is read once and not at each request.
 */
#include "foundation/build_info/build_version_handler.h"

#include "engine/system/application.h"
#include "foundation/build_info/build_version_info.h"

namespace foundation::BuildVersionHandler {

namespace {

#ifdef __APPLE__
// A pointer to a member, so that FormatVersion reads this platform's bundle without a condition of
// its own.
constexpr auto BUNDLE = &BuildVersionInfo::IOsBundle;
#else
constexpr auto BUNDLE = &BuildVersionInfo::AndroidBundle;
#endif

struct Label {
    // No value means not built yet, while an empty text means that building failed. Without the
    // difference, a missing file would be looked for and logged at every request.
    std::optional<std::string> formattedVersion;
};

std::string FormatVersion() {
    if (!Content::Exists(BUILD_INFO_FILE_NAME)) {
        Log::Error("[BuildVersionHandler] Can't find build info file!");
        return {};
    }
    try {
        const BuildVersionInfo info = BuildVersionInfo::Parse(Content::Read(BUILD_INFO_FILE_NAME));
        // Version 1.2, bundle 34, current version 5 and postfix b give "v1.2(34)_5b".
        return fmt::format("v{}({})_{}{}", info.Version, info.*BUNDLE, info.CurrentVersion, info.Postfix);
    } catch (const std::exception& exception) {
        Log::Error("[BuildVersionHandler] It seems like info file corrupted! {}", exception.what());
        return {};
    }
}

} // namespace

const std::string& PrettyVersion() {
    if (!Global<Label>().formattedVersion) Boostrap();
    return *Global<Label>().formattedVersion;
}

void Boostrap() { Global<Label>().formattedVersion = FormatVersion(); }

// Among the build's generated files, which stand in for an application's resources folder on this engine.
std::string FullBuildVersionInfoFilePath() {
    return fmt::format("{}/{}", Application::GeneratedFolder(), BUILD_INFO_FILE_NAME);
}

} // namespace foundation::BuildVersionHandler
