#include "script/game_variables.h"

#include <climits>
#include <map>
#include <memory>
#include <vector>

#include "colour/ascii.h"
#include "colour/game_console.h"

namespace tavrimo {
namespace {

std::string Lower(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower)
        if (ascii::IsLetter(c))
            c = static_cast<char>(c | 0x20);
    return lower;
}

// The variables a configuration leaves, run as the console runs it.
class ConfigRun {
public:
    explicit ConfigRun(std::size_t budget) : budget_(budget) {}

    void Run(std::string_view config)
    {
        // The console reads the file as a C string.
        Push(std::make_unique<std::string>(config.substr(0, config.find('\0'))));
        // Text a vstr inserts runs before the rest; a stack of what is left
        // of each text, not recursion, as variables may run each other
        // deeply.
        while (!pending_.empty()) {
            Pending& top = pending_.back();
            const std::string_view command = top.commands[top.next++];
            std::unique_ptr<std::string> finished;  // keeps the command's text until it has run
            if (top.next == top.commands.size()) {
                finished = std::move(top.text);
                pending_.pop_back();
            }
            RunCommand(command);
        }
    }

    const std::string* Find(std::string_view name) const
    {
        const auto found = variables_.find(Lower(name));
        return found == variables_.end() ? nullptr : &found->second.value;
    }

private:
    struct Pending {
        std::unique_ptr<std::string> text;
        std::vector<std::string_view> commands;  // into text
        std::size_t next = 0;
    };

    void Push(std::unique_ptr<std::string> text)
    {
        Pending pending{std::move(text), {}, 0};
        pending.commands = console::SplitCommands(*pending.text).commands;
        if (!pending.commands.empty())
            pending_.push_back(std::move(pending));
    }

    struct Variable {
        std::string value;
        std::string resetValue;  // the value it was made with
    };

    void Set(const std::string& name, std::string value)
    {
        const auto [at, made] = variables_.try_emplace(Lower(name));
        if (made)
            at->second.resetValue = value;
        at->second.value = std::move(value);
    }

    void RunCommand(std::string_view command)
    {
        const console::Words split = console::SplitWords(command);
        const auto& words = split.words;
        if (words.empty())
            return;
        const std::string& verb = words[0].text;
        if (console::IsSetCommand(verb)) {
            if (words.size() >= 3)
                Set(words[1].text, console::JoinWords(words, 2));
        } else if (console::SameName(verb, "reset")) {
            if (words.size() == 2)
                if (const auto found = variables_.find(Lower(words[1].text)); found != variables_.end())
                    found->second.value = found->second.resetValue;
        } else if (console::SameName(verb, "unset")) {
            if (words.size() == 2)
                variables_.erase(Lower(words[1].text));
        } else if (console::SameName(verb, "vstr")) {
            if (words.size() != 2)
                return;
            const std::string* value = Find(words[1].text);
            // A variable that runs itself would keep the game busy for good;
            // the reading stops where its budget ends.
            if (value == nullptr || value->size() + 1 > budget_)
                return;
            budget_ -= value->size() + 1;
            Push(std::make_unique<std::string>(*value + "\n"));
        } else if (words.size() >= 2 && Find(verb) != nullptr) {
            Set(verb, console::JoinWords(words, 1));
        }
    }

    std::vector<Pending> pending_;
    std::map<std::string, Variable> variables_;
    std::size_t budget_;
};

std::optional<std::string> RunAndFind(std::string_view config, std::string_view variable)
{
    // Text run by vstr: as much again as the file and a little more.
    ConfigRun run(config.size() + (1u << 20));
    run.Run(config);
    const std::string* value = run.Find(variable);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

}  // namespace

std::optional<std::string> GameVariable(std::string_view config, std::string_view variable)
{
    return RunAndFind(config, variable);
}

std::optional<std::string> PlayerName(std::string_view config)
{
    std::optional<std::string> name = GameVariable(config, "name");
    if (name)
        std::erase_if(*name, [](char c) { return static_cast<unsigned char>(c) > 127; });
    return name;
}

int DefaultMaxFps(GameProfile profile) { return profile == GameProfile::OpenSource ? 76 : kDefaultMaxFps; }

int GameMaxFps(std::string_view config, GameProfile profile)
{
    const std::optional<std::string> value = GameVariable(config, "com_maxfps");
    if (!value)
        return DefaultMaxFps(profile);
    int fps = 0;
    if (console::ReadInt(*value, fps))
        return fps;
    return value->find('-') < value->find_first_of("0123456789") ? INT_MIN : INT_MAX;
}

}  // namespace tavrimo
