#pragma once

#include "prelude.h"

/// Arrays as JSON objects with the one member "Items".

namespace foundation::JsonExtensions {

template <class T>
struct Wrapper {
    std::vector<T> Items;

    ENGINE_RECORD(Wrapper, (Items))
};

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    return engine::ToJson(Wrapper<T>{array}).Dump(prettyPrint);
}

/// Empty for damaged text.
template <class T>
std::optional<std::vector<T>> FromJson(std::string_view json) {
    std::optional<Wrapper<T>> wrapper = engine::FromJson<Wrapper<T>>(json);
    return wrapper ? std::optional(std::move(wrapper->Items)) : std::nullopt;
}

} // namespace foundation::JsonExtensions
