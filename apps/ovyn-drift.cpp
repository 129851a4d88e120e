#include <random>

#include "LaunchArguments.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Notice.h"

namespace Ovyn {
namespace {

// These windows come before the language is known, for it is stored with the rest: each says everything in Arabic
// first and then in English.
constexpr std::string_view kTitle = "أوفين درفت - Ovyn Drift";
constexpr std::string_view kDamagedArabic =
    "تعذرت قراءة بيانات اللعبة المحفوظة في الملف المذكور أدناه.\n"
    "يمكنك أن تبدأ من جديد: سيبقى الملف التالف بجانب الجديد كما هو، ولن يحذف.";
constexpr std::string_view kDamagedEnglish =
    "The game's saved data cannot be read.\n"
    "You can start afresh: the damaged file stays beside the new one as it is, and is never deleted.";
constexpr std::string_view kInUseArabic =
    "اللعبة تعمل الآن على هذه البيانات. أغلق النسخة الأخرى أولاً، ثم أعد المحاولة.";
constexpr std::string_view kInUseEnglish =
    "Another copy of the game is running on this data. Close it first, then try again.";
constexpr std::string_view kCannotStartArabic = "تعذر تشغيل اللعبة:";
constexpr std::string_view kCannotStartEnglish = "The game cannot start:";

std::string Both(std::string_view arabic, std::string_view english, std::string_view details) {
    return fmt::format("{}\n\n{}\n\n{}", arabic, english, details);
}

std::string Labelled(std::string_view arabic, std::string_view english) {
    return fmt::format("{} - {}", arabic, english);
}

/// Also on the console, for whoever started the game there.
int Ask(const std::string& message, const std::vector<std::string>& buttons) {
    fmt::print(stderr, "Ovyn Drift cannot start: {}\n", message);
    return Notice::Ask(kTitle, message, buttons);
}

/// True when the player chose to start afresh, and the damaged store is kept aside.
bool StartsAfresh(const Preferences::Damaged& error) {
    const std::vector<std::string> buttons = {Labelled("ابدأ من جديد", "Start afresh"), Labelled("خروج", "Quit")};
    if (Ask(Both(kDamagedArabic, kDamagedEnglish, error.what()), buttons) != 0) return false;
    try {
        const std::filesystem::path aside = Preferences::SetAside(error.File());
        fmt::print(stderr, "The damaged data is kept as {}\n", aside.string());
        return true;
    } catch (const std::filesystem::filesystem_error& failure) {
        Ask(Both(kCannotStartArabic, kCannotStartEnglish, failure.what()), {Labelled("حسناً", "OK")});
        return false;
    }
}

int Play(const LaunchOptions& options) {
    while (true) {
        try {
            Application game(options);
            game.Start();
            game.Run();
            return 0;
        } catch (const Preferences::Damaged& error) {
            if (!StartsAfresh(error)) return 1;
        } catch (const DataFolder::InUse& error) {
            Ask(Both(kInUseArabic, kInUseEnglish, error.what()), {Labelled("حسناً", "OK")});
            return 1;
        } catch (const std::exception& error) {
            Ask(Both(kCannotStartArabic, kCannotStartEnglish, error.what()), {Labelled("حسناً", "OK")});
            return 1;
        }
    }
}

}  // namespace
}  // namespace Ovyn

int main(int argc, char** argv) {
    Ovyn::LaunchOptions options{.Seed = std::random_device()()};
    CLI::App program("Ovyn Drift: drive, drift and race.", "ovyn-drift");
    Ovyn::AddLaunchArguments(program, options);
    program.add_flag("--fullscreen", options.Fullscreen, "Fill the screen");
    program.set_version_flag("--version", "Ovyn Drift " OVYN_VERSION);
    CLI11_PARSE(program, argc, argv);
    return Ovyn::Play(options);
}
