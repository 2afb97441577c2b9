#pragma once

#include "engine/assets/content_name.h"
#include "prelude.h"

namespace meta {

/// Names a node of the game's flow graph, `configs/ui/flow_graph`.
class FlowNodeName : public ContentName<FlowNodeName> {
public:
    using ContentName::ContentName;

    static void Resolve(std::string_view name);
};

/// Names what a tutorial step points at: the `_id` of a UITutorialButton in one of the game's templates.
class TutorialElementId : public ContentName<TutorialElementId> {
public:
    using ContentName::ContentName;

    static void Resolve(std::string_view id);
};

} // namespace meta
