#include "script/bound_key.h"

#include <algorithm>
#include <vector>

#include "colour/game_console.h"
#include "script/game_keys.h"
#include "script/save_refusal.h"

namespace tavrimo {
namespace {

struct Binding {
    std::string key;
    std::string command;
};

// A binding's command runs the script when one of its commands is an exec
// of the file the game would read for it.
bool RunsScript(std::string_view command, std::string_view scriptFileName)
{
    for (std::string_view part : console::SplitCommands(command).commands) {
        const std::vector<console::Word> words = console::SplitWords(part).words;
        if (words.size() >= 2 && console::SameName(words[0].text, "exec")
            && console::SameName(GameExecFileName(words[1].text), scriptFileName))
            return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> KeyBoundToScript(std::string_view config, std::string_view scriptFileName)
{
    // The game reads nothing after a zero byte.
    config = config.substr(0, config.find('\0'));
    std::vector<Binding> bindings;  // in the order they were last set
    const auto forget = [&bindings](std::string_view key) {
        std::erase_if(bindings, [key](const Binding& binding) { return console::SameName(binding.key, key); });
    };
    for (std::string_view command : console::SplitCommands(config).commands) {
        const std::vector<console::Word> words = console::SplitWords(command).words;
        if (words.empty())
            continue;
        if (console::SameName(words[0].text, "unbindall")) {
            bindings.clear();
        } else if (words.size() == 2 && console::SameName(words[0].text, "unbind")) {
            forget(words[1].text);
        } else if (words.size() >= 3 && console::SameName(words[0].text, "bind") && IsGameKeyName(words[1].text)) {
            forget(words[1].text);
            bindings.push_back({words[1].text, console::JoinWords(words, 2)});
        }
    }
    const auto found = std::find_if(bindings.rbegin(), bindings.rend(), [scriptFileName](const Binding& binding) {
        return RunsScript(binding.command, scriptFileName);
    });
    if (found == bindings.rend())
        return std::nullopt;
    return found->key;
}

}  // namespace tavrimo
