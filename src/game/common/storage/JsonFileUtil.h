#pragma once

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "engine/platform/Files.h"
#include "engine/scene/Task.h"

namespace Ovyn {

template <class T>
struct LoadingTaskResult {
    bool Succeeded = false;
    T Data{};
};

/// Stores a record that is too large for a preference in a file of its own, enciphered if asked.
class JsonFileUtil {
public:
    /// Creates missing folders and replaces the file. Throws when it cannot.
    template <class T>
    static void WriteJsonFile(const T& obj, const std::filesystem::path& path, bool encrypt) {
        Files::WriteText(path, Encode(ToJson(obj), encrypt));
    }

    template <class T>
    static Task<> WriteJsonFileAsync(const T& obj, const std::filesystem::path& path, bool encrypt) {
        return WriteInBackground(path, ToJson(obj), encrypt);
    }

    /// False, with a default record, when there is no such file. Throws for one that cannot be read.
    template <class T>
    static bool LoadJsonFile(const std::filesystem::path& path, bool encrypted, T& loadedObject) {
        const bool exists = Files::Exists(path);
        loadedObject = exists ? FromJson<T>(Decode(Files::ReadText(path), encrypted)) : T{};
        return exists;
    }

    /// Never throws: a file that cannot be read is logged and counts as not loaded.
    template <class T>
    static Task<LoadingTaskResult<T>> LoadJsonFileAsync(std::filesystem::path path, bool encrypted) {
        if (!Files::Exists(path)) co_return {};
        try {
            co_return {true, FromJson<T>(Decode(co_await ReadInBackground(path), encrypted))};
        } catch (const std::exception& error) {
            Log::Error("[Ovyn] Failed to read json file, Exception: {}", error.what());
        }
        co_return {};
    }

private:
    static std::string Encode(const Json& record, bool encrypt);
    static Json Decode(const std::string& text, bool encrypted);
    static Task<> WriteInBackground(std::filesystem::path path, Json record, bool encrypt);
    static Task<std::string> ReadInBackground(std::filesystem::path path);
};

}  // namespace Ovyn
