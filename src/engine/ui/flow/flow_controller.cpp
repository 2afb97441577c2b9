/*
 * Turns signals, button clicks and the back action into queued steps and runs them one at a time.
 * A step looks for a matching transition, works out the next stack of nodes and passes it to
 * Switch, which raises the events, swaps the views and sends the nodes' signals. `_isBusy` is true
 * from construction until OnStart has emptied the queue, so early input waits there. What a step
 * itself causes is appended and run by the loop that is already going.
 */
#include "engine/ui/flow/flow_controller.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/flow/signals.h"
#include "engine/ui/views/views.h"
#include "engine/ui/widgets/button.h"

namespace engine {
namespace {

bool Shows(std::span<FlowNode* const> stack, const ViewId& view) {
    return std::ranges::any_of(
        stack, [&](const FlowNode* node) { return std::ranges::count(node->Config().views, view) > 0; });
}

// Skips the views that `except` shows too, so a view shared by the old and the new stack is
// neither hidden nor shown again.
void CommandViews(std::span<FlowNode* const> stack, std::span<FlowNode* const> except,
                  void (*command)(std::string_view)) {
    for (const FlowNode* node : stack) {
        for (const ViewId& view : node->Config().views) {
            if (!Shows(except, view)) command(view);
        }
    }
}

void SendAll(std::span<const std::string> streams) {
    for (const std::string& stream : streams) Guarded([&] { Signals::Send({stream}); });
}

} // namespace

ENGINE_REGISTER(FlowController)

std::span<FlowNode> FlowController::Nodes() {
    // Filled once and not resized afterwards, because `_stack` holds pointers into it.
    if (_nodes.empty()) _nodes = std::vector<FlowNode>(_graph->Nodes().begin(), _graph->Nodes().end());
    return _nodes;
}

void FlowController::GoToNode(std::string_view name) {
    Enqueue([this, name = std::string(name)] { Enter(name); });
}

void FlowController::OnCreate() {
    Signals::Sent().Add(this, &FlowController::OnSignal);
    Signals::BackFired().Add(this, &FlowController::OnBack);
    Button::AnyClicked().Add(this, &FlowController::OnButtonClicked);
}

void FlowController::OnStart() {
    _isInitialized = true;
    Guarded(Started);
    // Going through Nodes() also fills `_nodes` before a queued step can reach Enter, which
    // searches the vector directly.
    Switch({&Nodes().front()});
    RunSteps();
}

void FlowController::OnSignal(const Signal& signal) {
    // The step may run after the signal's text is gone, so it keeps its own copy.
    Enqueue([this, stream = std::string(signal.stream), value = signal.value] {
        TryTransition(
            [&](const FlowTransition& way) { return way.signal == stream && (!way.value || way.value == value); });
    });
}

void FlowController::OnButtonClicked(Button& button) {
    Enqueue([this, name = button.GetObject().Name()] {
        // An unnamed button would otherwise match each transition whose `button` is empty, such as
        // one taken by a signal.
        TryTransition([&](const FlowTransition& way) { return !name.empty() && way.button == name; });
    });
}

void FlowController::OnBack() {
    Enqueue([this] {
        if (!TryTransition(&FlowTransition::back)) ClosePopup();
    });
}

void FlowController::Enqueue(std::function<void()> step) {
    _steps.push_back(std::move(step));
    if (!_isBusy) RunSteps();
}

void FlowController::RunSteps() {
    _isBusy = true;
    // A step is popped only after it has run. It may enqueue more meanwhile, since push_back on a
    // deque leaves references to its elements valid.
    for (; !_steps.empty(); _steps.pop_front()) Guarded(_steps.front());
    _isBusy = false;
}

bool FlowController::TryTransition(const Matcher& matches) {
    // Only the top node's transitions are tried before the global ones; nodes under a popup have
    // no say.
    for (const auto* ways : {&_stack.back()->Config().transitions, &_graph->GlobalTransitions()}) {
        const auto way = std::ranges::find_if(*ways, matches);
        if (way == ways->end()) continue;
        way->to.empty() ? ClosePopup() : Enter(way->to);
        return true;
    }
    return false;
}

void FlowController::Enter(std::string_view name) {
    const auto node = std::ranges::find(_nodes, name, &FlowNode::Name);
    if (node == _nodes.end()) return Log::Error("The flow graph has no node \"{}\"", name);
    if (&*node == ActiveNode()) return;

    std::vector<FlowNode*> stack;
    // A popup goes on top of the stack, but one that is already open is returned to: with A, P and
    // Q open, entering P leaves A and P. A node that is no popup replaces the whole stack.
    if (node->Config().popup) stack.assign(_stack.begin(), std::ranges::find(_stack, &*node));
    stack.push_back(&*node);
    Switch(std::move(stack));
}

void FlowController::ClosePopup() {
    if (_stack.size() > 1) Switch({_stack.begin(), _stack.end() - 1});
}

void FlowController::Switch(std::vector<FlowNode*> stack) {
    const FlowNode* left = ActiveNode();
    const FlowNode& entered = *stack.back();
    if (left) Guarded([&] { left->Exited(*left); });
    // The stack changes between the two events, so ActiveNode() is still the old node during
    // Exited and already the new one during Entered.
    const std::vector<FlowNode*> before = std::exchange(_stack, std::move(stack));
    Guarded([&] { entered.Entered(entered); });

    CommandViews(before, _stack, Views::Hide);
    CommandViews(_stack, before, Views::Show);
    // These signals come back through OnSignal and wait in the queue, so even those sent on exit
    // are matched against the entered node.
    if (left) SendAll(left->Config().sendOnExit);
    SendAll(entered.Config().sendOnEnter);
}

} // namespace engine
