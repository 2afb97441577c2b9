/*
 * Turns the widgets that content describes into rows of the panel. Each info carries a list of
 * DebugCalls, which Combine resolves by member name into one callback, and the DebugTool makes a
 * widget for it. CommonBinder does this for its own lists when the DebugTool initializes it, while
 * the single binders hand theirs to the scene's CommonBinder when they start.
 */
#include "devtools/widgets/binders.h"

#include "devtools/widgets/debug_tool.h"
#include "engine/scene/scene.h"

namespace devtools {

ENGINE_REGISTER(CommonBinder)
ENGINE_REGISTER(ButtonBinder)
ENGINE_REGISTER(ToggleBinder)
ENGINE_REGISTER(RangeBinder)

namespace {

template <class Access>
Access FindAccess(const DebugCall& call) {
    for (const DebugMember& member : call.Target->DebugMembers()) {
        const auto* access = std::get_if<Access>(&member.access);
        // Both the type and the name have to match: a toggle asks for Callback<bool>, so it passes
        // over a Callback<float> member of the same name.
        if (access && member.name == call.Member) return *access;
    }
    DebugTool::Err(fmt::format("There is no member '{}' that suits the widget", call.Member));
    return {};
}

/// One callback that makes all the calls in turn.
template <class... Arguments>
Callback<Arguments...> Combine(const std::vector<DebugCall>& calls) {
    // The names are resolved once, when the widget is bound, and the lambda keeps its own copy of
    // the results.
    std::vector<Callback<Arguments...>> callbacks;
    for (const DebugCall& call : calls) callbacks.push_back(FindAccess<Callback<Arguments...>>(call));
    return Callback<Arguments...>::Unowned([callbacks](Arguments... arguments) {
        for (const auto& callback : callbacks) callback(arguments...);
    });
}

} // namespace

// A single binder may start before the panel does.
void CommonBinder::OnCreate() { _debugTool = GetComponent<DebugTool>(); }

void CommonBinder::Initialize(DebugTool& debugTool) {
    _debugTool = debugTool;
    for (const ButtonBinderInfo& button : _buttons) BindButton(button);
    for (const RangeBinderInfo& range : _ranges) BindRange(range);
    for (const ToggleBinderInfo& toggle : _toggles) BindToggle(toggle);
}

void CommonBinder::BindButton(const ButtonBinderInfo& info) {
    _debugTool->AddButton(Combine<>(info.Events), info.Info, info.IsOnMain);
}

void CommonBinder::BindToggle(const ToggleBinderInfo& info) {
    _debugTool->AddToggle(Combine<bool>(info.Events), info.Info, info.IsOnMain);
}

void CommonBinder::BindRange(const RangeBinderInfo& info) {
    _debugTool->AddRange(Combine<float>(info.Events), info.Info, info.IsOnMain);
}

// A CommonBinder has to be in the scene by now, as the result is used at once.
void ButtonBinder::OnStart() { Scenes::FindComponent<CommonBinder>()->BindButton(_button); }

void ToggleBinder::OnStart() { Scenes::FindComponent<CommonBinder>()->BindToggle(_toggle); }

void RangeBinder::OnStart() { Scenes::FindComponent<CommonBinder>()->BindRange(_range); }

} // namespace devtools
