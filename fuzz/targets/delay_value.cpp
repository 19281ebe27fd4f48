// Delay texts are typed freely and read back from scripts. Whatever they
// hold, the number is never NaN, the whole units match it (saturated), the
// preview gets an interval a timer can take, the game never waits a negative
// number of passes, and the note speaks exactly when the two differ.

#include <cmath>

#include "fuzz_support.h"
#include "model/delay_value.h"
#include "model/preview.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavrimo;
    const std::string_view text = fuzz::AsText(data, size);
    const double number = DelayNumber(text);
    FUZZ_CHECK(!std::isnan(number));

    const std::int64_t units = DelayUnits(text);
    const double rounded = std::nearbyint(number);
    if (std::fabs(rounded) < 9.0e18)
        FUZZ_CHECK(units == static_cast<std::int64_t>(rounded));
    else
        FUZZ_CHECK(units == (rounded > 0 ? 9'000'000'000'000'000'000 : -9'000'000'000'000'000'000));

    const int interval = PreviewIntervalMs(text);
    FUZZ_CHECK(interval >= kPreviewUnitMs && interval <= kLongestPreviewIntervalMs);

    const std::optional<int> passes = GameWaitPasses(text);
    FUZZ_CHECK(!passes || *passes >= 0);
    FUZZ_CHECK(GameDelayNote(text).empty() == (passes && *passes == interval / kPreviewUnitMs));

    // Leading blanks are skipped.
    const std::string padded = " \t" + std::string(text);
    const double paddedNumber = DelayNumber(padded);
    FUZZ_CHECK(paddedNumber == number);
    return 0;
}
