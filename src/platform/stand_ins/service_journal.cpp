#include "platform/stand_ins/service_journal.h"

#include <filesystem>
#include <fstream>

#include "engine/core/date_time.h"
#include "platform/stand_ins/data_file.h"

namespace platform::ServiceJournal {

namespace {

struct Journal {
    void Append(const std::string& line) {
        if (path.empty()) return;
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(path, error);
        if (!error && size + line.size() >= MAX_SIZE) {
            std::filesystem::rename(path, DataFile::PathOf("services.previous.jsonl"), error);
            if (error) return;
        }
        std::ofstream(path, std::ios::app | std::ios::binary) << line << '\n';
    }

    Event<const Json&> recorded;
    std::string path = DataFile::PathOf("services.jsonl");
};

} // namespace

Event<const Json&>& Recorded() { return Global<Journal>().recorded; }

void Record(std::string_view service, std::string_view call, std::string_view name, Json parameters) {
    const Json line = Json::Members{{"time", DateTime::UtcNow().ToString()},
                                    {"service", std::string(service)},
                                    {"call", std::string(call)},
                                    {"name", std::string(name)},
                                    {"parameters", std::move(parameters)}};
    Global<Journal>().Append(line.Dump());
    Recorded()(line);
}

} // namespace platform::ServiceJournal
