// The check-and-compute routine on any field values and any stored settings, on both of its
// paths (the dialog's OK, a step command's recomputation). Whatever it is given it returns;
// when it accepts the parameters, the stars, their radii and the required inner diameter are
// finite, and the inner ring clears the stars.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ComputeReticle.h"
#include "ReticleMessages.h"
#include "ScopeSettings.h"

namespace {

// Takes the input's bytes in turn; zeros once they run out.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    template <typename T>
    T Take()
    {
        T value{};
        const std::size_t n = m_size < sizeof value ? m_size : sizeof value;
        std::memcpy(&value, m_data, n);
        m_data += n;
        m_size -= n;
        return value;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

class FuzzHost final : public ReticleHost {
public:
    bool exchangeRefused = false;
    bool refused = false;  // a check stopped the run
    bool ended = false;    // EndWithOk ran

    bool UpdateData(bool) override { return !exchangeRefused; }
    void MessageBox(const char*, const char* caption) override
    {
        // The inner ring's notice is not a refusal; every other message is.
        if (std::strcmp(caption, ReticleMessages::kAdjustCaption) != 0)
            refused = true;
    }
    void EndWithOk() override { ended = true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    FuzzHost host;
    host.m_year = in.Take<double>();
    host.m_focalLength = in.Take<double>();
    host.m_innerDiameter = in.Take<double>();
    host.m_outerDiameter = in.Take<double>();
    host.m_southern = in.Take<std::int32_t>();
    const auto flags = in.Take<std::uint8_t>();
    host.exchangeRefused = (flags & 2) != 0;

    ScopeSettingsRecord& s = ScopeSettings;
    s = ScopeSettingsRecord{};
    s.recomputing = flags & 1;
    s.year = in.Take<std::int32_t>();
    s.focalLength = in.Take<std::int32_t>();
    s.innerDiameter = in.Take<std::int32_t>();
    s.outerDiameter = in.Take<std::int32_t>();
    s.southern = in.Take<std::int32_t>();
    s.magnification = in.Take<std::int32_t>();

    ComputeReticle(host);

    const bool accepted = s.recomputing == 0 ? host.ended : !host.refused;
    if (s.recomputing == 0 && host.ended && host.refused)
        std::abort();  // closed although a check refused
    if (!accepted)
        return 0;
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(s.stars[i].x) || !std::isfinite(s.stars[i].y) || !std::isfinite(host.starRadius[i]))
            std::abort();
        if (2.0 * host.starRadius[i] > s.innerLimitLow)
            std::abort();
    }
    if (!std::isfinite(s.innerLimitLow) || static_cast<double>(s.innerDiameter) < s.innerLimitLow)
        std::abort();
    return 0;
}
