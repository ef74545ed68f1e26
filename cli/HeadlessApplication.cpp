#include "HeadlessApplication.h"

#include "FontLoading.h"
#include "InstallTranslators.h"

namespace {

int s_argc = 1;
char s_arg0[] = "quarnel1";
char* s_argv[] = {s_arg0, nullptr};

}  // namespace

HeadlessApplication::HeadlessApplication(Language language, const CommandLineWords& words)
{
    const bool exports = words.Given("--export");
    if (exports || words.Given("--print") || words.Given("--calibrate")) {
        // An export letters its labels: fontconfig's first reading goes on while Qt's
        // application is made.
        if (exports)
            StartLoadingFonts();
        m_application.emplace<OffscreenApplication>();
    } else if (language == Language::English) {
        m_application.emplace<QCoreApplication>(s_argc, s_argv);
    }
    if (language == Language::English)
        InstallTranslators(language);
}
