/*
 * Checks that stored preferences survive reopening, a killed process, a full disk and damaged
 * files. The store is reached through static calls, so one file is open at a time and a second
 * Open stands for the next run of the game. The crash tests fork a child that saves without end
 * and reports each letter over a pipe before saving it; the parent kills it, opens the same file
 * and compares the content with the letters it heard. The remaining tests limit the disk or
 * rewrite the file's bytes and look at what Open and the setters then do.
 */
#include "engine/platform/Preferences.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Descriptor.h"
#include "engine/platform/Files.h"
#include "support/FullDisk.h"
#include "support/SceneTest.h"

namespace Ovyn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public testing::Test {
protected:
    // This body runs before the members are destroyed, so the store is closed while its folder
    // still exists.
    ~PreferencesTest() override { Preferences::Close(); }

    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "preferences.db";
};

constexpr std::size_t kProfileSize = 50'000;  // many database pages

/// Stores profiles of one repeated letter for ever, and tells each letter before it is written.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, const Descriptor& report) {
    Preferences::Open(file);
    for (int round = 0;; ++round) {
        // Neighbouring rounds differ even where the alphabet wraps from 'z' to 'a', so the old
        // value can be told from the new.
        const char letter = static_cast<char>('a' + round % 26);
        // Reporting first means that no save can begin unheard. _exit ends the child without
        // running the exit handlers it inherited from the test program.
        if (::write(report.Get(), &letter, 1) != 1) ::_exit(1);
        Preferences::SetString("profile", std::string(kProfileSize, letter));
    }
}

/// Stores a profile of one repeated letter and the round's number under two more keys for ever, in one write each
/// round, and tells each letter before it is written.
[[noreturn]] void WriteTogetherUntilKilled(const std::filesystem::path& file, const Descriptor& report) {
    Preferences::Open(file);
    for (int round = 0;; ++round) {
        const char letter = static_cast<char>('a' + round % 26);
        if (::write(report.Get(), &letter, 1) != 1) ::_exit(1);
        // Both numbers equal the round and the letter follows from it, so a mixture of two rounds
        // can be recognised afterwards.
        Preferences::SetAll({{"wins", round}, {"profile", std::string(kProfileSize, letter)}, {"gold", round}});
    }
}

/// The letters that a writer had begun when it was killed, some time into its second write or later.
std::string KillWriter(const std::filesystem::path& file, int afterMicroseconds,
                       void (*writer)(const std::filesystem::path&, const Descriptor&) = WriteUntilKilled) {
    int ends[2];
    if (::pipe(ends) != 0) return "";
    const Descriptor reports(ends[0]);
    const pid_t child = ::fork();
    // The writers never return, so the child cannot run on into the rest of the test. The parent
    // then drops its own copy of the writing end; while that stayed open, the loop below would
    // wait for ever after the child's death.
    if (child == 0) writer(file, Descriptor(ends[1]));
    ::close(ends[1]);

    std::string letters;
    for (char letter = 0; ::read(reports.Get(), &letter, 1) == 1;) {
        letters += letter;
        // A second letter proves that the first save has returned, so a complete older value
        // exists. Exactly two triggers the kill once, and letters sent during the delay are still
        // read from the pipe afterwards.
        if (letters.size() != 2) continue;
        ::usleep(afterMicroseconds);
        ::kill(child, SIGKILL);
    }
    ::waitpid(child, nullptr, 0);
    return letters;
}

TEST_F(PreferencesTest, KeepsEachKindOfValueAcrossRuns) {
    // A quote, a statement, letters outside ASCII and a zero byte in the middle: the text must be
    // stored by length and never be read as a command or cut at the zero.
    const std::string awkward = "'); DROP TABLE preferences; -- سلام" + std::string(1, 0) + "end";
    Preferences::Open(file);
    Preferences::SetInt("r-u_&p&&w", -7);
    Preferences::SetFloat("Master", 2);
    Preferences::SetString(awkward, awkward);
    Preferences::SetString("digits", "12");
    Preferences::SetInt("gone", 1);
    Preferences::Remove("gone");

    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("r-u_&p&&w"), -7);
    EXPECT_EQ(Preferences::GetFloat("Master"), 2);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5) << "a value of another kind reads as the fallback";
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(PreferencesTest, AKilledWriterLeavesTheOldOrTheNewValue) {
    RandomStream moments(1);
    for (int attempt = 0; attempt < 20; ++attempt) {
        // The seed is fixed, so the delays, up to about 3 ms, are the same in each run of the
        // test.
        const std::string letters = KillWriter(file, moments.Range(0, 3000));
        ASSERT_GE(letters.size(), 2);

        Preferences::Open(file);
        const std::string profile = Preferences::GetString("profile");
        // Closed before the next attempt forks, so that the child does not inherit an open store.
        Preferences::Close();
        // The last letter's save may or may not have finished, but the one before it had. After
        // "abc" the profile must be all 'c' or all 'b'.
        EXPECT_TRUE(profile == std::string(kProfileSize, letters.end()[-1]) ||
                    profile == std::string(kProfileSize, letters.end()[-2]));
    }
}

TEST_F(PreferencesTest, AKilledWriterLeavesAllOfAJointWriteOrNone) {
    RandomStream moments(2);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::string letters = KillWriter(file, moments.Range(0, 3000), WriteTogetherUntilKilled);
        ASSERT_GE(letters.size(), 2);

        Preferences::Open(file);
        const int gold = Preferences::GetInt("gold", -1);
        EXPECT_EQ(Preferences::GetInt("wins", -1), gold);
        // The number found decides the letter expected: 27 goes with 'b', as 27 % 26 is 1. The
        // fallback of -1 matches no round, so a missing number fails here.
        EXPECT_EQ(Preferences::GetString("profile"), std::string(kProfileSize, static_cast<char>('a' + gold % 26)));
        Preferences::Close();
    }
}

TEST_F(PreferencesTest, AFullDiskIsLoggedAndKeepsTheOldValue) {
    Preferences::Open(file);
    Preferences::SetString("profile", "old");
    std::vector<std::string> lines;
    const Log::Sink previous = Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    {
        const FullDisk disk(kProfileSize);
        // 200,000 bytes against a limit of 50,000. The limit ends with this block, so the later
        // save can succeed.
        EXPECT_FALSE(Preferences::SetString("profile", std::string(4 * kProfileSize, 'x')));
    }
    // The sink holds a reference to the local list, so the previous one must be back before the
    // test returns.
    Log::SetSink(previous);

    EXPECT_THAT(lines, ElementsAre(HasSubstr("Could not save \"profile\"")));
    EXPECT_EQ(Preferences::GetString("profile"), "old");
    EXPECT_TRUE(Preferences::SetInt("later", 1));
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetString("profile"), "old");
    EXPECT_EQ(Preferences::GetInt("later"), 1);
}

/// The bytes on disk of the store and of every file beside it.
std::uintmax_t Footprint(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    // The journal lies beside the store, so measuring the store alone would miss its growth.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) bytes += entry.file_size();
    return bytes;
}

TEST_F(PreferencesTest, SavingForEverTakesNoMoreRoomThanItsJournal) {
    constexpr std::size_t kSaves = 100;
    Preferences::Open(file);
    std::uintmax_t largest = 0;
    for (std::size_t save = 0; save < kSaves; ++save) {
        ASSERT_TRUE(Preferences::SetString("PDP", std::string(12'000, static_cast<char>('a' + save % 26))));
        // The saves write 1.2 MB in all. Taking the largest footprint also catches growth that a
        // later save undoes.
        largest = std::max(largest, Footprint(folder.Path()));
    }
    EXPECT_LT(largest, 12'000 + Preferences::kJournalLimit);
}

/// The bytes of the largest file in the folder.
std::uintmax_t Largest(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) bytes = std::max(bytes, entry.file_size());
    return bytes;
}

TEST_F(PreferencesTest, AFullDiskStillOpensAndTakesSavesAsLargeAsBefore) {
    Preferences::Open(file);
    Preferences::SetString("PDP", std::string(kProfileSize, 'p'));
    Preferences::SetString("PDP", std::string(kProfileSize, 'q'));
    Preferences::Close();

    // The limit is the largest file that the first session left, so saves of the same size must
    // manage with room already taken.
    const FullDisk disk(Largest(folder.Path()));
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetString("PDP"), std::string(kProfileSize, 'q'));
    for (int save = 0; save < 20; ++save) {
        ASSERT_TRUE(Preferences::SetString("PDP", std::string(kProfileSize, static_cast<char>('a' + save)))) << save;
    }
    EXPECT_FALSE(Preferences::SetString("PDP", std::string(4 * kProfileSize, 'u')));
    Preferences::Open(file);
    // The twentieth save wrote 't', and the oversized 'u' after it must leave no trace.
    EXPECT_EQ(Preferences::GetString("PDP"), std::string(kProfileSize, 'a' + 19));
}

/// Stores that a crash, a full disk or a flipped bit could leave behind.
std::string Damage(std::string_view kind, const std::filesystem::path& file) {
    Preferences::Open(file);
    // Twenty values of 50,000 bytes make about 1 MB, so a cut at half or a scribble at a third
    // lands well inside the data.
    for (int key = 0; key < 20; ++key)
        Preferences::SetString(fmt::format("key {}", key), std::string(kProfileSize, 'd'));
    Preferences::Close();
    std::string bytes = Files::ReadText(file);
    if (kind == "empty") bytes.clear();
    if (kind == "cut") bytes.resize(bytes.size() / 2);
    if (kind == "foreign") bytes.assign(4096, 'x');
    if (kind == "scribbled") bytes.replace(bytes.size() / 3, 4096, 4096, '\x5a');
    // Without the journal, opening has just the damaged bytes to go by. Removing a file that is
    // not there is no error.
    std::filesystem::remove(file.string() + "-wal");
    Files::WriteText(file, bytes);
    return bytes;
}

TEST_F(PreferencesTest, ADamagedStoreIsRefusedAndThenSetAsideWhole) {
    const std::vector<std::string> kinds = {"empty", "cut", "foreign", "scribbled"};
    for (std::size_t number = 0; number < kinds.size(); ++number) {
        const std::string damaged = Damage(kinds[number], file);
        EXPECT_THAT([&] { Preferences::Open(file); }, ThrowsMessage<Preferences::Damaged>(HasSubstr(file.string())))
            << kinds[number];
        // A refusal must not alter the file, or there would be less left to rescue.
        EXPECT_EQ(Files::ReadText(file), damaged) << kinds[number];

        const std::filesystem::path aside = Preferences::SetAside(file);
        // The first file set aside has no number; the following ones end in -2, -3 and -4, so none
        // overwrites an earlier one.
        const std::string count = number == 0 ? "" : fmt::format("-{}", number + 1);
        EXPECT_EQ(aside, folder.Path() / fmt::format("preferences-damaged{}.db", count));
        EXPECT_EQ(Files::ReadText(aside), damaged) << kinds[number];
        EXPECT_FALSE(Files::Exists(file));
    }

    Preferences::Open(file);
    EXPECT_FALSE(Preferences::Has("key 0"));
    EXPECT_TRUE(Preferences::SetInt("lls", 1));
}

}  // namespace
}  // namespace Ovyn
