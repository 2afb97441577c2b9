/*
 * Draws two buttons in a row that load scene 0, or the active scene again by its build index.
 */
#include "devtools/tools/app_scenes_dev_tool.h"

#include "engine/scene/scene.h"
#include "engine/ui/gui/gui.h"

namespace devtools {

void AppScenesDevTool::DrawGUI() {
    const Gui::Row row;
    if (Gui::Button("Reload App")) Scenes::LoadAsync(0, ELoadMode::Single);
    if (Gui::Button("Reload Scene")) Scenes::LoadAsync(Scenes::Active().BuildIndex(), ELoadMode::Single);
}

} // namespace devtools
