#pragma once

#include <string>

#include "prelude.h"

namespace framework::IdGenerator {

/// The largest id that a float, and so an item property, holds with room to spare.
constexpr int MAX_ID = 9'999'999;

int GenerateIntegerId();
/// Five Base64 characters.
std::string GenerateStringId();
/// That many random bytes.
std::string GetRandom(int size);

} // namespace framework::IdGenerator
