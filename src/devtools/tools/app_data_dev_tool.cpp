#include "devtools/tools/app_data_dev_tool.h"

#include <filesystem>
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/ui/gui/gui.h"

namespace devtools {
namespace {

void ClearPreferences() {
    Preferences::DeleteAll();
    Preferences::Save();
}

void RemoveContents(const std::string& folder) {
    if (folder.empty()) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
}

/// The folder itself stays: the running game holds its lock, and saves there again. A failure is still logged as
/// the end of the clearing, and then passed on.
void ClearPersistent() {
    constexpr std::string_view CLEARED = "AppDataDevTool->Persistent was cleared";
    try {
        RemoveContents(Application::Current().DataFolder());
    } catch (...) {
        Log::Info(CLEARED);
        throw;
    }
    Log::Info(CLEARED);
}

} // namespace

void AppDataDevTool::DrawGUI() {
    const Gui::Row row;
    if (Gui::Button("Clear Prefs")) ClearPreferences();
    if (Gui::Button("Clear Persistent")) ClearPersistent();
}

} // namespace devtools
