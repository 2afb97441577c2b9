/*
 * Opens two layout rows in turn, each closed by its own block.
 */
#include "meta/tutorial/tutorial_dev_tool.h"

#include "engine/ui/gui/gui.h"

namespace meta {

void TutorialDevTool::DrawGUI() {
    {
        const Gui::Row row;
    }
    {
        const Gui::Row row;
    }
}

} // namespace meta
