/*
 * Answers both questions straight from the view, so neither answer is stored here or derived from
 * the other.
 */
#include "ui/menu/ui_level_loading_view.h"

#include "engine/ui/views/ui_view.h"

namespace ui {

ENGINE_REGISTER(UILevelLoadingView)

void UILevelLoadingView::Validate() const { Require(_view, "_view is missing"); }

bool UILevelLoadingView::IsVisible() const { return _view->IsVisible(); }
bool UILevelLoadingView::IsHidden() const { return _view->IsHidden(); }

} // namespace ui
