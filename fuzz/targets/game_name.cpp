// What the game makes of any name in a script line: the kept name fits the
// game's 35 bytes, a name left as it was is said so, the line runs its own
// set name command first, a name without hints is kept as it is, and a frame
// Save lets through runs as one command.

#include <algorithm>

#include "colour/game_name_check.h"
#include "fuzz_support.h"
#include "script/save_refusal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavrimo;
    const std::string_view name = fuzz::AsText(data, size);
    auto has = [](const GameNameReport& report, GameNameHint hint) {
        return std::find(report.hints.begin(), report.hints.end(), hint) != report.hints.end();
    };

    const GameNameReport line = CheckGameName(name);
    FUZZ_CHECK(line.keptName.size() <= kLongestGameName);
    FUZZ_CHECK(line.keptName.empty() == has(line, GameNameHint::Unchanged));
    FUZZ_CHECK(!line.commands.empty() && line.commands.front().starts_with("set name"));
    FUZZ_CHECK(std::is_sorted(line.hints.begin(), line.hints.end()));
    if (line.ok())
        FUZZ_CHECK(line.keptName == name);
    if (name.find('\0') == std::string_view::npos && CheckFrameForSaving(name, "10").ok()) {
        FUZZ_CHECK(line.commands.size() == 1);
        FUZZ_CHECK(!has(line, GameNameHint::HidesRest));
    }
    FUZZ_CHECK(HintSentences(line).size() == line.hints.size());

    const GameNameReport value = CheckNameValue(name);
    FUZZ_CHECK(!value.keptName.empty() && value.keptName.size() <= kLongestGameName);
    FUZZ_CHECK(value.commands.empty());
    FUZZ_CHECK(std::none_of(value.keptName.begin(), value.keptName.end(),
                            [](char c) { return static_cast<unsigned char>(c) > 127; }));
    if (has(value, GameNameHint::Refused))
        FUZZ_CHECK(value.keptName == kUnnamedPlayer);
    if (value.ok())
        FUZZ_CHECK(value.keptName == name);
    return 0;
}
