// Whole-process start-up of the window to its first paint, beside a bare QMainWindow of the
// same size, the same with the program's menu bar (a bare window draws no text and so never
// starts fontconfig, which any window with a menu pays) and a plain Qt window with the same
// widgets, run alternately on a private X server (Xvfb, started here on a display number it
// chooses itself). A run ends when the window's first frame is on the screen: the X server's
// Damage extension reports every drawing on the root window, and the run stops once drawings
// inside the main window's place cover its area. Prints medians and the ratios to the floor.
//
//   startup_compare [runs] [other quarnel1...]
//       (default 30 runs of each; other builds of quarnel1 given are run too, -Embedding)
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchStatistics.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

// The main window's place: three quarters of the screen, centred.
struct Place {
    int x = kScreenWidth / 8, y = kScreenHeight / 8, width = kScreenWidth * 3 / 4, height = kScreenHeight * 3 / 4;
};

// Starts args with environment added; its output is silenced. Open descriptors are inherited.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& environment)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        for (const std::string& assignment : environment)
            putenv(const_cast<char*>(assignment.c_str()));
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            _exit(127);
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

class PrivateServer {
public:
    bool Start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        const std::string fd = std::to_string(fds[1]);
        m_server = Spawn({"Xvfb", "-displayfd", fd, "-screen", "0", std::to_string(kScreenWidth) + "x" +
                          std::to_string(kScreenHeight) + "x24", "-nolisten", "tcp"}, {});
        close(fds[1]);
        char number[16] = {};
        const ssize_t got = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        if (got <= 0)
            return false;
        m_name = ":" + std::string(number, std::strcspn(number, "\n"));
        m_display = XOpenDisplay(m_name.c_str());
        int error = 0;
        if (m_display == nullptr || !XDamageQueryExtension(m_display, &m_damageEvent, &error))
            return false;
        XDamageCreate(m_display, DefaultRootWindow(m_display), XDamageReportRawRectangles);
        XSync(m_display, False);
        return true;
    }

    ~PrivateServer()
    {
        if (m_display != nullptr)
            XCloseDisplay(m_display);
        if (m_server > 0) {
            kill(m_server, SIGTERM);
            waitpid(m_server, nullptr, 0);
        }
    }

    const std::string& Name() const { return m_name; }

    // Milliseconds from the start of args until drawings inside place cover its area; the
    // process is then stopped.
    double FirstPaint(const std::vector<std::string>& args, const std::vector<std::string>& environment)
    {
        Quiet();
        const Clock::time_point start = Clock::now();
        const pid_t child = Spawn(args, environment);
        const Place place;
        long long covered = 0;
        double milliseconds = -1;
        while (milliseconds < 0) {
            pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
            if (XPending(m_display) == 0 && poll(&connection, 1, 20000) <= 0)
                break;
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type != m_damageEvent + XDamageNotify)
                    continue;
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                const int left = std::max<int>(damage.area.x, place.x);
                const int top = std::max<int>(damage.area.y, place.y);
                const int right = std::min<int>(damage.area.x + damage.area.width, place.x + place.width);
                const int bottom = std::min<int>(damage.area.y + damage.area.height, place.y + place.height);
                if (right > left && bottom > top)
                    covered += (long long)(right - left) * (bottom - top);
                if (covered >= (long long)place.width * place.height && milliseconds < 0)
                    milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        if (milliseconds < 0) {
            std::fprintf(stderr, "%s: no first paint\n", args[0].c_str());
            std::exit(1);
        }
        return milliseconds;
    }

private:
    // Lets what the last window left (its windows going away) be drawn and forgotten.
    void Quiet()
    {
        XSync(m_display, False);
        for (;;) {
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
            }
            pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
            if (poll(&connection, 1, 50) <= 0)
                return;
        }
    }

    pid_t m_server = -1;
    std::string m_name;
    Display* m_display = nullptr;
    int m_damageEvent = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    PrivateServer screen;
    if (!screen.Start()) {
        std::fprintf(stderr, "no private X server with the Damage extension\n");
        return 1;
    }
    // The window's settings file goes to a folder of its own, never the user's.
    char config[] = "/tmp/quarnel_startup_bench_XXXXXX";
    if (mkdtemp(config) == nullptr)
        return 1;
    const std::vector<std::string> environment = {"DISPLAY=" + screen.Name(), "QT_QPA_PLATFORM=xcb",
                                                  std::string("XDG_CONFIG_HOME=") + config};

    struct Program {
        std::string name;
        std::vector<std::string> args;
        std::vector<double> times;
    };
    std::vector<Program> programs = {
        {"bare QMainWindow", {WINDOW_FLOOR_PATH}, {}},
        {"QMainWindow, menu bar", {WINDOW_FLOOR_PATH, "menus"}, {}},
        {"Qt, the same widgets", {WINDOW_FLOOR_PATH, "widgets"}, {}},
        {"quarnel1 -Embedding", {QUARNEL1_PATH, "-Embedding"}, {}},
        {"quarnel1 (splash)", {QUARNEL1_PATH}, {}},
    };
    for (int i = 2; i < argc; ++i)
        programs.push_back({argv[i], {argv[i], "-Embedding"}, {}});
    for (Program& program : programs)
        screen.FirstPaint(program.args, environment);
    for (int i = 0; i < runs; ++i)
        for (Program& program : programs)
            program.times.push_back(screen.FirstPaint(program.args, environment));

    const double bare = Median(programs[0].times);
    const double menus = Median(programs[1].times);
    std::printf("runs of each %d, on %dx%d; to the first paint of the main window\n", runs, kScreenWidth, kScreenHeight);
    std::printf("%-24s %8s   %s   %s\n", "", "median", "to bare (target <= 1.25)", "to menu bar");
    for (const Program& program : programs) {
        const double median = Median(program.times);
        std::printf("%-24s %8.2f ms   %.3f                      %.3f\n", program.name.c_str(), median, median / bare,
                    median / menus);
    }
    std::error_code ignored;
    std::filesystem::remove_all(config, ignored);
    return 0;
}
