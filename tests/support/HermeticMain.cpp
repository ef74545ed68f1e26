// The main of every test program. Whether CTest or a developer runs it, it has one locale and
// the print system out of reach, so that no test can read or reach the machine's printers (a
// socket under /dev/null cannot exist, a client configuration folder there holds no
// client.conf or lpoptions, and no default queue comes from the user's environment). A test
// that prints starts a PrivateCupsServer. (CTest puts the widgets on the offscreen platform; a
// test may run itself again on another.)

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Variable {
    const char* name;
    const char* value;  // nullptr: unset
};

const Variable kEnvironment[] = {
    {"LC_ALL", "C.UTF-8"},
    {"CUPS_SERVER", "/dev/null/cups.sock"},
    {"CUPS_SERVERROOT", "/dev/null/cups"},
    {"LPDEST", nullptr},
    {"PRINTER", nullptr},
};

}  // namespace

int main(int argc, char** argv)
{
    for (const Variable& variable : kEnvironment) {
        if (variable.value != nullptr)
            setenv(variable.name, variable.value, 1);
        else
            unsetenv(variable.name);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
