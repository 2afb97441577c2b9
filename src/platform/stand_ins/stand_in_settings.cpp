/*
 * Loads the settings once, in two layers: the content's file first, then the data folder's file of
 * the same name over a copy of the result.
 */
#include "platform/stand_ins/stand_in_settings.h"

#include "platform/stand_ins/data_file.h"

namespace platform {

namespace {

constexpr const char* FILE_NAME = "services.json";

void Apply(const Json& json, StandInSettings& settings) {
    FieldReader reader(FILE_NAME);
    reader.Run([&] { ReadValue(json, settings, reader); });
}

StandInSettings Load() {
    StandInSettings shipped;
    Apply(Content::ReadJson(FILE_NAME), shipped);
    try {
        // Reading can fail halfway, with some fields already changed. Working on a copy keeps the
        // shipped settings whole for the fallback below.
        StandInSettings overridden = shipped;
        if (const std::optional<std::string> text = DataFile::Read(FILE_NAME)) Apply(Json::Parse(*text), overridden);
        return overridden;
    } catch (const std::exception& exception) {
        Log::Error("The data folder's {} is ignored: {}", FILE_NAME, exception.what());
        return shipped;
    }
}

struct LoadedSettings {
    StandInSettings settings = Load();
};

} // namespace

StandInSettings& StandInSettings::Get() { return Global<LoadedSettings>().settings; }

} // namespace platform
