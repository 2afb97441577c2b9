#pragma once

#include <limits>

#include "prelude.h"

namespace foundation {

/// Hands out ids, each T counting on its own.
template <class T>
class IdGeneratorByType {
public:
    static int GetNextId() { return ++Global<IdGeneratorByType>()._lastId; }

private:
    int _lastId = std::numeric_limits<int>::min();
};

} // namespace foundation
