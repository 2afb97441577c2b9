/*
 * Deletes all preferences and quits when the button beside it is clicked.
 */
#include "devtools/widgets/wipe_all_data_and_quit.h"

#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/ui/widgets/button.h"

namespace devtools {

ENGINE_REGISTER(WipeAllDataAndQuit)

void WipeAllDataAndQuit::Execute() {
    Preferences::DeleteAll();
    // Saving precedes quitting, so the emptied store is written while the program still runs.
    Preferences::Save();
    Application::Current().Quit();
}

void WipeAllDataAndQuit::OnCreate() { GetComponent<Button>()->Clicked.Add(this, &WipeAllDataAndQuit::OnButtonClick); }

} // namespace devtools
