// Import's reading of the player's name (and com_maxfps) from any
// configuration, long lines, vstr chains and comments included: it ends in
// time proportional to the input, the name holds no byte the game drops, and
// a name line appended where the game reads it is the name found.
//
// Input: the configuration.

#include "colour/game_console.h"
#include "fuzz_support.h"
#include "script/game_variables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavrimo;
    const std::string_view config = fuzz::AsText(data, size);
    const std::optional<std::string> name = PlayerName(config);
    if (name)
        for (char c : *name)
            FUZZ_CHECK(static_cast<unsigned char>(c) <= 127);
    (void)GameMaxFps(config);

    if (config.find('\0') != std::string_view::npos || console::SplitCommands(config).openComment)
        return 0;
    // A final line break ends whatever command the file ends in.
    const std::string appended = std::string(config) + "\nseta name \"^1Last\"\n";
    FUZZ_CHECK(PlayerName(appended) == "^1Last");
    return 0;
}
