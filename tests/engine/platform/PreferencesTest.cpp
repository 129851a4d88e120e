#include "engine/platform/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Descriptor.h"
#include "engine/platform/Files.h"
#include "support/SceneTest.h"

namespace Ovyn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public testing::Test {
protected:
    ~PreferencesTest() override { Preferences::Close(); }

    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "preferences.db";
};

/// While it lives, no file of the process may grow beyond the given size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : previousHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previous);
        const rlimit limit{bytes, previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int);
};

constexpr std::size_t kProfileSize = 50'000;  // many database pages

/// Stores profiles of one repeated letter for ever, and tells each letter before it is written.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, const Descriptor& report) {
    Preferences::Open(file);
    for (int round = 0;; ++round) {
        const char letter = static_cast<char>('a' + round % 26);
        if (::write(report.Get(), &letter, 1) != 1) ::_exit(1);
        Preferences::SetString("profile", std::string(kProfileSize, letter));
    }
}

/// The letters that a writer had begun when it was killed, some time into its second write or later.
std::string KillWriter(const std::filesystem::path& file, int afterMicroseconds) {
    int ends[2];
    if (::pipe(ends) != 0) return "";
    const Descriptor reports(ends[0]);
    const pid_t writer = ::fork();
    if (writer == 0) WriteUntilKilled(file, Descriptor(ends[1]));
    ::close(ends[1]);

    std::string letters;
    for (char letter = 0; ::read(reports.Get(), &letter, 1) == 1;) {
        letters += letter;
        if (letters.size() != 2) continue;
        ::usleep(afterMicroseconds);
        ::kill(writer, SIGKILL);
    }
    ::waitpid(writer, nullptr, 0);
    return letters;
}

TEST_F(PreferencesTest, KeepsEachKindOfValueAcrossRuns) {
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
        const std::string letters = KillWriter(file, moments.Range(0, 3000));
        ASSERT_GE(letters.size(), 2);

        Preferences::Open(file);
        const std::string profile = Preferences::GetString("profile");
        Preferences::Close();
        EXPECT_TRUE(profile == std::string(kProfileSize, letters.end()[-1]) ||
                    profile == std::string(kProfileSize, letters.end()[-2]));
    }
}

TEST_F(PreferencesTest, AFullDiskIsLoggedAndKeepsTheOldValue) {
    Preferences::Open(file);
    Preferences::SetString("profile", "old");
    std::vector<std::string> lines;
    const Log::Sink previous = Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    {
        const FullDisk disk(kProfileSize);
        EXPECT_FALSE(Preferences::SetString("profile", std::string(4 * kProfileSize, 'x')));
    }
    Log::SetSink(previous);

    EXPECT_THAT(lines, ElementsAre(HasSubstr("Could not save \"profile\"")));
    EXPECT_EQ(Preferences::GetString("profile"), "old");
    EXPECT_TRUE(Preferences::SetInt("later", 1));
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetString("profile"), "old");
    EXPECT_EQ(Preferences::GetInt("later"), 1);
}

TEST_F(PreferencesTest, AForeignFileIsRefusedAndLeftAlone) {
    const std::string foreign(4096, 'x');
    Files::WriteText(file, foreign);
    EXPECT_THAT([&] { Preferences::Open(file); }, ThrowsMessage<std::runtime_error>(HasSubstr(file.string())));
    EXPECT_EQ(Files::ReadText(file), foreign);
}

}  // namespace
}  // namespace Ovyn
