#include "engine/platform/Files.h"

#include <gmock/gmock.h>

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
    Files::WriteText(folder.Path() / "token", "new", Files::Access::OwnerOnly);
    EXPECT_EQ(Files::ReadText(folder.Path() / "token"), "new");
    EXPECT_EQ(fs::status(folder.Path() / "token").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, AFullJournalMovesAside) {
    const TemporaryFolder folder;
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
        EXPECT_TRUE(DataFolder::Path().empty());
    }

    DataFolder::Open(folder.Path() / "new/data");
    EXPECT_TRUE(fs::is_empty(DataFolder::Path()));
    DataFolder::Close();
}

}  // namespace
}  // namespace Ovyn
