#include "engine/core/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

namespace engine {
namespace {

/// Generation counters are reused but never freed, so a Lifetime can always be asked.
struct Cells {
    std::deque<uint32_t> all;
    std::vector<uint32_t*> unused;
};

Cells& GetCells() {
    static auto* cells = new Cells; // Outlives objects with static storage.
    return *cells;
}

} // namespace

Object::Object() {
    Cells& cells = GetCells();
    if (cells.unused.empty()) {
        _cell = &cells.all.emplace_back();
    } else {
        _cell = cells.unused.back();
        cells.unused.pop_back();
    }
}

Object::~Object() {
    ++*_cell;
    GetCells().unused.push_back(_cell);
}

void ThrowEmptyRef(std::string_view typeName) {
    throw std::logic_error(fmt::format("Used a reference to a {} that is unset or gone", typeName));
}

} // namespace engine
