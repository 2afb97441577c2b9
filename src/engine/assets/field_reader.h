#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;

/// Knows where in which file a value is being read, and which object it belongs to.
class FieldReader {
public:
    /// For stored records: unknown members are skipped and enumerations may be numbers.
    static FieldReader Tolerant();

    explicit FieldReader(std::string file, GameObject* object = nullptr, std::string path = {});

    const std::string& File() const { return _file; }
    /// Inside the file.
    const std::string& Path() const { return _path; }
    std::string Location() const;
    /// While checking, notes a name that is resolved or a number that is bounded here, for tests of the check.
    void Note(std::string_view kind, const Json& value, Json refused = {}) const {
        if (Content::IsChecking() && !_isTolerant) Content::NoteChecked(kind, _file, _path, value, std::move(refused));
    }
    bool IsTolerant() const { return _isTolerant; }

    /// Turns whatever the function throws into a ContentError that says where.
    template <class Function>
    void Run(Function&& function) {
        try {
            function();
        } catch (const ContentError&) {
            throw;
        } catch (const MissingFile& missing) {
            if (missing.Path() == _file) throw;
            throw ContentError(Location() + ": " + missing.what());
        } catch (const std::exception& exception) {
            throw ContentError(Location() + ": " + exception.what());
        }
    }

    // An exception leaves the path at the fault.
    void Enter(std::string_view member);
    void Enter(size_t index);
    void Leave();

    /// "." is the object itself and ".." its parent. A name is looked for on and below the object, then on and below
    /// each ancestor in turn; the nearest that `fits` is taken. "Arm/Hand" is the Hand below an Arm.
    GameObject& FindObject(const std::string& path, bool (*fits)(GameObject&), std::string_view kind) const;

private:
    std::string _file;
    GameObject* _object;
    std::string _path;
    std::vector<size_t> _pathLengths;
    bool _isTolerant = false;
};

void ReadValue(const Json& json, bool& value, FieldReader& reader);
void ReadValue(const Json& json, int& value, FieldReader& reader);
void ReadValue(const Json& json, float& value, FieldReader& reader);
void ReadValue(const Json& json, double& value, FieldReader& reader);
void ReadValue(const Json& json, std::string& value, FieldReader& reader);
void ReadValue(const Json& json, Json& value, FieldReader& reader);
/// Vectors are lists of numbers; a single number fills every axis.
void ReadValue(const Json& json, Vector2& value, FieldReader& reader);
void ReadValue(const Json& json, Vector3& value, FieldReader& reader);
void ReadValue(const Json& json, Vector4& value, FieldReader& reader);
void ReadValue(const Json& json, Vector2Int& value, FieldReader& reader);
/// "#RRGGBB", "#RRGGBBAA", or three or four numbers.
void ReadValue(const Json& json, Color& value, FieldReader& reader);
void ReadValue(const Json& json, Rect& value, FieldReader& reader);

} // namespace engine
