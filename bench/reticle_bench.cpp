// One run of the parameter checks with the star computation, as the dialog's OK runs it.
#include <benchmark/benchmark.h>

#include "ComputeReticle.h"
#include "ScopeSettings.h"

namespace {

void BM_ComputeReticle(benchmark::State& state)
{
    const ReticleFields fields{.m_year = 2031,
                               .m_outerDiameter = 20,
                               .m_focalLength = 300,
                               .m_innerDiameter = 15,
                               .m_southern = static_cast<std::int32_t>(state.range(0))};
    for (auto _ : state) {
        ScopeSettings = ComputeReticleFromFields(ScopeSettings, fields).settings;
        benchmark::DoNotOptimize(ScopeSettings.stars);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeReticle)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
