/*
 * Subscribes an empty listener to the log, owned by _subscription, so resetting that ends it.
 */
#include "devtools/tools/ios_logs_catcher.h"

namespace devtools {

ENGINE_REGISTER(iOSLogsCatcherComponentInstaller)

void iOSLogsCatcher::Initialize() {
    Log::Listen(&_subscription.emplace(), [](ELogLevel, std::string_view) {});
}

} // namespace devtools
