/*
 * Makes ids from random numbers alone; no record of earlier ids is kept.
 */
#include "framework/extensions/id_generator.h"

#include "engine/core/random.h"
#include "foundation/preferences/base64.h"

namespace framework::IdGenerator {

int GenerateIntegerId() { return Random::Range(-MAX_ID, MAX_ID); }

// Four bytes encode to six digits and two padding signs, so the five kept hold no padding.
std::string GenerateStringId() { return foundation::Base64::Encode(GetRandom(4)).substr(0, 5); }

std::string GetRandom(int size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(Random::Bits());
    return bytes;
}

} // namespace framework::IdGenerator
