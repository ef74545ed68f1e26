// The main of every test program. Whether CTest or a developer runs it, it has one locale and
// the print system out of reach, so that no test can read or reach the machine's printers (a
// socket under /dev/null cannot exist, a client configuration folder there holds no
// client.conf or lpoptions, and no default queue comes from the user's environment). A test
// that prints starts a PrivateCupsServer. (CTest puts the widgets on the offscreen platform; a
// test may run itself again on another.)
//
// It also has a home of its own, removed when it ends: Qt's file dialogs keep their history in
// the user's configuration folder, CUPS reads the user's lpoptions from the home, and no test
// may read or change what the user keeps there. Qt's own settings (the file dialogs' history)
// stay there even while a test points XDG_CONFIG_HOME at a folder of its own.

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Variable {
    const char* name;
    const char* value;  // nullptr: unset
};

const Variable kEnvironment[] = {
    {"LC_ALL", "C.UTF-8"},
    {"LANGUAGE", nullptr},
    {"CUPS_SERVER", "/dev/null/cups.sock"},
    {"CUPS_SERVERROOT", "/dev/null/cups"},
    {"LPDEST", nullptr},
    {"PRINTER", nullptr},
};

// The folders a desktop program keeps the user's files in, each under the private home.
const Variable kUserFolders[] = {
    {"XDG_CONFIG_HOME", ".config"},
    {"XDG_DATA_HOME", ".local/share"},
    {"XDG_CACHE_HOME", ".cache"},
    {"XDG_STATE_HOME", ".local/state"},
    {"XDG_RUNTIME_DIR", "runtime"},
};

std::string s_home;
pid_t s_owner = 0;

// Removed last of all: registered before anything else, so after every static object of the
// test (the application, its settings) has ended and written what it writes. A forked child
// that ends leaves it to its parent.
void RemoveHome()
{
    if (getpid() != s_owner)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(s_home, ignored);
}

bool MakeHome()
{
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "quarnel-test-home-XXXXXX").string();
    if (error || mkdtemp(pattern.data()) == nullptr)
        return false;
    s_home = pattern;
    s_owner = getpid();
    std::atexit(RemoveHome);
    setenv("HOME", s_home.c_str(), 1);
    for (const Variable& folder : kUserFolders)
        setenv(folder.name, (s_home + '/' + folder.value).c_str(), 1);
    // Qt takes the folder of its own settings (QtProject.conf) from the environment at their
    // first use and writes there to the end: a test's configuration folder, removed with the
    // test, would be made again when the program ends.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QFile::decodeName((s_home + "/.config").c_str()));
    // Qt takes a runtime folder only when its owner alone may enter it; without one it makes
    // its own in /tmp and leaves it there.
    return mkdir((s_home + "/runtime").c_str(), 0700) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!MakeHome()) {
        std::perror("no private home for the tests");
        return 1;
    }
    for (const Variable& variable : kEnvironment) {
        if (variable.value != nullptr)
            setenv(variable.name, variable.value, 1);
        else
            unsetenv(variable.name);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
