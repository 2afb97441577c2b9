/*
 * Keeps a registry of the views and sends commands to those with a given id. Views enter through
 * Add and report their turns through Announce, which raises the shared event.
 */
#include "engine/ui/views/views.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/views/ui_view.h"

namespace engine::Views {
namespace {

struct Registry {
    std::vector<Ref<UIView>> views;
    Event<const ViewCommand&> commanded;
};

void Command(std::string_view id, void (UIView::*command)()) {
    // Find returns a copy, so a command that creates views cannot upset this loop. An earlier
    // view's listeners may destroy a later one, hence the null test.
    for (UIView* view : Find(id)) {
        if (view) Guarded([&] { (view->*command)(); });
    }
}

} // namespace

void Show(std::string_view id) { Command(id, &UIView::Show); }
void Hide(std::string_view id) { Command(id, &UIView::Hide); }

std::vector<Ref<UIView>> Find(std::string_view id) {
    std::vector<Ref<UIView>> views = All();
    // Needs no null test, because All has just dropped the dead references; IsVisible reads the
    // registry directly and so tests each.
    std::erase_if(views, [id](const UIView* view) { return view->Id() != id; });
    return views;
}

std::vector<Ref<UIView>> All() {
    std::erase(Global<Registry>().views, nullptr);
    return Global<Registry>().views;
}

bool IsVisible(std::string_view id) {
    return std::ranges::any_of(Global<Registry>().views,
                               [id](const UIView* view) { return view && view->IsVisible() && view->Id() == id; });
}

Event<const ViewCommand&>& Commanded() { return Global<Registry>().commanded; }

void Add(UIView& view) { Global<Registry>().views.push_back(&view); }

void Announce(const UIView& view, bool isShow, bool isInstant) {
    using enum EViewCommand;
    // Show and Hide are the enumerators here, hiding the functions of those names.
    const EViewCommand command = isInstant ? (isShow ? InstantShow : InstantHide) : (isShow ? Show : Hide);
    Commanded()({view.Category(), view.ViewName(), command});
}

} // namespace engine::Views
