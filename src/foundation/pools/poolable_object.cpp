/*
 * Registers PoolableObject with the engine; its behaviour is inline in the header.
 */
#include "foundation/pools/poolable_object.h"

namespace foundation {

ENGINE_REGISTER(PoolableObject)

} // namespace foundation
