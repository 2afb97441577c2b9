/*
 * Picks a reader by name and hands it arbitrary bytes. Preferences, arrays and remote values are
 * written out and read again, and Require fails when the second reading differs from the first.
 * Build info and content are only read, with a std::runtime_error taken as a fair refusal. The
 * array and content readers first put the bytes under fixed names in the engine's own storage,
 * which is why an application has to be running.
 */
#include "readers.h"

#include "engine/render/model.h"
#include "engine/scene/scene.h"
#include "engine/system/preferences.h"
#include "engine/system/preferences_file.h"
#include "foundation/build_info/build_version_info.h"
#include "foundation/preferences/base64.h"
#include "foundation/preferences/prefs_extensions.h"
#include "services/remote_configs/remote_configs_storage.h"

namespace {

using namespace engine;
using namespace foundation;

// Only std::runtime_error and its descendants pass as a refusal. Anything else, such as
// std::out_of_range, which is a logic error, goes on to the caller.
template <class Function>
void AllowRefusal(Function read) {
    try {
        read();
    } catch (const std::runtime_error&) {
    }
}

void ReadPreferences(std::string_view bytes) {
    const std::optional<PreferenceValues> values = ParsePreferences(bytes);
    // Bytes that do not parse end the check early. If the printed text cannot be parsed again, the
    // empty optional differs from the values and fails as well.
    Require(!values || ParsePreferences(PrintPreferences(*values)) == values, "the values do not survive a save");
}

template <class Get, class Set>
void ReadArray(Get get, Set set) {
    const auto array = get("stored");
    // The copy has a key of its own, so the second reading cannot simply find the original bytes
    // again.
    Require(set("copy", array) && get("copy") == array, "the array does not survive a save");
}

void ReadArrays(std::string_view bytes) {
    using namespace PrefsExtensions;
    // As they stand, for the decoder, and encoded, for what lies behind it.
    for (const std::string& stored : {std::string(bytes), Base64::Encode(bytes)}) {
        Preferences::SetString("stored", stored);
        ReadArray([](Key key) { return GetIntArray(key); }, SetIntArray);
        ReadArray([](Key key) { return GetBoolArray(key); }, SetBoolArray);
        ReadArray([](Key key) { return GetStringArray(key); }, SetStringArray);
        // From here on nothing is compared: these calls only have to get through whatever is
        // stored.
        GetVector2Array("stored");
        GetVector3Array("stored");
        GetQuaternionArray("stored");
        GetColorArray("stored");
        GetColor("stored");
        GetDateTime("stored").ToString();
        ShowArrayType("stored");
    }
}

void ReadBuildInfo(std::string_view bytes) {
    AllowRefusal([&] { BuildVersionInfo::Parse(bytes); });
}

/// The bytes are both the cache of an earlier launch and what the server sends for a key of each type.
void ReadRemoteValues(std::string_view bytes) {
    using services::RemoteConfigsStorage;
    static const RemoteConfigsStorage DECLARED = *FromJson<RemoteConfigsStorage>(R"({
        "_boolElements": [{"_key": "bool"}], "_intElements": [{"_key": "int"}],
        "_floatElements": [{"_key": "float"}], "_stringElements": [{"_key": "string"}]})");
    // A copy for each call, so that values of one input do not reach the next.
    RemoteConfigsStorage storage = DECLARED;
    if (const auto cached = FromJson<RemoteConfigsStorage>(bytes)) storage.SetValues(*cached);
    const std::string text(bytes);
    storage.SetValues({{"bool", text}, {"int", text}, {"float", text}, {"string", text}});

    const auto reloaded = FromJson<RemoteConfigsStorage>(ToJson(storage).Dump());
    // Both sides fall back to 0, so a value that neither can give counts as equal.
    Require(reloaded && reloaded->GetFloat("float", 0) == storage.GetFloat("float", 0) &&
                reloaded->GetInt("int", 0) == storage.GetInt("int", 0),
            "the values do not survive the cache");
}

/// A model if it begins like one, else both a template and a config, each of which is called "fuzzed".
void ReadContent(std::string_view bytes) {
    for (const char* path : {"models/fuzzed.glb", "templates/fuzzed.json", "configs/fuzzed.json"}) {
        Content::Define(path, std::string(bytes));
    }
    // A model is reached through a template, so this one points at it.
    if (bytes.starts_with("glTF")) Content::Define("templates/fuzzed.json", R"({"model": "models/fuzzed.glb"})");
    AllowRefusal([] { Assets::LoadTemplate("fuzzed"); });
    // Wrapped apart from the template, whose refusal would otherwise skip the config.
    AllowRefusal([] { Assets::LoadConfig("configs/fuzzed", nullptr); });
}

} // namespace

void FeedReader(std::string_view reader, std::string_view bytes) {
    static const std::map<std::string_view, void (*)(std::string_view)> READERS{{"preferences", ReadPreferences},
                                                                                {"arrays", ReadArrays},
                                                                                {"build_info", ReadBuildInfo},
                                                                                {"remote", ReadRemoteValues},
                                                                                {"content", ReadContent}};
    // An unknown name, the empty one included, throws std::out_of_range.
    READERS.at(reader)(bytes);
}
