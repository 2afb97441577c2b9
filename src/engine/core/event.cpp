#include "engine/core/event.h"

#include <algorithm>

namespace engine {

bool EventBase::HasSubscribers() const {
    return _handlers && std::ranges::any_of(*_handlers, [](const Handler& each) { return each.owner.IsAlive(); });
}

void EventBase::RemoveAll(const Object* receiver) {
    const auto isOwned = [owner = LifetimeOf(receiver)](const Handler& each) { return each.owner == owner; };
    if (_handlers && std::ranges::any_of(*_handlers, isOwned)) std::erase_if(Edit(), isOwned);
}

void EventBase::Append(Handler handler) {
    std::vector<Handler>& handlers = Edit();
    std::erase_if(handlers, [](const Handler& each) { return !each.owner.IsAlive(); });
    handlers.push_back(std::move(handler));
}

void EventBase::RemoveLast(Lifetime owner, const MethodBytes& method) {
    for (size_t index = _handlers ? _handlers->size() : 0; index-- > 0;) {
        const Handler& handler = (*_handlers)[index];
        if (handler.owner != owner || handler.method != method) continue;
        std::vector<Handler>& handlers = Edit();
        handlers.erase(handlers.begin() + index);
        return;
    }
}

std::vector<EventBase::Handler>& EventBase::Edit() {
    if (!_handlers) {
        _handlers = std::make_shared<std::vector<Handler>>();
    } else if (_handlers.use_count() > 1 && _spare && _spare.use_count() == 1) {
        // A raise holds the list: change a copy, in the list that an earlier raise has finished with.
        *_spare = *_handlers;
        std::swap(_spare, _handlers);
    } else if (_handlers.use_count() > 1) {
        _spare = std::exchange(_handlers, std::make_shared<std::vector<Handler>>(*_handlers));
    } else if (_spare && _spare.use_count() == 1) {
        // No raise holds the spare: it lets go of its closures and keeps its room.
        _spare->clear();
    }
    return *_handlers;
}

} // namespace engine
