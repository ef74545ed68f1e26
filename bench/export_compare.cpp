// Whole-process cost of `quarnel1 --export out.pdf` beside the floor program, run alternately
// so that both see the same machine state. Prints the median wall time, peak resident size and
// CPU time of each, and the ratios quarnel1 / floor.
//
//   export_compare [runs]      (default 40 runs of each)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample {
    double milliseconds;
    double cpuMilliseconds;  // user + system: less sensitive than wall time to a busy machine
    double peakMiB;
};

double Milliseconds(const timeval& t)
{
    return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

// Runs argv[0] with its arguments, standard output and error silenced.
Sample RunOnce(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", argv[0], status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const std::string out = "/tmp/quarnel_export_bench_" + std::to_string(getpid());
    const std::vector<std::string> quarnel = {QUARNEL1_PATH, "--export", out + "-quarnel.pdf"};
    const std::vector<std::string> floor = {EXPORT_FLOOR_PATH, out + "-floor.pdf"};

    // One run of each to warm the caches, then alternate.
    RunOnce(quarnel);
    RunOnce(floor);
    std::vector<double> qTime, qCpu, qMemory, fTime, fCpu, fMemory;
    for (int i = 0; i < runs; ++i) {
        const Sample q = RunOnce(quarnel);
        const Sample f = RunOnce(floor);
        qTime.push_back(q.milliseconds);
        qCpu.push_back(q.cpuMilliseconds);
        qMemory.push_back(q.peakMiB);
        fTime.push_back(f.milliseconds);
        fCpu.push_back(f.cpuMilliseconds);
        fMemory.push_back(f.peakMiB);
    }
    std::remove((out + "-quarnel.pdf").c_str());
    std::remove((out + "-floor.pdf").c_str());

    const double qt = Median(qTime), ft = Median(fTime), qm = Median(qMemory), fm = Median(fMemory);
    const double qc = Median(qCpu), fc = Median(fCpu);
    std::printf("runs of each          %d\n", runs);
    std::printf("                      wall        peak RSS     CPU\n");
    std::printf("quarnel1 --export     %8.2f ms  %7.2f MiB  %7.2f ms\n", qt, qm, qc);
    std::printf("floor                 %8.2f ms  %7.2f MiB  %7.2f ms\n", ft, fm, fc);
    std::printf("ratio (target <= 1.2) %8.3f     %7.3f      %7.3f\n", qt / ft, qm / fm, qc / fc);
    return 0;
}
