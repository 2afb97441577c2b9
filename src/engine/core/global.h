#pragma once

#include <stdexcept>
#include <utility>

namespace engine {

void OnResetGlobals(void (*destroy)());

/// Destroys every Global, the youngest first. The application calls it when it ends.
void ResetGlobals();

template <class T>
inline T* globalInstance = nullptr;

/// Makes the running application's one T from these arguments, before anything has used it.
template <class T, class... Arguments>
T& MakeGlobal(Arguments&&... arguments) {
    if (globalInstance<T>) throw std::logic_error("The global is in use already");
    globalInstance<T> = new T(std::forward<Arguments>(arguments)...);
    OnResetGlobals([] {
        delete globalInstance<T>;
        globalInstance<T> = nullptr;
    });
    return *globalInstance<T>;
}

/// The running application's one T, made on first use. This is where statics live, so that tests start afresh.
template <class T>
T& Global() {
    if (!globalInstance<T>) [[unlikely]]
        MakeGlobal<T>();
    return *globalInstance<T>;
}

} // namespace engine
