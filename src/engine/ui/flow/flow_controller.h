#pragma once

#include <deque>
#include <functional>
#include <span>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/flow/flow_graph.h"

namespace engine {

class Button;
struct Signal;

/// A node of a running flow. Both events come before the views are switched.
class FlowNode {
public:
    Event<const FlowNode&> Entered;
    Event<const FlowNode&> Exited;

    explicit FlowNode(const FlowNodeConfig& config) : _config(&config) {}

    const std::string& Name() const { return _config->name; }
    const FlowNodeConfig& Config() const { return *_config; }

private:
    const FlowNodeConfig* _config;
};

/// Walks a flow graph on signals, button clicks and the back action, inside the call that caused them.
/// What arrives during a change of node, or before the flow has started, is dealt with right after it.
class FlowController : public Component {
public:
    /// Raised on the first frame, so after the container has initialised, and before the first node is entered.
    Event<> Started;

    bool IsInitialized() const { return _isInitialized; }
    const FlowGraph& Graph() const { return *_graph; }
    std::span<FlowNode> Nodes();
    /// Null before the start.
    const FlowNode* ActiveNode() const { return _stack.empty() ? nullptr : _stack.back(); }
    void GoToNode(std::string_view name);

private:
    using Matcher = std::function<bool(const FlowTransition&)>;

    void Validate() const override { Require(_graph, "a flow controller needs a graph"); }
    void OnCreate() override;
    void OnStart() override;
    void OnSignal(const Signal& signal);
    void OnButtonClicked(Button& button);
    void OnBack();

    void Enqueue(std::function<void()> step);
    void RunSteps();
    bool TryTransition(const Matcher& matches);
    void Enter(std::string_view name);
    void ClosePopup();
    void Switch(std::vector<FlowNode*> stack);

    Ref<FlowGraph> _graph;

    std::vector<FlowNode> _nodes;
    /// A node and the popups over it.
    std::vector<FlowNode*> _stack;
    std::deque<std::function<void()>> _steps;
    bool _isInitialized = false;
    bool _isBusy = true;

    ENGINE_COMPONENT(FlowController, (Component), (_graph))
};

} // namespace engine
