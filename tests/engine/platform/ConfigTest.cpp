/*
 * Loads configuration from JSON files written to temporary folders, and checks that values given
 * there are laid over the defaults and that a bad file throws an error that can be traced to its
 * cause.
 */
#include "engine/platform/Config.h"

#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "support/SceneTest.h"

namespace Ovyn {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Config, TheUsersFileChangesOnlyTheKeysItNames) {
    const TemporaryFolder home;
    Files::WriteText(home.Path() / "ovyn-drift/config.json",
                     R"({"Server": "localhost:5055", "Rendering": {"Scale": 0.5}})");
    ::setenv("XDG_CONFIG_HOME", home.Path().c_str(), 1);
    // Without an argument, Load finds the file through the environment variable. It is unset
    // straight after, so that later tests in this process do not look in this folder.
    const Config config = Config::Load();
    ::unsetenv("XDG_CONFIG_HOME");

    EXPECT_EQ(config.Server, "localhost:5055");
    EXPECT_EQ(config.Rendering.Scale, 0.5f);
    // Its neighbour Scale was given, so this shows that a nested object is merged key by key, not
    // replaced whole.
    EXPECT_EQ(config.Rendering.Shadows, Config::Defaults().Rendering.Shadows);
    EXPECT_EQ(config.Cipher.HashKey, "x.Rq4Ty-Bnw7uHa");
}

TEST(Config, ABadFileIsRefusedWithItsNameAndTheKeyAtFault) {
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {R"({"Server": )", "line 1"},
        {R"({"Sever": ""})", "Sever"},
        {R"({"Server": "localhost:99999"})", "Server"},
        {R"({"PingAddresses": "localhost"})", "PingAddresses"},
        {R"({"Cipher": {"VIKey": "short"}})", "Cipher: VIKey"},
        {R"({"Cipher": {"VIKey": "مفتاحالم"}})", "Cipher: VIKey"},  // 8 letters, 16 bytes
        {R"({"Cipher": {"HashKey": ""}})", "Cipher: HashKey"},
        {R"({"Cipher": {"SaltKey": "ملح"}})", "Cipher: SaltKey"},
        {R"({"GeoIp": {"Hosts": []}})", "GeoIp: Hosts"},
        {R"({"Rendering": {"Shadows": "yes"}})", "Rendering: Shadows"},
        {R"({"Rendering": {"Scale": 0}})", "Rendering: Scale"},
    };
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "mine.json";
    const auto load = [&] { Config::Load(file); };
    // Must come before the loop, whose first write creates the file. The lambda loads afresh at
    // each call, so it serves the cases below too.
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("mine.json"))) << "a file that is not there";
    for (auto [text, fault] : cases) {
        Files::WriteText(file, text);
        EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("mine.json"), HasSubstr(fault)))) << text;
    }
}

}  // namespace
}  // namespace Ovyn
