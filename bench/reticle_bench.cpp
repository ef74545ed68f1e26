// One run of the parameter checks with the star computation, as the dialog's OK runs it.
#include <benchmark/benchmark.h>

#include "ComputeReticle.h"
#include "ScopeSettings.h"

namespace {

class SilentHost final : public ReticleHost {
public:
    bool UpdateData(bool) override { return true; }
    void MessageBox(const char*, const char*) override {}
    void EndWithOk() override {}
};

void BM_ComputeReticle(benchmark::State& state)
{
    SilentHost host;
    host.m_year = 2031;
    host.m_focalLength = 300;
    host.m_innerDiameter = 15;
    host.m_outerDiameter = 20;
    host.m_southern = static_cast<int>(state.range(0));
    ScopeSettings.recomputing = 0;
    for (auto _ : state) {
        ComputeReticle(host);
        benchmark::DoNotOptimize(ScopeSettings.stars);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeReticle)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
