/*
 * Turns each recorded call into one line of JSON, appends it to the journal file and then offers
 * the same call to subscribers as a Json object. One global Journal holds the event, the open
 * stream, the running file size and the line buffer that is reused from call to call. The line is
 * put together by the Append helpers, which rely on what is already in the buffer to place the
 * commas.
 */
#include "platform/stand_ins/service_journal.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/chrono.h>

#include "engine/core/date_time.h"
#include "platform/stand_ins/data_file.h"

namespace platform::ServiceJournal {

namespace {

/// Plain ASCII is written as Json writes it; other text and all fractions go through Json, which knows their forms.
bool IsPlainAscii(std::string_view text) {
    // Where char is signed, a byte such as 0xC3 is negative and would pass as less than 0x80
    // without the cast.
    return std::ranges::all_of(text, [](char each) { return static_cast<unsigned char>(each) < 0x80; });
}

void AppendText(std::string& line, std::string_view text) {
    if (!IsPlainAscii(text)) {
        line += Json(std::string(text)).Dump();
        return;
    }
    line += '"';
    for (const char each : text) {
        switch (each) {
            case '"': line += "\\\""; break;
            case '\\': line += "\\\\"; break;
            case '\b': line += "\\b"; break;
            case '\f': line += "\\f"; break;
            case '\n': line += "\\n"; break;
            case '\r': line += "\\r"; break;
            case '\t': line += "\\t"; break;
            default:
                if (static_cast<unsigned char>(each) < 0x20)
                    fmt::format_to(std::back_inserter(line), "\\u{:04x}", each);
                else
                    line += each;
        }
    }
    line += '"';
}

void AppendValue(std::string& line, const ParameterValue& value) {
    std::visit(
        [&line](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, bool>)
                line += held ? "true" : "false";
            else if constexpr (std::is_same_v<Held, int64_t>)
                fmt::format_to(std::back_inserter(line), "{}", held);
            else if constexpr (std::is_same_v<Held, std::string>)
                AppendText(line, held);
            else
                line += Json(held).Dump();
        },
        value);
}

void AppendMember(std::string& line, std::string_view key) {
    // A comma is due unless an object has just been opened. The line must not be empty here, as
    // back() needs a character. A text value that ends in a brace does not confuse the check,
    // because its closing quote comes last.
    if (line.back() != '{') line += ',';
    AppendText(line, key);
    line += ':';
}

struct Journal {
    void Append(const std::string& text) {
        if (path.empty()) return;
        if (!file.is_open()) Open();
        // The comparison leaves room for the newline. At a size of 1,048,000, a text of 575 bytes
        // still goes in and fills the file to exactly 1,048,576; one of 576 bytes starts a new
        // file.
        if (size + text.size() >= MAX_SIZE) {
            // Closed before the rename, since some platforms refuse to rename a file that is open.
            file.close();
            std::error_code error;
            std::filesystem::rename(path, DataFile::PathOf("services.previous.jsonl"), error);
            // The line is dropped, and the stream stays closed, so the next call opens the file
            // and tries the rename again.
            if (error) return;
            Open();
        }
        file << text << '\n';
        file.flush();
        size += text.size() + 1;
    }

    void Open() {
        file.open(path, std::ios::app | std::ios::binary);
        std::error_code error;
        // The file is opened for appending and may hold lines from an earlier run, so counting
        // starts from its real size.
        const uintmax_t found = std::filesystem::file_size(path, error);
        size = error ? 0 : found;
    }

    Event<const Json&> recorded;
    std::string path = DataFile::PathOf("services.jsonl");
    std::ofstream file;
    uintmax_t size = 0;
    std::string line;
};

} // namespace

Event<const Json&>& Recorded() { return Global<Journal>().recorded; }

void WriteLine(std::string& line, DateTime time, std::string_view service, std::string_view call, std::string_view name,
               const EventParameters& parameters) {
    line.clear();
    line += '{';
    AppendMember(line, "time");
    line += '"';
    fmt::format_to(std::back_inserter(line), "{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(time.UnixSeconds()));
    line += '"';
    AppendMember(line, "service");
    AppendText(line, service);
    AppendMember(line, "call");
    AppendText(line, call);
    AppendMember(line, "name");
    AppendText(line, name);
    AppendMember(line, "parameters");
    line += '{';
    for (const auto& [key, value] : parameters) {
        AppendMember(line, key);
        AppendValue(line, value);
    }
    // Closes the parameters and then the line itself. A call without parameters ends in
    // "parameters":{}}.
    line += "}}";
}

void Record(std::string_view service, std::string_view call, std::string_view name, const EventParameters& parameters) {
    Journal& journal = Global<Journal>();
    const DateTime now = DateTime::UtcNow();
    WriteLine(journal.line, now, service, call, name, parameters);
    journal.Append(journal.line);
    // The Json object is built only if somebody listens. The file comes first, so the shared line
    // buffer is no longer needed when a subscriber runs, even if that subscriber records a call
    // itself.
    if (!journal.recorded.HasSubscribers()) return;
    journal.recorded(Json::Members{{"time", now.ToString()},
                                   {"service", std::string(service)},
                                   {"call", std::string(call)},
                                   {"name", std::string(name)},
                                   {"parameters", parameters.AsJson()}});
}

} // namespace platform::ServiceJournal
