/*
 * Checks file permissions and journal rotation on real temporary folders, then the data folder,
 * which one process holds from Open to Close.
 */
#include "engine/platform/Files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/platform/DataFolder.h"
#include "support/SceneTest.h"

namespace Ovyn {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, ASecretIsReadableByItsOwnerAlone) {
    const TemporaryFolder folder;
    Files::WriteText(folder.Path() / "token", "old");
    // The file already exists, and a mode passed when opening a file applies only on creation, so
    // the rewrite has to narrow the old permissions itself.
    Files::WriteText(folder.Path() / "token", "new", Files::Access::OwnerOnly);
    EXPECT_EQ(Files::ReadText(folder.Path() / "token"), "new");
    EXPECT_EQ(fs::status(folder.Path() / "token").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, AFullJournalMovesAside) {
    const TemporaryFolder folder;
    // With a limit of 11 bytes, "three" and "four" with their line ends take 6 + 5 and just fit.
    // "five" moves them aside, over the earlier journal.1 that held "one" and "two".
    for (const char* line : {"one", "two", "three", "four", "five"})
        Files::AppendLine(folder.Path() / "journal", line, 11);
    EXPECT_EQ(Files::ReadText(folder.Path() / "journal.1"), "three\nfour\n");
    EXPECT_EQ(Files::ReadText(folder.Path() / "journal"), "five\n");
}

TEST(DataFolder, OneThatCannotBeWrittenIsReported) {
    const TemporaryFolder folder;
    Files::WriteText(folder.Path() / "file", "");
    for (const fs::path& place : {folder.Path() / "file", folder.Path() / "file/below", fs::path("/proc")}) {
        EXPECT_THAT([&] { DataFolder::Open(place); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(place.string() + " cannot be written")));
        // A failed Open must leave no folder set.
        EXPECT_TRUE(DataFolder::Path().empty());
    }

    DataFolder::Open(folder.Path() / "new/data");
    EXPECT_TRUE(fs::is_empty(DataFolder::Path()));
    DataFolder::Close();
}

TEST(DataFolder, AFolderInUseIsRefusedUntilItsCopyEnds) {
    const TemporaryFolder folder;
    DataFolder::Open(folder.Path());
    const pid_t secondCopy = ::fork();
    // The child reports by exit code: 0 for a refusal that names the folder, 2 for one that does
    // not, 1 for anything else. It leaves with _exit so that it does not run the exit handlers
    // inherited from the test process.
    if (secondCopy == 0) {
        try {
            DataFolder::Open(folder.Path());
        } catch (const DataFolder::InUse& error) {
            ::_exit(std::string_view(error.what()).find(folder.Path().string()) == std::string_view::npos ? 2 : 0);
        } catch (...) {
        }
        ::_exit(1);
    }
    // Starts as a failure, so that a waitpid that fails cannot pass for a clean exit.
    int status = -1;
    ::waitpid(secondCopy, &status, 0);
    EXPECT_EQ(status, 0) << "the second copy should have been refused, with the folder's name";

    DataFolder::Close();
    DataFolder::Open(folder.Path());
    DataFolder::Close();
}

}  // namespace
}  // namespace Ovyn
