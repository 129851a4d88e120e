#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

/// Values that the preference store cannot hold as they are, kept in its int and text slots. An array is a block of
/// little-endian bytes after one byte of ArrayType, stored as Base64. A setter answers whether the store took the
/// value; a stored form that does not fit is a logged error and reads as empty.
namespace Ovyn::TolvexCarTypedPrefs {

enum class ArrayType : std::uint8_t { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

bool SetBool(const std::string& name, bool value);
bool GetBool(const std::string& name, bool defaultValue = false);

void SetLong(const std::string& key, std::int64_t value);
std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
void SplitLong(std::int64_t input, int& lowBits, int& highBits);

// Single values are stored as Float arrays. `defaultValue` stands for a missing key.
bool SetVector2(const std::string& key, const Vec2& value);
bool SetVector3(const std::string& key, const Vec3& value);
bool SetQuaternion(const std::string& key, const Quat& value);
bool SetColor(const std::string& key, const Color& value);
Vec2 GetVector2(const std::string& key, const Vec2& defaultValue = {});
Vec3 GetVector3(const std::string& key, const Vec3& defaultValue = {});
Quat GetQuaternion(const std::string& key, const Quat& defaultValue = {1, 0, 0, 0});
Color GetColor(const std::string& key, const Color& defaultValue = kClear);

bool SetIntArray(const std::string& key, const std::vector<int>& array);
bool SetFloatArray(const std::string& key, const std::vector<float>& array);
bool SetVector2Array(const std::string& key, const std::vector<Vec2>& array);
bool SetVector3Array(const std::string& key, const std::vector<Vec3>& array);
bool SetQuaternionArray(const std::string& key, const std::vector<Quat>& array);
bool SetColorArray(const std::string& key, const std::vector<Color>& array);
bool SetBoolArray(const std::string& key, const std::vector<bool>& boolArray);
/// Refuses an entry that is none, or longer than 255 UTF-16 units.
bool SetStringArray(const std::string& key, const std::vector<std::optional<std::string>>& stringArray);

// A missing key gives `defaultSize` copies of `defaultValue`.
std::vector<int> GetIntArray(const std::string& key, int defaultValue = 0, int defaultSize = 0);
std::vector<float> GetFloatArray(const std::string& key, float defaultValue = 0, int defaultSize = 0);
std::vector<Vec2> GetVector2Array(const std::string& key, const Vec2& defaultValue = {}, int defaultSize = 0);
std::vector<Vec3> GetVector3Array(const std::string& key, const Vec3& defaultValue = {}, int defaultSize = 0);
std::vector<Quat> GetQuaternionArray(const std::string& key, const Quat& defaultValue = {}, int defaultSize = 0);
std::vector<Color> GetColorArray(const std::string& key, const Color& defaultValue = {}, int defaultSize = 0);
std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue = false, int defaultSize = 0);
std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue = {},
                                        int defaultSize = 0);

/// Logs the kind of array stored under the key.
void ShowArrayType(const std::string& key);

}  // namespace Ovyn::TolvexCarTypedPrefs
