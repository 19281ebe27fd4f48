// UpdateGameConfig's line processing on any configuration, any key, and a
// file system that may fail at any step: every line but those with the key's
// bindings is kept byte for byte, the bind line comes last where the game
// reads it, a second save changes
// nothing, and a failed save leaves the configuration exactly as it was.
//
// Input: one byte choosing the failing step, the key up to the first LF,
// then the configuration.

#include <iterator>

#include "colour/game_console.h"
#include "fuzz_support.h"
#include "script/game_config.h"
#include "script/script_location.h"
#include "script/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavrimo;
    using Operation = fuzz::MemoryFileSystem::Operation;
    if (size < 1)
        return 0;
    const std::uint8_t fault = data[0];
    const std::string_view rest = fuzz::AsText(data + 1, size - 1);
    const std::size_t keyEnd = rest.find('\n');
    if (keyEnd == std::string_view::npos || keyEnd > 32)
        return 0;
    const std::string_view key = rest.substr(0, keyEnd);
    const std::string_view config = rest.substr(keyEnd + 1);

    const std::filesystem::path script = std::filesystem::path("game") / "wave.cfg";
    const ScriptLocation location = LocateScript(script);
    fuzz::MemoryFileSystem files;
    files.files[location.gameConfig] = std::string(config);
    static constexpr Operation kOperations[]
        = {Operation::None,   Operation::Write, Operation::IsWritableFile, Operation::TakePermissions,
           Operation::Rename, Operation::Flush, Operation::TakeOwner,      Operation::Create};
    const Operation failing = kOperations[fault % std::size(kOperations)];
    files.Fail(failing, 1);

    const GameConfigResult result = UpdateGameConfig(script, key, files);
    const std::string& after = files.files[location.gameConfig];
    if (!IsUsableActivationKey(key)) {
        FUZZ_CHECK(result.status == GameConfigStatus::NoKey);
        FUZZ_CHECK(files.files.size() == 1);
    }
    if (!result.ok()) {
        FUZZ_CHECK(after == config);
        return 0;
    }
    FUZZ_CHECK(failing == Operation::None);
    FUZZ_CHECK(files.files.size() == 1);
    FUZZ_CHECK(after == RewriteGameConfig(config, key, "wave.cfg"));

    const std::string bindLine = BindLine(key, "wave.cfg");
    FUZZ_CHECK(after.ends_with(bindLine + std::string(kLineBreak)));
    if (key.find('\r') != std::string_view::npos)
        return 0;  // a key that breaks its own bind line into two lines
    FUZZ_CHECK(GameReadsLastLine(after, bindLine));
    // Every line without a command of the key's own stays, in order; a line
    // with one loses that command and keeps the others.
    auto holdsKeyCommand = [&](std::string_view line) {
        for (std::string_view command : console::SplitCommands(line).commands)
            if (BindsKey(command, key))
                return true;
        return false;
    };
    const std::vector<std::string_view> afterLines = SplitLines(after);
    std::size_t at = 0;
    for (std::string_view line : SplitLines(config)) {
        if (holdsKeyCommand(line))
            continue;
        while (at < afterLines.size() && afterLines[at] != line)
            ++at;
        FUZZ_CHECK(at < afterLines.size());
        ++at;
    }
    FUZZ_CHECK(RewriteGameConfig(after, key, "wave.cfg") == after);
    return 0;
}
