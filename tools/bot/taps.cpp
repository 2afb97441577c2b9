/*
 * Taps a button by name, following the caller's order rather than the screen's when several of the
 * names can be reached.
 */
#include "bot/taps.h"

#include "engine/input/input.h"
#include "engine/ui/inspector.h"
#include "engine/ui/widgets/button.h"

namespace playtest {

using namespace engine;

bool TapFirst(std::initializer_list<std::string_view> names) {
    // Gathered once, so that the names are judged against the same screen.
    const std::vector<Ref<Button>> buttons = Inspector::ReachableButtons();
    for (const std::string_view name : names) {
        const auto found =
            std::ranges::find(buttons, name, [](const Ref<Button>& each) { return std::string_view(each->Name()); });
        if (found == buttons.end()) continue;
        Input::FeedTap(*Inspector::ScreenPointOf((*found)->GetObject()));
        return true;
    }
    return false;
}

} // namespace playtest
