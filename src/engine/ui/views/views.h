#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class UIView;

enum class EViewCommand { Show, Hide, InstantShow, InstantHide };

/// A view being told to come or go. Its texts last as long as the view.
struct ViewCommand {
    std::string_view category;
    std::string_view name;
    EViewCommand command;

    bool IsShow() const { return command == EViewCommand::Show || command == EViewCommand::InstantShow; }
};

/// All views, by their "Category/Name".
namespace Views {

void Show(std::string_view id);
void Hide(std::string_view id);
/// In the order of their creation.
std::vector<Ref<UIView>> Find(std::string_view id);
std::vector<Ref<UIView>> All();
/// Fully shown.
bool IsVisible(std::string_view id);

/// Raised before the view's started event. Repeats are left out, so each view's shows and hides alternate.
Event<const ViewCommand&>& Commanded();

// For UIView.
void Add(UIView& view);
void Announce(const UIView& view, bool isShow, bool isInstant);

} // namespace Views
} // namespace engine
