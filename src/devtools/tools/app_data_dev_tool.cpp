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

/// The folder itself stays: the running game holds its lock, and saves there again.
void ClearPersistent() {
    const std::string& folder = Application::Current().DataFolder();
    if (!folder.empty()) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
    }
    Log::Info("AppDataDevTool->Persistent was cleared");
}

} // namespace

void AppDataDevTool::DrawGUI() {
    const Gui::Row row;
    if (Gui::Button("Clear Prefs")) ClearPreferences();
    if (Gui::Button("Clear Persistent")) ClearPersistent();
}

} // namespace devtools
