#include "script/game_variables.h"

#include "colour/game_console.h"

namespace tavrimo {

std::optional<std::string> GameVariable(std::string_view config, std::string_view variable)
{
    std::optional<std::string> value;
    for (std::string_view command : console::SplitCommands(config).commands) {
        const console::Words words = console::SplitWords(command);
        if (words.words.size() < 3 || !console::SameName(words.words[1].text, variable))
            continue;
        if (console::IsSetCommand(words.words[0].text))
            value = console::JoinWords(words.words, 2);
    }
    return value;
}

std::optional<std::string> PlayerName(std::string_view config) { return GameVariable(config, "name"); }

int GameMaxFps(std::string_view config)
{
    const std::optional<std::string> value = GameVariable(config, "com_maxfps");
    int fps = kDefaultMaxFps;
    if (!value || !console::ReadInt(*value, fps))
        return kDefaultMaxFps;
    return fps;
}

}  // namespace tavrimo
