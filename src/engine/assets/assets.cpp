#include "engine/assets/assets.h"

#include "engine/assets/registered_types.h"
#include "engine/assets/tree_builder.h"
#include "engine/scene/scene.h"

#include <set>

namespace engine {

/// Owns what has been loaded. A file is kept while content that stays loaded, a counted load or a loaded template or
/// file that asked for it holds it; once nothing does, it is freed at the end of a frame and loaded afresh when asked
/// again.
class AssetStore {
public:
    struct LoadedTemplate {
        Ref<GameObject> root;
        bool staysLoaded = false;
    };

    /// Entries are never erased, so that pointers to them stay valid; a freed file leaves an empty one.
    struct LoadedFile {
        Asset* asset = nullptr;
        /// The templates and files whose loading asked for this one.
        std::set<const void*> holders;
        /// Asked for by content that stays loaded.
        bool staysLoaded = false;
    };

    /// What is being loaded, innermost last; null for content that stays loaded.
    class Loading {
    public:
        explicit Loading(const void* holder) { Global<AssetStore>().loading.push_back(holder); }
        ~Loading() { Global<AssetStore>().loading.pop_back(); }
        Loading(const Loading&) = delete;
        Loading& operator=(const Loading&) = delete;
    };

    ~AssetStore() {
        while (!owned.empty()) owned.pop_back();
    }

    Asset& Own(std::unique_ptr<Asset> asset, std::string path) {
        asset->_path = std::move(path);
        return *owned.emplace_back(std::move(asset));
    }

    static void Name(Asset& asset, std::string path) { asset._path = std::move(path); }

    std::vector<std::unique_ptr<Asset>> owned;
    std::map<std::pair<std::string, TypeId>, LoadedFile> files;
    std::unordered_map<const Asset*, LoadedFile*> fileOf;
    /// For each template or file, the files that it holds.
    std::unordered_map<const void*, std::vector<LoadedFile*>> held;
    std::vector<const void*> loading;
    /// Set while queued loads run: a file that they ask for outside any template is held by its count.
    bool isRunningCountedLoads = false;
    std::vector<LoadedFile*> askedByCountedLoad;
    std::vector<const LoadedFile*> countedByCountedLoad;
    /// Files that may have lost their last holder, to be looked at when the frame ends.
    std::vector<LoadedFile*> mayBeUnused;
    std::map<std::string, Asset*> configs;
    /// By the place in content that describes them, so that loading a template again does not add more.
    std::map<std::string, Asset*> inlineConfigs;
    std::map<std::string, LoadedTemplate> templates;
    std::unordered_map<const Object*, int> loadCounts;
    std::vector<std::function<void()>> pendingLoads;
    int64_t enqueuedCount = 0;
    int64_t readFileCount = 0;
    /// How many times LoadFailed has been raised, so that a load knows whether one inside it has.
    int64_t reportedCount = 0;
    bool mayHaveUnused = false;
    Event<const std::string&> loadFailed;
};

namespace {

constexpr int LONGEST_EXTENDS_CHAIN = 16;

AssetStore& Store() { return Global<AssetStore>(); }

std::string ConfigFile(const std::string& name) { return name.ends_with(".json") ? name : name + ".json"; }

/// The config's members on top of those of the configs it extends.
Json Flatten(const Json& json, int depth = 0) {
    Require(depth < LONGEST_EXTENDS_CHAIN, "\"extends\" goes round in a circle");
    const Json* base = json.Find("extends");
    Json fields = Json::EmptyObject();
    if (base) {
        const std::string file = ConfigFile(base->AsString());
        Require(Content::Exists(file), fmt::format("extends: there is no file \"{}\"", file));
        fields = Flatten(Content::ReadJson(file), depth + 1);
    }
    Json::Members own = json.AsObject();
    std::erase_if(own, [](const Json::Member& member) { return member.key == "extends" || member.key == "abstract"; });
    fields.Merge(own);
    return fields;
}

/// `slot` is filled before the fields are read, so that content may refer back to what is being loaded.
Asset& ReadConfig(const Json& json, const std::type_info* fallbackType, FieldReader& reader, Asset*& slot) {
    if (const Json* base = json.Find("extends"); base && Content::IsChecking())
        Content::NoteChecked("config", reader.File(), reader.Path(), *base);
    const Json fields = Flatten(json);
    const Json* typeName = fields.Find("$type");
    if (const Json* own = json.Find("$type"); own && Content::IsChecking())
        Content::NoteChecked("config type", reader.File(), reader.Path(), *own);
    Require(typeName || fallbackType, "\"$type\" is missing");
    const TypeInfo& type = typeName ? TypeRegistry::Get(typeName->AsString()) : TypeRegistry::Get(*fallbackType);
    Require(type.isAsset && type.create, fmt::format("{} is not a config that can be made", type.name));

    Asset& asset = Store().Own(std::unique_ptr<Asset>(static_cast<Asset*>(type.create())), reader.File());
    NoteMade(type);
    slot = &asset;
    const AssetStore::Loading staysLoaded(nullptr);
    try {
        type.read(asset, fields, reader);
        asset.OnLoaded();
        if (Content::IsChecking()) asset.Validate();
    } catch (...) {
        slot = nullptr;
        throw;
    }
    return asset;
}

/// A template is counted by its root, whichever of its components was asked for.
const Object* CountedObject(const Object& loaded) {
    const auto* component = dynamic_cast<const Component*>(&loaded);
    return component ? &component->GetObject() : &loaded;
}

void Hold(AssetStore::LoadedFile& file) {
    AssetStore& store = Store();
    if (!store.loading.empty()) {
        const void* holder = store.loading.back();
        if (!holder) {
            file.staysLoaded = true;
        } else if (file.holders.insert(holder).second) {
            store.held[holder].push_back(&file);
        }
    } else if (store.isRunningCountedLoads) {
        store.askedByCountedLoad.push_back(&file);
    } else {
        file.staysLoaded = true;
    }
}

/// What a template or file held may now be unused.
void LetGo(const void* holder) {
    AssetStore& store = Store();
    const auto found = store.held.find(holder);
    if (found == store.held.end()) return;
    for (AssetStore::LoadedFile* file : found->second) {
        file->holders.erase(holder);
        store.mayBeUnused.push_back(file);
    }
    store.held.erase(found);
}

bool IsUnused(const AssetStore::LoadedFile& file) {
    return file.asset && !file.staysLoaded && file.holders.empty() && Assets::LoadCount(*file.asset) == 0;
}

/// Frees the file, and then what only it held.
void Free(AssetStore::LoadedFile& file) {
    AssetStore& store = Store();
    std::vector<AssetStore::LoadedFile*> unused{&file};
    while (!unused.empty()) {
        AssetStore::LoadedFile& next = *unused.back();
        unused.pop_back();
        if (!IsUnused(next)) continue;
        const Asset* asset = std::exchange(next.asset, nullptr);
        store.fileOf.erase(asset);
        store.loadCounts.erase(asset);
        if (const auto found = store.held.find(&next); found != store.held.end()) {
            for (AssetStore::LoadedFile* dependency : found->second) {
                dependency->holders.erase(&next);
                unused.push_back(dependency);
            }
            store.held.erase(found);
        }
        std::erase_if(store.owned, [&](const std::unique_ptr<Asset>& owned) { return owned.get() == asset; });
    }
}

/// Holds the load behind an instance that InstantiateAsync made.
class TrackedInstance final : public Component {
public:
    ~TrackedInstance() override {
        if (original) Assets::Release(*original);
    }

    Ref<GameObject> original;

    ENGINE_COMPONENT(TrackedInstance, (Component), ())
};
ENGINE_REGISTER(TrackedInstance)

} // namespace

std::string Asset::Name() const {
    const std::string file = _path.substr(_path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

Asset& Assets::LoadFile(const std::string& path, TypeId type, std::unique_ptr<Asset> (*load)(const std::string&)) {
    AssetStore::LoadedFile& file = Store().files[{path, type}];
    if (!file.asset) {
        const AssetStore::Loading loading(&file);
        const auto read = [&] { file.asset = &Store().Own(load(path), path); };
        // A name that is no file, such as a sprite's, leaves the faults of the files that it stands for to them, and
        // a missing one to the field that gave the name.
        Reporting([&] { Content::Exists(path) ? FieldReader(path).Run(read) : read(); });
        Store().fileOf[file.asset] = &file;
        ++Store().readFileCount;
    }
    Hold(file);
    return *file.asset;
}

Asset& Assets::LoadConfig(const std::string& name, const std::type_info* fallbackType) {
    const std::string path = ConfigFile(name);
    Asset*& slot = Store().configs[path];
    if (slot) return *slot;
    Reporting([&] {
        const Json& json = Content::ReadJson(path);
        FieldReader reader(path);
        reader.Run([&] { ReadConfig(json, fallbackType, reader, slot); });
    });
    return *slot;
}

Asset& Assets::ReadInlineConfig(const Json& json, const std::type_info& fallbackType, FieldReader& reader) {
    Asset*& slot = Store().inlineConfigs[reader.Location() + json.Dump()];
    return slot ? *slot : ReadConfig(json, &fallbackType, reader, slot);
}

GameObject& Assets::LoadTemplate(const std::string& name, bool staysLoaded) {
    AssetStore::LoadedTemplate& loaded = Store().templates[name];
    loaded.staysLoaded |= staysLoaded;
    if (loaded.root && !loaded.root->IsDestroyed()) return *loaded.root;
    const AssetStore::Loading loading(loaded.staysLoaded ? nullptr : &loaded);
    GameObject* root = nullptr;
    Reporting([&] { root = &BuildTree(TemplateFile(name), Scenes::Templates(), &loaded.root); });
    return *root;
}

void Assets::ThrowWrongType(std::string_view name, std::string_view expected) {
    throw std::runtime_error(fmt::format("\"{}\" is no {}", name, expected));
}

Asset& Assets::Adopt(std::unique_ptr<Asset> asset, std::string path) {
    return Store().Own(std::move(asset), std::move(path));
}

std::unique_ptr<Asset> Assets::Copy(const Asset& original) {
    const TypeInfo& type = TypeRegistry::Get(typeid(original));
    std::unique_ptr<Asset> copy(static_cast<Asset*>(type.create()));
    type.copy(original, *copy, CopyMap());
    AssetStore::Name(*copy, original.Path());
    copy->OnLoaded();
    return copy;
}

std::vector<std::string> Assets::TemplatesIn(std::string_view folder) {
    constexpr std::string_view PREFIX = "templates/";
    constexpr std::string_view ENDING = ".json";
    std::vector<std::string> names;
    Reporting([&] {
        for (const std::string& path : Content::List(fmt::format("{}{}", PREFIX, folder))) {
            if (!path.ends_with(ENDING) || Content::ReadJson(path).Find("abstract")) continue;
            names.push_back(path.substr(PREFIX.size(), path.size() - PREFIX.size() - ENDING.size()));
        }
    });
    return names;
}

void Assets::Enqueue(std::function<void()> load) {
    Store().pendingLoads.push_back(std::move(load));
    ++Store().enqueuedCount;
}

int64_t Assets::EnqueuedCount() { return Store().enqueuedCount; }
int64_t Assets::ReadFileCount() { return Store().readFileCount; }

Event<const std::string&>& Assets::LoadFailed() { return Store().loadFailed; }

void Assets::Reporting(const std::function<void()>& load, std::string_view context) {
    const int64_t reportedBefore = Store().reportedCount;
    try {
        load();
    } catch (const std::exception& exception) {
        if (Store().reportedCount == reportedBefore) {
            Report(context.empty() ? exception.what() : fmt::format("{}: {}", context, exception.what()));
        }
        throw;
    }
}

void Assets::Report(const std::string& fault) {
    if (Content::IsChecking()) return;
    ++Store().reportedCount;
    Guarded([&] { LoadFailed()(fault); });
}

void Assets::Retain(const Object& loaded) {
    AssetStore& store = Store();
    ++store.loadCounts[CountedObject(loaded)];
    const auto file = store.fileOf.find(dynamic_cast<const Asset*>(&loaded));
    if (store.isRunningCountedLoads && file != store.fileOf.end()) store.countedByCountedLoad.push_back(file->second);
}

void Assets::Release(const Object& loaded) {
    const auto found = Store().loadCounts.find(CountedObject(loaded));
    if (found == Store().loadCounts.end() || --found->second > 0) return;
    Store().loadCounts.erase(found);
    Store().mayHaveUnused = true;
    if (const auto file = Store().fileOf.find(dynamic_cast<const Asset*>(&loaded)); file != Store().fileOf.end()) {
        Store().mayBeUnused.push_back(file->second);
    }
}

int Assets::LoadCount(const Object& loaded) {
    const auto found = Store().loadCounts.find(CountedObject(loaded));
    return found == Store().loadCounts.end() ? 0 : found->second;
}

void Assets::CompleteLoads() {
    AssetStore& store = Store();
    for (const auto& load : std::exchange(store.pendingLoads, {})) {
        store.isRunningCountedLoads = true;
        Guarded(load);
        store.isRunningCountedLoads = false;
        // A file that a completion asked for without counting it stays, as any other plain load does.
        for (AssetStore::LoadedFile* file : std::exchange(store.askedByCountedLoad, {})) {
            if (std::ranges::find(store.countedByCountedLoad, file) == store.countedByCountedLoad.end()) {
                file->staysLoaded = true;
            } else {
                store.mayBeUnused.push_back(file);
            }
        }
        store.countedByCountedLoad.clear();
    }
}

void Assets::UnloadUnused() {
    AssetStore& store = Store();
    // Templates let go of their files a frame before these are looked at, so the objects using them are freed by now.
    for (AssetStore::LoadedFile* file : std::exchange(store.mayBeUnused, {})) Free(*file);
    if (!std::exchange(store.mayHaveUnused, false)) return;
    for (auto& [name, loaded] : store.templates) {
        if (loaded.root && !loaded.staysLoaded && LoadCount(*loaded.root) == 0) {
            loaded.root->Destroy();
            LetGo(&loaded);
        }
    }
}

void Assets::InstantiateAsync(AssetRef<GameObject> reference, Transform* parent, Callback<Ref<GameObject>> onMade) {
    const auto instantiate = [hasParent = parent != nullptr, parent = Ref<Transform>(parent),
                              onMade = std::move(onMade)](Ref<GameObject> original) {
        if (!original) return onMade(nullptr);
        if (onMade.IsOrphaned() || (hasParent && !parent)) {
            Release(*original);
            return onMade(nullptr);
        }
        GameObject& instance = Instantiate(*original, parent);
        instance.AddComponent<TrackedInstance>().original = original;
        onMade(instance);
    };
    LoadAsync(std::move(reference), Callback<Ref<GameObject>>::Unowned(instantiate));
}

bool Assets::ReleaseInstance(GameObject& instance) {
    const bool isTracked = instance.GetComponent<TrackedInstance>();
    if (isTracked) instance.Destroy();
    return isTracked;
}

} // namespace engine
