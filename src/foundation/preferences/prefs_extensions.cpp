/*
 * Stores values that go into preferences as ints or text. Numeric and vector arrays pass through
 * SetValues and GetValues as one type byte and raw memory, all in Base64. Single vectors take the
 * same way as float arrays; booleans are packed into bits, and strings follow a Base64 header of
 * their lengths. Readers return the caller's default for an absent key, while array readers answer
 * damaged data or another array type with a logged error and an empty array.
 */
#include "foundation/preferences/prefs_extensions.h"

#include <bit>
#include <cstring>

#include "engine/core/format.h"
#include "engine/system/preferences.h"
#include "foundation/preferences/base64.h"

namespace foundation::PrefsExtensions {

namespace {

/// The first byte of every stored array.
enum class ArrayType : char { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };
// The stored byte is the enumerator's position, so moving an entry would make saved arrays read as
// another type; a new one belongs at the end.
ENGINE_ENUM(ArrayType, Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color)

// Elements are stored as they lie in memory.
static_assert(std::endian::native == std::endian::little);
// A change of size or field order here would make saved vectors read wrongly.
static_assert(sizeof(Vector3) == 12 && sizeof(Color) == 16 && offsetof(Quaternion, x) == 0);

// The type byte and a four-byte count.
constexpr size_t BOOL_HEADER_SIZE = 5;
/// A boolean array's count may exceed its stored bits by this much, and is then padded with false. A count beyond it,
/// or below zero, reads as damaged: a stored file cut or zeroed in its header would otherwise ask for billions of
/// elements.
constexpr int MOST_PADDED_BOOLS = 1 << 16;
// Each length has to fit into one byte of the header.
constexpr size_t LONGEST_STRING = 255;
// Not a Base64 letter, so the first one ends the header, even when a stored string contains
// another.
constexpr char HEADER_END = '|';
// Even an empty array has a type byte, which Base64 writes as four characters.
constexpr size_t SHORTEST_HEADER = 4;

std::string Header(ArrayType type) { return std::string(1, static_cast<char>(type)); }

bool SaveBytes(Key key, std::string_view bytes) {
    Preferences::SetString(key, Base64::Encode(bytes));
    return true;
}

/// Text that is not Base64 gives no bytes, which no array has.
std::string BytesOf(std::string_view text) { return Base64::Decode(text).value_or(""); }

void LogCorrupt(Key key) { Log::Error("Corrupt preference file for {}", key); }

// T must be plain data without pointers. Three ints make 1 + 3 * 4 = 13 bytes before encoding.
template <class T>
bool SetValues(Key key, const std::vector<T>& array, ArrayType type) {
    return SaveBytes(key, Header(type).append(reinterpret_cast<const char*>(array.data()), array.size() * sizeof(T)));
}

// The default value and size matter only for an absent key; a stored empty array comes back empty.
template <class T>
std::vector<T> GetValues(Key key, ArrayType type, T defaultValue, int defaultSize) {
    if (!Preferences::HasKey(key)) return std::vector<T>(defaultSize, defaultValue);
    const std::string bytes = BytesOf(Preferences::GetString(key));
    // The type byte leaves a remainder of 1: two Vector3 take 25 bytes, and 25 % 12 is 1. No bytes
    // at all leave 0 and fail here, before bytes[0] is read.
    if (bytes.size() % sizeof(T) != 1) {
        Log::Error("[PrefsExtensions] Corrupt preference file for {}", key);
        return {};
    }
    if (ArrayType{bytes[0]} != type) {
        Log::Error("[PrefsExtensions] {} is not a {} array", key, EnumName(type));
        return {};
    }
    std::vector<T> array(bytes.size() / sizeof(T));
    std::copy(bytes.begin() + 1, bytes.end(), reinterpret_cast<char*>(array.data()));
    return array;
}

/// A single vector is an array of floats, not an array of one vector.
template <class T>
bool SetFloats(Key key, T value) {
    // A Vector3 becomes 12 bytes behind the Float tag, just as three floats from SetFloatArray
    // would, which lets GetFloats read it through GetFloatArray.
    return SetValues(key, std::vector{value}, ArrayType::Float);
}

template <class T>
T GetFloats(Key key, T whenAbsent, T whenShort) {
    // A damaged array comes back empty and so gives whenShort, not whenAbsent. A longer one is
    // cut: three stored floats read as a Vector2 give the first two.
    if (!Preferences::HasKey(key)) return whenAbsent;
    const std::vector<float> floats = GetFloatArray(key);
    if (floats.size() * sizeof(float) < sizeof(T)) return whenShort;
    T value;
    std::memcpy(static_cast<void*>(&value), floats.data(), sizeof(T));
    return value;
}

/// The UTF-16 code units that the character starting with this UTF-8 byte takes; 0 inside a character.
size_t CodeUnitsOf(unsigned char byte) { return byte >= 0xF0 ? 2 : (byte & 0xC0) == 0x80 ? 0 : 1; }

// Not the byte count: "é" is two bytes in UTF-8 and counts 1, while an emoji of four bytes counts
// 2.
size_t CountCodeUnits(std::string_view text) {
    size_t count = 0;
    for (const char byte : text) count += CodeUnitsOf(byte);
    return count;
}

/// Takes that many code units off the front; none when the text is too short.
std::optional<std::string> CutCodeUnits(std::string_view& text, size_t count) {
    // Bytes inside a character count 0 and are taken along even after the count is reached, so the
    // cut falls between characters.
    size_t end = 0;
    size_t taken = 0;
    while (end < text.size() && (taken < count || CodeUnitsOf(text[end]) == 0)) taken += CodeUnitsOf(text[end++]);
    // Fails when the text runs out, and also when the count ends halfway through a character of
    // two units: asked for 1, an emoji takes 2.
    if (taken != count) return std::nullopt;
    // The exchange moves `text` past the cut and returns the old view, whose front is the piece.
    return std::string(std::exchange(text, text.substr(end)).substr(0, end));
}

std::string LowKey(Key key) { return fmt::format("{}_lowBits", key); }
std::string HighKey(Key key) { return fmt::format("{}_highBits", key); }

} // namespace

bool SetBool(Key name, bool value) {
    Preferences::SetInt(name, value);
    return true;
}

bool GetBool(Key name, bool defaultValue) { return Preferences::GetInt(name, defaultValue) != 0; }

// The shift keeps the sign in the upper half: -2 splits into -2 and -1.
LongHalves SplitLong(int64_t input) { return {static_cast<int>(input), static_cast<int>(input >> 32)}; }

// Writes two derived keys and not the key itself, so HasKey on the bare key does not tell whether
// a long is stored.
void SetLong(Key key, int64_t value) {
    const auto [lowBits, highBits] = SplitLong(value);
    Preferences::SetInt(LowKey(key), lowBits);
    Preferences::SetInt(HighKey(key), highBits);
}

int64_t GetLong(Key key, int64_t defaultValue) {
    const LongHalves defaults = SplitLong(defaultValue);
    // Unsigned, or a low half with its top bit set would widen to a negative number and swamp the
    // upper half. Halves of -1 and 0 give 4294967295. Each half falls back to its own default.
    const uint32_t lowBits = Preferences::GetInt(LowKey(key), defaults.lowBits);
    const int64_t highBits = Preferences::GetInt(HighKey(key), defaults.highBits);
    return highBits << 32 | lowBits;
}

void SetDateTime(Key key, DateTime value) { Preferences::SetString(key, ToText(value.ToBinary())); }

DateTime GetDateTime(Key key, DateTime defaultValue) {
    if (!Preferences::HasKey(key)) return defaultValue;
    // Text that is no number counts as 0, and a value that FromBinary rejects gives an empty
    // DateTime; defaultValue serves only an absent key.
    const std::optional<int64_t> binary = ParseLong(Preferences::GetString(key));
    return DateTime::FromBinary(binary.value_or(0)).value_or(DateTime());
}

bool SetVector2(Key key, Vector2 value) { return SetFloats(key, value); }
bool SetVector3(Key key, Vector3 value) { return SetFloats(key, value); }
bool SetQuaternion(Key key, Quaternion value) { return SetFloats(key, value); }
bool SetColor(Key key, Color value) { return SetFloats(key, value); }

// In these four, data that is damaged or too short reads as zeros, the identity rotation or the
// clear colour, not as the caller's default.
Vector2 GetVector2(Key key, Vector2 defaultValue) { return GetFloats(key, defaultValue, Vector2(0)); }
Vector3 GetVector3(Key key, Vector3 defaultValue) { return GetFloats(key, defaultValue, Math::Zero); }
Quaternion GetQuaternion(Key key, Quaternion defaultValue) { return GetFloats(key, defaultValue, Math::Identity); }
Color GetColor(Key key, Color defaultValue) { return GetFloats(key, defaultValue, Color::Clear); }

bool SetIntArray(Key key, const std::vector<int>& array) { return SetValues(key, array, ArrayType::Int32); }
bool SetFloatArray(Key key, const std::vector<float>& array) { return SetValues(key, array, ArrayType::Float); }
bool SetVector2Array(Key key, const std::vector<Vector2>& array) { return SetValues(key, array, ArrayType::Vector2); }
bool SetVector3Array(Key key, const std::vector<Vector3>& array) { return SetValues(key, array, ArrayType::Vector3); }
bool SetColorArray(Key key, const std::vector<Color>& array) { return SetValues(key, array, ArrayType::Color); }
bool SetQuaternionArray(Key key, const std::vector<Quaternion>& array) {
    return SetValues(key, array, ArrayType::Quaternion);
}

std::vector<int> GetIntArray(Key key, int defaultValue, int defaultSize) {
    return GetValues(key, ArrayType::Int32, defaultValue, defaultSize);
}

std::vector<float> GetFloatArray(Key key, float defaultValue, int defaultSize) {
    return GetValues(key, ArrayType::Float, defaultValue, defaultSize);
}

std::vector<Vector2> GetVector2Array(Key key, Vector2 defaultValue, int defaultSize) {
    return GetValues(key, ArrayType::Vector2, defaultValue, defaultSize);
}

std::vector<Vector3> GetVector3Array(Key key, Vector3 defaultValue, int defaultSize) {
    return GetValues(key, ArrayType::Vector3, defaultValue, defaultSize);
}

std::vector<Quaternion> GetQuaternionArray(Key key, Quaternion defaultValue, int defaultSize) {
    return GetValues(key, ArrayType::Quaternion, defaultValue, defaultSize);
}

std::vector<Color> GetColorArray(Key key, Color defaultValue, int defaultSize) {
    return GetValues(key, ArrayType::Color, defaultValue, defaultSize);
}

bool SetBoolArray(Key key, const std::vector<bool>& array) {
    std::string bytes = Header(ArrayType::Bool);
    // The new bytes are zero, which the OR below relies on. Ten booleans need (10 + 7) / 8 = 2
    // bytes after the header, 7 in all.
    bytes.resize(BOOL_HEADER_SIZE + (array.size() + 7) / 8);
    const int count = static_cast<int>(array.size());
    // The exact count is stored because the bits are rounded up to whole bytes.
    std::memcpy(&bytes[1], &count, sizeof count);
    // Lowest bit first: element 9 is bit 1 of the second byte.
    for (int index = 0; index < count; ++index) bytes[BOOL_HEADER_SIZE + index / 8] |= array[index] << index % 8;
    return SaveBytes(key, bytes);
}

std::vector<bool> GetBoolArray(Key key, bool defaultValue, int defaultSize) {
    if (!Preferences::HasKey(key)) return std::vector<bool>(defaultSize, defaultValue);
    const std::string bytes = BytesOf(Preferences::GetString(key));
    // Also catches text that is not Base64, which arrives as no bytes.
    if (bytes.size() < BOOL_HEADER_SIZE) {
        LogCorrupt(key);
        return {};
    }
    if (ArrayType{bytes[0]} != ArrayType::Bool) {
        Log::Error("{} is not a boolean array", key);
        return {};
    }
    int count = 0;
    std::memcpy(&count, &bytes[1], sizeof count);
    const std::string_view bits = std::string_view(bytes).substr(BOOL_HEADER_SIZE);
    // 64 bits wide, so that adding the padding limit cannot overflow an int.
    const int64_t storedCount = std::ssize(bits) * 8;
    if (count < 0 || count > storedCount + MOST_PADDED_BOOLS) {
        LogCorrupt(key);
        return {};
    }
    std::vector<bool> array(count);
    // A stored char may be negative, but the mask takes a single bit, so its sign does not matter.
    for (int index = 0; index < count && index < storedCount; ++index) array[index] = bits[index / 8] >> index % 8 & 1;
    return array;
}

bool SetStringArray(Key key, const std::vector<std::string>& array) {
    std::string header = Header(ArrayType::String);
    for (const std::string& text : array) {
        const size_t length = CountCodeUnits(text);
        // Leaves before anything is written, so the key keeps its earlier value.
        if (length > LONGEST_STRING) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        header += static_cast<char>(length);
    }
    // {"ab", "c"} has the header bytes 3, 2 and 1, and is stored as "AwIB|abc".
    Preferences::SetString(key, Base64::Encode(header) + HEADER_END + Join(array, ""));
    return true;
}

std::vector<std::string> GetStringArray(Key key, const std::string& defaultValue, int defaultSize) {
    return GetStringArray(key, std::vector<std::string>(defaultSize, defaultValue));
}

std::vector<std::string> GetStringArray(Key key, const std::vector<std::string>& defaultValue) {
    if (!Preferences::HasKey(key)) return defaultValue;
    const std::string stored = Preferences::GetString(key);
    const size_t headerEnd = stored.find(HEADER_END);
    const bool hasHeader = headerEnd != stored.npos && headerEnd >= SHORTEST_HEADER;
    const std::string header = hasHeader ? BytesOf(stored.substr(0, headerEnd)) : "";
    // Covers a missing separator, a header that is too short and one that does not decode.
    if (header.empty()) {
        LogCorrupt(key);
        return {};
    }
    if (ArrayType{header[0]} != ArrayType::String) {
        Log::Error("{} is not a string array", key);
        return {};
    }
    std::vector<std::string> array;
    std::string_view rest = std::string_view(stored).substr(headerEnd + 1);
    // Unsigned, or lengths above 127 could turn negative where char is signed.
    for (const unsigned char length : header.substr(1)) {
        std::optional<std::string> text = CutCodeUnits(rest, length);
        // One string that cannot be cut discards those already read as well.
        if (!text) {
            LogCorrupt(key);
            return {};
        }
        array.push_back(std::move(*text));
    }
    return array;
}

void ShowArrayType(Key key) {
    const std::string stored = Preferences::GetString(key);
    // Only a string array's header is Base64; the text after its "|" is not, and decoding it whole would fail.
    const std::string bytes = BytesOf(stored.substr(0, stored.find(HEADER_END)));
    // Text that holds no array is passed over without a message.
    if (bytes.empty()) return;
    const std::string_view name = EnumName(ArrayType{bytes[0]});
    // A byte that matches no enumerator is shown as its number.
    Log::Info("{} is a {} array", key, name.empty() ? ToText(static_cast<uint8_t>(bytes[0])) : name);
}

} // namespace foundation::PrefsExtensions
