/*
 * Builds a tree of objects from a template or scene file, in two passes. The TreeBuild constructor
 * makes the objects and components, merging what the file and its bases say, and collects the
 * components' fields without reading them. ReadNext then reads one component at a time, so the
 * work can be spread out, and by then the objects that fields refer to exist. Finish reads the
 * rest, validates while content is checked, and gives up the root; a build that is not finished
 * destroys its tree. Faults become ContentErrors that name the file and the object's path.
 */
#include "engine/assets/tree_builder.h"

#include <cctype>

#include "engine/render/model.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/rect_transform.h"

#include <ranges>
#include <set>

namespace engine {
namespace {

// Shared by bases, children and patches, whose depth adds up along one chain. A template that
// contains or extends itself ends in an error at depth 64 instead of recursing without end.
constexpr int DEEPEST_NESTING = 64;

/// An object of the world scaled to nothing is not drawn, and its colliders and root motion shrink to nothing with
/// it, so that a zombie so scaled neither walks nor attacks; mirrored, its faces and colliders turn inside out. The
/// interface may start at 0 and grow, and may mirror a picture.
constexpr float LEAST_WORLD_SCALE = 0;

/// For faults: the object's path, where an object follows siblings of its name with its place among them, counted from
/// 0: "segment/checkpoint[2]" is the third checkpoint.
std::string PathOf(const GameObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    if (!parent) return object.Name();
    const auto& siblings = parent->Children();
    const auto before = std::ranges::find(siblings, &object.GetTransform());
    const auto place = std::count_if(siblings.begin(), before, [&](const Transform* sibling) {
        return sibling->GetObject().Name() == object.Name();
    });
    const std::string name = place > 0 ? fmt::format("{}[{}]", object.Name(), place) : object.Name();
    return PathOf(parent->GetObject()) + "/" + name;
}

/// One description of a node; a node is the sum of those it extends and its own.
struct Description {
    const Json* node;
    std::string file;
};

/// A scale that a description gave, held to its bound once the object is known to be of the world.
struct GivenScale {
    // A Ref, since a later patch may remove the object before its scale is checked.
    Ref<GameObject> object;
    std::string file;
    std::string path;
    Json value;
};

/// All that the descriptions say of one component.
struct PendingFields {
    // A bare pointer, so an entry must be dropped before its component's object is destroyed;
    // ApplyPatch does so.
    Component* component;
    std::string key;
    Json fields;
    std::string files;
};

class TreeBuilder {
public:
    /// Everything but the components' fields, which may refer to objects that are yet to come.
    void Apply(const Json& node, const std::string& file, GameObject& object, int depth = 0) {
        std::vector<Description> descriptions;
        Gather(node, file, descriptions, depth);
        // The model's nodes have to exist before any key is applied, since "patch" looks nodes up
        // by path.
        ApplyModel(descriptions, object);
        // Bases come before their heirs, so for a simple key such as "position" the last
        // description wins, while "children" of all of them add up.
        for (const Description& description : descriptions) {
            for (const Json::Member& member : description.node->AsObject()) {
                At(description.file, object, member.key, [&] { ApplyKey(member, description.file, object, depth); });
            }
        }
    }

    size_t PendingCount() const { return _pending.size(); }

    void ReadFields(size_t index) {
        RunOn(_pending[index], [](PendingFields& pending, FieldReader& reader) {
            // The fields arrive already merged, so each component is read once, however many
            // descriptions spoke of it.
            pending.component->Type().read(*pending.component, pending.fields, reader);
        });
    }

    /// Once every component's fields are read.
    void Validate() {
        if (!Content::IsChecking()) return;
        // The last scale given to an object is the one it has.
        std::set<const GameObject*> scaled;
        for (const GivenScale& given : _scales | std::views::reverse) {
            // Going backwards, the first entry met for an object is its last scale. Earlier ones
            // fail the insert and are skipped, so a base's scale of 0 that an heir corrects is no
            // fault.
            if (!given.object || !scaled.insert(given.object).second) continue;
            // A RectTransform marks an object of the interface, which may have any scale. This is
            // known only now, since the component may be named after the scale or by a later
            // description.
            if (given.object->GetComponent<RectTransform>()) continue;
            Content::NoteChecked("scale", given.file, given.path, given.value, Json(LEAST_WORLD_SCALE));
            const Vector3 scale = given.object->GetTransform().LocalScale();
            // The smallest axis decides: [1, 0, 1] has a least of 0 and is refused, as is a
            // mirroring [-1, 1, 1].
            if (std::min({scale.x, scale.y, scale.z}) <= LEAST_WORLD_SCALE) {
                throw ContentError(
                    fmt::format("{}: {}: is {}, and must be above {} on every axis: an object of the world scaled to "
                                "nothing is not drawn and neither walks nor hits",
                                given.file, given.path, given.value.Dump(), LEAST_WORLD_SCALE));
            }
        }
        // A separate pass after all reading, so a component's rules can look at other components
        // whose fields are already set.
        for (PendingFields& pending : _pending)
            RunOn(pending, [](PendingFields& each, FieldReader&) { each.component->Validate(); });
    }

private:
    /// For tests of the check: a name that a key of the object gives.
    static void Note(std::string_view kind, const std::string& file, const GameObject& object, std::string_view key,
                     const Json& value) {
        if (Content::IsChecking()) Content::NoteChecked(kind, file, fmt::format("{}: {}", PathOf(object), key), value);
    }

    template <class Function>
    static void At(const std::string& file, const GameObject& object, std::string_view key, Function function) {
        try {
            function();
        } catch (const ContentError&) {
            // The innermost call has already named the place, so the calls around it, for its
            // parents, pass the fault on unchanged.
            throw;
        } catch (const std::exception& exception) {
            throw ContentError(fmt::format("{}: {}: {}: {}", file, PathOf(object), key, exception.what()));
        }
    }

    template <class Function>
    static void RunOn(PendingFields& pending, Function function) {
        GameObject& object = pending.component->GetObject();
        // The reader gets the component's object, from which FindObject starts its search. The
        // path is worked out now, after every "name" key has been applied.
        FieldReader reader(pending.files, &object, PathOf(object) + ": " + pending.key);
        reader.Run([&] { function(pending, reader); });
    }

    static void Gather(const Json& node, const std::string& file, std::vector<Description>& descriptions, int depth) {
        Require(depth < DEEPEST_NESTING, "templates contain or extend each other");
        for (const char* key : {"extends", "template"}) {
            const Json* bases = node.Find(key);
            if (!bases) continue;
            // One base may stand alone without a list; it is wrapped so that both forms take the
            // same loop.
            for (const Json& base : bases->IsArray() ? bases->AsArray() : Json::Array{*bases}) {
                if (Content::IsChecking()) Content::NoteChecked("template", file, "", base);
                const std::string baseFile = TemplateFile(base.AsString());
                Gather(Content::ReadJson(baseFile), baseFile, descriptions, depth + 1);
            }
        }
        // Added after its bases, so if A extends [B, C], and those extend nothing, the order is B,
        // C, A, and later descriptions override earlier ones.
        descriptions.push_back({&node, file});
    }

    /// Only the last model counts, and it comes first so that a base can patch the nodes of its heir's model.
    static void ApplyModel(const std::vector<Description>& descriptions, GameObject& object) {
        for (auto description = descriptions.rbegin(); description != descriptions.rend(); ++description) {
            const Json* model = description->node->Find("model");
            if (!model) continue;
            Note("model", description->file, object, "model", *model);
            // Returning at the first hit from the back leaves the models of the bases unloaded.
            return At(description->file, object, "model",
                      [&] { Assets::Load<Model>(model->AsString()).AddNodesTo(object); });
        }
    }

    void ApplyKey(const Json::Member& member, const std::string& file, GameObject& object, int depth) {
        const auto& [key, value] = member;
        Transform& transform = object.GetTransform();
        // A key that starts with a capital or holds "::" names a class; the object's own keys are
        // lower case. The cast is needed because isupper is undefined for negative values.
        if (key.find("::") != key.npos || std::isupper(static_cast<unsigned char>(key[0]))) {
            // "Class#2" names its class before the mark.
            if (key.find('#') == key.npos) Note("component", file, object, key, key);
            ApplyComponent(key, value, file, object);
        } else if (key == "name") {
            object.SetName(value.AsString());
        } else if (key == "layer") {
            Note("layer", file, object, key, value);
            object.SetLayer(Layers::Index(value.AsString()));
        } else if (key == "layerWithChildren") {
            Note("layer", file, object, key, value);
            object.SetLayerWithChildren(Layers::Index(value.AsString()));
        } else if (key == "active") {
            object.SetActive(value.AsBool());
        } else if (key == "position") {
            transform.SetLocalPosition(ReadVector(value));
        } else if (key == "rotation") {
            transform.SetLocalEulerAngles(ReadVector(value));
        } else if (key == "scale") {
            transform.SetLocalScale(ReadVector(value));
            // Only noted here, as it is not yet known whether the object belongs to the interface.
            // Validate decides.
            if (Content::IsChecking()) _scales.push_back({object, file, PathOf(object) + ": scale", value});
        } else if (key == "children") {
            const Json::Array& children = value.AsArray();
            for (size_t index = 0; index < children.size(); ++index) {
                At(file, object, fmt::format("children[{}]", index),
                   [&] { AddChild(children[index], file, object, depth); });
            }
        } else if (key == "patch") {
            for (const Json::Member& patch : value.AsObject()) ApplyPatch(patch, file, object, depth);
        } else {
            // These keys need no work at this point: Gather has followed the bases and ApplyModel
            // has added the model. "abstract" is accepted and changes nothing here. Anything else
            // is taken for a misspelling.
            Require(key == "extends" || key == "template" || key == "model" || key == "abstract", "unknown key");
        }
    }

    static Vector3 ReadVector(const Json& json) {
        // The reader needs no file, since the error thrown gets its place from the At around
        // ApplyKey.
        FieldReader reader("");
        Vector3 vector;
        ReadValue(json, vector, reader);
        return vector;
    }

    void AddChild(const Json& node, const std::string& file, GameObject& parent, int depth) {
        const Json* original = node.Find("template");
        const std::string path = original && original->IsString() ? original->AsString() : "Object";
        // The child is named after the last part of its template: "props/Barrel" gives "Barrel".
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept. A
        // "name" key may replace it in Apply.
        GameObject& child = GameObject::Create(path.substr(path.rfind('/') + 1), parent.GetTransform());
        Apply(node, file, child, depth + 1);
    }

    /// A path that ends in "?" may be missing; a null patch removes the node.
    void ApplyPatch(const Json::Member& patch, const std::string& file, GameObject& object, int depth) {
        std::string_view path = patch.key;
        const bool isOptional = path.ends_with('?');
        if (isOptional) path.remove_suffix(1);
        // "Arm/Hand?" looks for "Arm/Hand". The path starts at the object being patched, and "."
        // is that object itself.
        Transform* target = path == "." ? &object.GetTransform() : object.GetTransform().Find(path).Get();
        if (!target) return Require(isOptional, fmt::format("there is no object \"{}\"", path));
        if (!patch.value.IsNull()) return Apply(patch.value, file, target->GetObject(), depth + 1);

        Require(path != ".", "a node cannot remove itself");
        // The fields waiting for components on this branch go first, as they would otherwise be
        // read into destroyed components.
        std::erase_if(_pending,
                      [&](const PendingFields& each) { return each.component->GetTransform().IsChildOf(*target); });
        target->GetObject().Destroy();
        // Taken out of the tree at once, so that later patches and path look-ups no longer meet
        // it.
        target->SetParent(nullptr);
    }

    void ApplyComponent(const std::string& key, const Json& fields, const std::string& file, GameObject& object) {
        // Matched by the whole key, so "Class" and "Class#2" on one object keep separate fields.
        const auto earlier = std::find_if(_pending.rbegin(), _pending.rend(), [&](const PendingFields& each) {
            return &each.component->GetObject() == &object && each.key == key;
        });
        if (fields.IsNull()) {
            // Only a component that a description named can be removed; one that came with the
            // model alone has no entry here.
            Require(earlier != _pending.rend(), "there is no such component to remove");
            earlier->component->DestroyComponent();
            // A reverse iterator's base() is one element further on, so next() is needed to erase
            // the very entry that was found.
            _pending.erase(std::next(earlier).base());
        } else if (earlier != _pending.rend()) {
            // The later description is laid over the earlier one before anything is read, so the
            // component keeps its place in the reading order.
            earlier->fields.Merge(fields);
            // The file on top comes first, as in "derived.json over base.json". A file that
            // already leads is not put there again.
            if (!earlier->files.starts_with(file)) earlier->files = file + " over " + earlier->files;
        } else {
            _pending.push_back({&FindOrAddComponent(key, object), key, fields, file});
        }
    }

    /// A model's nodes come with components that the file may go on to describe.
    static Component& FindOrAddComponent(std::string_view key, GameObject& object) {
        const size_t hash = key.find('#');
        const TypeInfo& type = TypeRegistry::Get(key.substr(0, hash));
        for (const auto& component : object.Components()) {
            // A key without a mark takes over a live component of exactly this class, while
            // "Class#2" always makes a new one. Destroyed ones are passed over, so a class can be
            // removed and then given again.
            if (hash == key.npos && &component->Type() == &type && !component->IsDestroyed()) return *component;
        }
        // The companion is there before the component itself. Its name has no mark, so one that
        // the object already has is reused rather than doubled.
        if (type.companion) FindOrAddComponent(TypeRegistry::Get(*type.companion).name, object);
        return object.AddHeldComponent(type);
    }

    std::vector<PendingFields> _pending;
    std::vector<GivenScale> _scales;
};

} // namespace

std::string TemplateFile(std::string_view name) { return fmt::format("templates/{}.json", name); }

struct TreeBuild::State {
    TreeBuilder builder;
    size_t read = 0;
};

TreeBuild::TreeBuild(const std::string& file, Scene& scene, Ref<GameObject>* early)
    : _state(std::make_unique<State>()) {
    const Json& node = Content::ReadJson(file);
    const std::string leaf = file.substr(file.rfind('/') + 1);
    // The root is named after the file: "templates/props/Barrel.json" gives "Barrel".
    GameObject& root = GameObject::Create(leaf.substr(0, leaf.rfind('.')), scene.AsPlacement());
    _root = root;
    try {
        FieldReader(file).Run([&] { _state->builder.Apply(node, file, root); });
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the half-built tree is
        // destroyed here.
        root.Destroy();
        throw;
    }
    // Lets the caller reach the root while the fields are still unread, and so before Finish
    // returns it.
    if (early) *early = root;
}

TreeBuild::~TreeBuild() {
    // This also covers a Finish that throws, as the flag is set only after validation.
    if (_root && !_isFinished) _root->Destroy();
}

bool TreeBuild::IsRead() const { return _state->read == _state->builder.PendingCount(); }

float TreeBuild::Progress() const {
    const size_t count = _state->builder.PendingCount();
    // With 3 of 12 components read this is 0.25. A tree without described components counts as
    // done, which also avoids dividing by zero.
    return count == 0 ? 1 : static_cast<float>(_state->read) / static_cast<float>(count);
}

void TreeBuild::ReadNext() {
    if (IsRead()) return;
    _state->builder.ReadFields(_state->read++);
}

GameObject& TreeBuild::Finish() {
    while (!IsRead()) ReadNext();
    _state->builder.Validate();
    _isFinished = true;
    return *_root;
}

GameObject& BuildTree(const std::string& file, Scene& scene, Ref<GameObject>* early) {
    // The temporary is destroyed on return, but Finish has set the flag by then, so the tree
    // stays.
    return TreeBuild(file, scene, early).Finish();
}

} // namespace engine
