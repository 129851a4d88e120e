#include <benchmark/benchmark.h>
#include <sys/mount.h>

#include "engine/core/TemporaryFolder.h"
#include "engine/platform/Preferences.h"
#include "game/app/Application.h"
#include "game/profile/DataManager.h"

namespace Ovyn {
namespace {

constexpr const char* kDiskSize = "size=4m";  // as on a phone that is nearly full

/// The bytes of the store and of its log and journals.
std::uintmax_t StoreBytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("preferences")) bytes += entry.file_size();
    }
    return bytes;
}

/// Every change of the profile saves it whole: here a gold reward, again and again, on a data folder of 4 MiB of its
/// own. Counts the saves that failed, and whether the next start finds the last; "beyond_data_kib" is the most that
/// the store held beyond the database file's size at the start of the run, which is its data and its empty pages.
void SaveOnASmallDisk(benchmark::State& state) {
    const TemporaryFolder folder;
    const std::filesystem::path disk = folder.Path() / "disk";
    std::filesystem::create_directories(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, kDiskSize) != 0) {
        state.SkipWithError("a file system of 4 MiB cannot be mounted here: the benchmark needs root");
        return;
    }
    const LaunchOptions options{.Output = Display::None, .DataFolder = disk / "data", .Seed = 1};
    int failures = 0, expectedGold = 0;
    std::uintmax_t dataBytes = 0, mostBeyond = 0;
    {
        const Application game(options);
        DataManager::LoadData();
        DataManager::SaveData();
        dataBytes = std::filesystem::file_size(disk / "data" / "preferences.db");
        for (auto _ : state) {
            failures += DataManager::UpdateGold(1) ? 0 : 1;
            mostBeyond =
                std::max(mostBeyond, StoreBytes(disk / "data") - std::min(dataBytes, StoreBytes(disk / "data")));
        }
        expectedGold = DataManager::Data().Currency.Gold;
    }
    {
        const Application nextStart(options);
        DataManager::LoadData();
        state.counters["found_on_next_start"] = DataManager::Data().Currency.Gold == expectedGold ? 1 : 0;
    }
    state.counters["failed_saves"] = failures;
    state.counters["store_start_kib"] = static_cast<double>(dataBytes) / 1024;
    state.counters["beyond_data_kib"] = static_cast<double>(mostBeyond) / 1024;
    ::umount2(disk.c_str(), MNT_DETACH);
}
BENCHMARK(SaveOnASmallDisk)->Iterations(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ovyn
