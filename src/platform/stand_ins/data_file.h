#pragma once

#include "prelude.h"

/// The stand-ins' files in the data folder. They lie outside the preferences, as a real service's memory does.
/// Without a data folder nothing is kept.
namespace platform::DataFile {

/// Empty without a data folder.
std::string PathOf(std::string_view name);
std::optional<std::string> Read(std::string_view name);
/// Replaces the file as a whole, or not at all.
bool Write(std::string_view name, const Json& json);

/// A fresh record when the file is missing or damaged.
template <class Record>
Record Load(std::string_view name) {
    return FromJson<Record>(Read(name).value_or("{}")).value_or(Record{});
}

} // namespace platform::DataFile
