#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "prelude.h"

/// Typed values over the preferences store, in formats that are already on players' devices. Nothing here flushes, and
/// damaged data is logged and read as empty.

namespace foundation::PrefsExtensions {

using Key = std::string_view;

bool SetBool(Key name, bool value);
bool GetBool(Key name, bool defaultValue = false);

/// The two ints that a 64-bit value is stored as.
struct LongHalves {
    int lowBits;
    int highBits;
};
LongHalves SplitLong(int64_t input);
void SetLong(Key key, int64_t value);
int64_t GetLong(Key key, int64_t defaultValue = 0);

void SetDateTime(Key key, DateTime value);
/// The default is for an absent key; a damaged value gives the zero date.
DateTime GetDateTime(Key key, DateTime defaultValue = {});

bool SetVector2(Key key, Vector2 value);
bool SetVector3(Key key, Vector3 value);
bool SetQuaternion(Key key, Quaternion value);
bool SetColor(Key key, Color value);
Vector2 GetVector2(Key key, Vector2 defaultValue = Vector2(0));
Vector3 GetVector3(Key key, Vector3 defaultValue = Math::Zero);
Quaternion GetQuaternion(Key key, Quaternion defaultValue = Math::Identity);
Color GetColor(Key key, Color defaultValue = Color::Clear);

bool SetIntArray(Key key, const std::vector<int>& array);
bool SetFloatArray(Key key, const std::vector<float>& array);
bool SetVector2Array(Key key, const std::vector<Vector2>& array);
bool SetVector3Array(Key key, const std::vector<Vector3>& array);
bool SetQuaternionArray(Key key, const std::vector<Quaternion>& array);
bool SetColorArray(Key key, const std::vector<Color>& array);
bool SetBoolArray(Key key, const std::vector<bool>& array);
/// Refuses a string of more than 255 UTF-16 code units.
bool SetStringArray(Key key, const std::vector<std::string>& array);

// An absent key gives `defaultSize` copies of `defaultValue`.
std::vector<int> GetIntArray(Key key, int defaultValue = 0, int defaultSize = 0);
std::vector<float> GetFloatArray(Key key, float defaultValue = 0, int defaultSize = 0);
std::vector<Vector2> GetVector2Array(Key key, Vector2 defaultValue = {}, int defaultSize = 0);
std::vector<Vector3> GetVector3Array(Key key, Vector3 defaultValue = {}, int defaultSize = 0);
std::vector<Quaternion> GetQuaternionArray(Key key, Quaternion defaultValue = {}, int defaultSize = 0);
std::vector<Color> GetColorArray(Key key, Color defaultValue = {}, int defaultSize = 0);
std::vector<bool> GetBoolArray(Key key, bool defaultValue = false, int defaultSize = 0);
std::vector<std::string> GetStringArray(Key key, const std::string& defaultValue, int defaultSize);
std::vector<std::string> GetStringArray(Key key, const std::vector<std::string>& defaultValue = {});

/// Logs which kind of array the key holds.
void ShowArrayType(Key key);

} // namespace foundation::PrefsExtensions
