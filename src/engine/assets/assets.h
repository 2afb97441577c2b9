#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

class FieldReader;

/// Shared, mutable data from the content folder. A config is JSON read into described fields; any other kind of file
/// is a class with `static std::unique_ptr<T> Load(const std::string& path)`.
class Asset : public Object {
public:
    const std::string& Path() const { return _path; }
    /// The file's name without folder and ending.
    std::string Name() const;

    /// After the fields are read.
    virtual void OnLoaded() {}
    /// Rules for --check-content, written with Require.
    virtual void Validate() const {}

private:
    friend class AssetStore;

    std::string _path;
};

template <class T>
concept FileAsset = requires(const std::string& path) { T::Load(path); };

/// Configs and other files are named by their path in the content folder ("configs/sounds", ".json" being implied).
/// Templates are named by their path below templates/ ("zombies/police"). Configs, and what scenes and plain loads ask
/// for, stay loaded; a file that only counted loads and templates loaded on demand asked for leaves with the last of
/// them, at the end of a frame, and is loaded afresh when asked for again.
namespace Assets {

// What Load is made of.
Asset& LoadFile(const std::string& path, TypeId type, std::unique_ptr<Asset> (*load)(const std::string&));
Asset& LoadConfig(const std::string& name, const std::type_info* fallbackType);
Asset& ReadInlineConfig(const Json& json, const std::type_info& fallbackType, FieldReader& reader);
GameObject& LoadTemplate(const std::string& name, bool staysLoaded = true);
[[noreturn]] void ThrowWrongType(std::string_view name, std::string_view expected);

/// Loads now, for good; throws on failure. T is an asset class, GameObject, or a component of the template's root.
template <class T>
T& Load(const std::string& name, bool staysLoaded = true) {
    T* loaded = nullptr;
    if constexpr (FileAsset<T>) {
        loaded = static_cast<T*>(&LoadFile(
            name, TypeOf<T>(), [](const std::string& path) -> std::unique_ptr<Asset> { return T::Load(path); }));
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        loaded = dynamic_cast<T*>(&LoadConfig(name, &typeid(T)));
    } else {
        loaded = PartOf<T>(LoadTemplate(name, staysLoaded));
    }
    if (!loaded) ThrowWrongType(name, TypeName<T>());
    return *loaded;
}

/// Gives the asset system something made at run time, for good.
Asset& Adopt(std::unique_ptr<Asset> asset, std::string path = {});
/// A new config with the same authored fields.
std::unique_ptr<Asset> Copy(const Asset& original);
/// The names of the templates in a folder below templates/.
std::vector<std::string> TemplatesIn(std::string_view folder);

/// Runs the load at the start of the next frame.
void Enqueue(std::function<void()> load);
/// How many loads have been queued since the process began, for tools that watch what a frame does.
int64_t EnqueuedCount();
/// With what went wrong, naming the file, whenever a load of content fails, whoever asked for it and whatever they do
/// with the exception: a counted load, a plain one, the load of a scene, or a file found damaged when it is first used.
/// Not while content is being checked, which reports its faults itself.
Event<const std::string&>& LoadFailed();
/// Runs a load of content and rethrows what it throws, raising LoadFailed with it first (after `context`, if given)
/// unless a load inside it has raised it already. The loads above all run through this; other readers of content
/// call it themselves.
void Reporting(const std::function<void()>& load, std::string_view context = {});
/// Raises LoadFailed, unless content is being checked.
void Report(const std::string& fault);
/// How many files other than configs and templates have been read since the process began; a measure of loading work.
int64_t ReadFileCount();
void Retain(const Object& loaded);
/// Gives back one counted load. A template or file that nothing else holds goes at the end of the frame.
void Release(const Object& loaded);
int LoadCount(const Object& loaded);

/// For the frame loop.
void CompleteLoads();
void UnloadUnused();

} // namespace Assets

/// Names an asset or a template that is loaded on demand.
template <class T>
struct AssetRef {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    auto operator<=>(const AssetRef&) const = default;
};

/// A template that loads with the content naming it, known by its root object or by one of the root's components.
template <class T = GameObject>
struct Template : Ref<T> {
    using Ref<T>::Ref;
    Template(Ref<T> original) : Ref<T>(original) {}
};

namespace Assets {

/// A counted load. It never completes inside the call; a failure is logged, reported and gives an empty result.
template <class T>
void LoadAsync(AssetRef<T> reference, std::type_identity_t<Callback<Ref<T>>> onLoaded) {
    Enqueue([reference = std::move(reference), onLoaded = std::move(onLoaded)] {
        Ref<T> loaded;
        try {
            loaded = Load<T>(reference.name, false);
            Retain(*loaded);
        } catch (const std::exception& exception) {
            // Load has reported it.
            Log::Error("Loading \"{}\" failed: {}", reference.name, exception.what());
        }
        if (loaded && onLoaded.IsOrphaned()) Release(*loaded);
        onLoaded(loaded);
    });
}

/// Loads a template and copies it under the parent. The instance holds the load until ReleaseInstance.
void InstantiateAsync(AssetRef<GameObject> reference, Transform* parent, Callback<Ref<GameObject>> onMade);
/// Destroys what InstantiateAsync made; false, doing nothing, for any other object.
bool ReleaseInstance(GameObject& instance);

} // namespace Assets
} // namespace engine
