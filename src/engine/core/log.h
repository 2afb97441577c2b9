#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/describe.h"
#include "engine/core/ref.h"

namespace engine {

enum class ELogLevel { Info, Warning, Error, Exception };
ENGINE_ENUM(ELogLevel, Info, Warning, Error, Exception)

/// The application's log. It prints to the terminal, and may be written from any thread.
namespace Log {

void Write(ELogLevel level, std::string_view message);
void Exception(const std::exception& exception);

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(ELogLevel::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(ELogLevel::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(ELogLevel::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// The least level that is printed.
void SetFilter(ELogLevel least);
ELogLevel Filter();
/// Overrules the filter, for --verbose and for tools.
void ForceFilter(ELogLevel least);

/// A listener hears every message, filtered or not, for as long as its owner exists.
void Listen(const Object* owner, std::function<void(ELogLevel, std::string_view)> listener);

} // namespace Log

/// Runs a function and logs what it throws, so that one failing callback does not take the frame with it.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

} // namespace engine
