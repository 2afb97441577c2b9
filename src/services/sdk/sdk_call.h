#pragma once

#include "engine/core/format.h"
#include "prelude.h"

namespace services {

/// Runs a call that must not take its caller with it. What it throws is logged, first as an error in which the
/// message takes the place of {0}.
template <class Function>
bool TryCall(std::string_view errorPattern, Function&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& exception) {
        Log::Write(ELogLevel::Error, Format(errorPattern, exception.what()));
        Log::Exception(exception);
        return false;
    }
}

} // namespace services
