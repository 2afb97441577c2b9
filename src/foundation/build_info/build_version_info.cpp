/*
 * Parses a binary stream that holds one serialized BuildVersionInfo. Parse passes the header, has
 * ReadClassDescription check the class and its layout, and then reads the values into the fields.
 * Everything goes through one RecordReader, whose position moves with each read, so the calls must
 * follow the order of the stream. A failed check throws std::runtime_error.
 */
#include "foundation/build_info/build_version_info.h"

#include <cstring>
#include <stdexcept>

namespace foundation {

namespace {

enum class ERecord : uint8_t {
    Header = 0,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12
};

constexpr uint8_t PRIMITIVE_MEMBER = 0;
constexpr uint8_t STRING_MEMBER = 1;
constexpr uint8_t CHAR_PRIMITIVE = 3;
// Without the record's leading byte, which Begin has already taken.
constexpr size_t HEADER_SIZE = 16;
constexpr std::string_view CLASS_NAME = "Torvane.BuildVersion.BuildVersionInfo";

struct Member {
    std::string_view name;
    uint8_t kind;
    std::string BuildVersionInfo::* field;
};

// Kept in the stream's order: names, kinds and values are each read by walking this table, so
// moving a row breaks all three.
constexpr Member MEMBERS[] = {
    {"Version", STRING_MEMBER, &BuildVersionInfo::Version},
    {"IOsBundle", STRING_MEMBER, &BuildVersionInfo::IOsBundle},
    {"AndroidBundle", STRING_MEMBER, &BuildVersionInfo::AndroidBundle},
    {"CurrentVersion", STRING_MEMBER, &BuildVersionInfo::CurrentVersion},
    {"Postfix", PRIMITIVE_MEMBER, &BuildVersionInfo::Postfix},
    {"PostfixReason", STRING_MEMBER, &BuildVersionInfo::PostfixReason},
};

void Expect(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

/// Never reads past the end, and allocates nothing by a length that it is told.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : _rest(bytes) {}

    std::string_view Take(size_t count) {
        Expect(count <= _rest.size(), "The stream ends too early.");
        // The exchange hands back the old view while _rest moves past the taken bytes.
        return std::exchange(_rest, _rest.substr(count)).substr(0, count);
    }
    uint8_t Byte() { return Take(1)[0]; }
    ERecord Record() { return ERecord{Byte()}; }
    void Begin(ERecord record) { Expect(Record() == record, "The stream holds an unexpected record."); }

    int32_t Int() {
        // Copied, not cast, since the bytes may lie at an unaligned address. The stream is
        // little-endian, and so must the machine be.
        int32_t value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    /// Its length comes first, seven bits a byte.
    std::string_view Text() {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Allows five bytes, with shifts from 0 to 28, so a damaged length cannot shift
            // without end.
            Expect(shift <= 28, "A text's length does not end.");
            const uint8_t byte = Byte();
            // The low seven bits come first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
            length |= static_cast<size_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return Take(length);
        }
    }

    /// In UTF-8.
    std::string Character() {
        const uint8_t lead = Byte();
        // The lead byte tells how many follow: none below 0x80, one below 0xE0, otherwise two. A
        // .NET char is a single UTF-16 unit, so it never needs four bytes.
        return static_cast<char>(lead) + std::string(Take(lead < 0x80 ? 0 : lead < 0xE0 ? 1 : 2));
    }

    /// A text that occurs twice is written once, and then referred to by its id.
    std::string_view StringMember() {
        const ERecord record = Record();
        // Must come before the id is read, because a null record has none.
        if (record == ERecord::Null) return {};
        const int32_t id = Int();
        if (record == ERecord::String) return _strings[id] = Text();
        Expect(record == ERecord::Reference && _strings.contains(id), "A member is not a text.");
        return _strings[id];
    }

private:
    std::string_view _rest;
    // Views into the parsed bytes, valid only as long as those are; Parse copies them into the
    // fields.
    std::map<int32_t, std::string_view> _strings;
};

void ReadClassDescription(RecordReader& reader) {
    reader.Begin(ERecord::Library);
    // The ids are read just to move past them.
    reader.Int();
    reader.Text();
    reader.Begin(ERecord::ClassWithMembersAndTypes);
    reader.Int();
    Expect(reader.Text() == CLASS_NAME, "The record is of another class.");

    constexpr const char* OTHER_MEMBERS = "The record has other members.";
    Expect(reader.Int() == std::ssize(MEMBERS), OTHER_MEMBERS);
    for (const Member& member : MEMBERS) Expect(reader.Text() == member.name, OTHER_MEMBERS);
    for (const Member& member : MEMBERS) Expect(reader.Byte() == member.kind, OTHER_MEMBERS);
    // Only primitive members add a type byte after the kinds, and Postfix is the only one.
    Expect(reader.Byte() == CHAR_PRIMITIVE, OTHER_MEMBERS);
    reader.Int();
}

} // namespace

BuildVersionInfo BuildVersionInfo::Parse(std::string_view bytes) {
    RecordReader reader(bytes);
    reader.Begin(ERecord::Header);
    reader.Take(HEADER_SIZE);
    ReadClassDescription(reader);

    BuildVersionInfo info;
    for (const Member& member : MEMBERS) {
        info.*member.field = member.kind == STRING_MEMBER ? std::string(reader.StringMember()) : reader.Character();
    }
    reader.Begin(ERecord::End);
    return info;
}

} // namespace foundation
