#pragma once

#include <initializer_list>
#include <string_view>

namespace playtest {

/// Taps the reachable button whose name comes first in the list; false when there is none.
bool TapFirst(std::initializer_list<std::string_view> names);

} // namespace playtest
