#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/content_name.h"

namespace engine {

/// Names a view, "Category/Name": the `_id` of a UIView in a template.
class ViewId : public ContentName<ViewId> {
public:
    using ContentName::ContentName;

    static void Resolve(std::string_view id);
};

/// A way out of a node. Exactly one of `signal`, `button` and `back` says what takes it.
struct FlowTransition {
    /// "category/name".
    std::string signal;
    /// When given, the signal must carry this value.
    std::optional<bool> value;
    /// The name of the clicked button's object.
    std::string button;
    bool back = false;
    /// A node's name. Empty closes the popup and returns to the node under it.
    std::string to;

    ENGINE_RECORD(FlowTransition, (signal, value, button, back, to))
};

/// A state of the interface.
struct FlowNodeConfig {
    std::string name;
    /// "Category/Name" of the views that are up while the node is.
    std::vector<ViewId> views;
    /// A popup leaves the views of the node it was opened from up, and the back action returns there.
    bool popup = false;
    /// Streams, "category/name", that get a signal once the views have been switched.
    std::vector<std::string> sendOnEnter;
    std::vector<std::string> sendOnExit;
    std::vector<FlowTransition> transitions;

    ENGINE_RECORD(FlowNodeConfig, (name, views, popup, sendOnEnter, sendOnExit, transitions))
};

/// Which screens follow which. The flow starts at the first node.
class FlowGraph : public Asset {
public:
    const std::vector<FlowNodeConfig>& Nodes() const { return _nodes; }
    /// Tried from every node, after the node's own.
    const std::vector<FlowTransition>& GlobalTransitions() const { return _globalTransitions; }

    void Validate() const override;

private:
    /// `views` are those that the transition leaves, `whose` says whose they are.
    void ValidateTransition(const FlowTransition& transition, const std::string& path, const std::vector<ViewId>& views,
                            std::string_view whose) const;

    std::vector<FlowNodeConfig> _nodes;
    std::vector<FlowTransition> _globalTransitions;

    ENGINE_ASSET(FlowGraph, (Asset), (_nodes, _globalTransitions))
};

} // namespace engine
