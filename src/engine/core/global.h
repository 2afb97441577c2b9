#pragma once

namespace engine {

void OnResetGlobals(void (*destroy)());

/// Destroys every Global, the youngest first. The application calls it when it ends.
void ResetGlobals();

template <class T>
inline T* globalInstance = nullptr;

/// The running application's one T, made on first use. This is where statics live, so that tests start afresh.
template <class T>
T& Global() {
    if (!globalInstance<T>) [[unlikely]] {
        globalInstance<T> = new T();
        OnResetGlobals([] {
            delete globalInstance<T>;
            globalInstance<T> = nullptr;
        });
    }
    return *globalInstance<T>;
}

} // namespace engine
