#pragma once

#include <memory>

#include "engine/core/routine.h"

namespace engine {

template <class Result>
Routine KeepResult(Task<Result> task, std::shared_ptr<std::optional<Result>> result) {
    *result = co_await task;
}

/// The task's result, or none when it has not come in that many real seconds. A late task runs on unheard.
template <class Result>
Task<std::optional<Result>> WithTimeOut(Task<Result> task, float seconds) {
    const auto result = std::make_shared<std::optional<Result>>();
    Routines::Start(KeepResult(std::move(task), result));
    co_await WaitUntil([&result] { return result->has_value(); }, seconds);
    co_return *result;
}

} // namespace engine
