#include "script/script_reader.h"

#include "script/text_lines.h"

namespace tavrimo {
namespace {

constexpr std::string_view kSetName = "set name";
constexpr std::string_view kWait = "wait";
// Last 0-based positions at which a keyword may start: its text, read from
// one character past its end, must begin within 16-bit positions.
constexpr std::size_t kLastSetNameStart = 32757;
constexpr std::size_t kLastWaitStart = 32761;

// The text from the second character after the keyword to the end of the line.
std::string_view TextAfter(std::string_view line, std::size_t keywordAt, std::size_t keywordLength)
{
    const std::size_t start = keywordAt + keywordLength + 1;
    return start < line.size() ? line.substr(start) : std::string_view{};
}

}  // namespace

ScriptReadResult ReplayScript(std::string_view bytes, ScriptSink& sink)
{
    ScriptReadResult result;
    ForEachLine(bytes, [&](std::string_view line) {
        ++result.line;
        const std::size_t nameAt = line.find(kSetName);
        if (nameAt != std::string_view::npos) {
            if (nameAt > kLastSetNameStart) {
                result.status = ScriptReadStatus::KeywordTooFar;
                return false;
            }
            if (!sink.ShowCodedName(TextAfter(line, nameAt, kSetName.size()))) {
                result.status = ScriptReadStatus::NameRefused;
                return false;
            }
        }
        // "wait" inside a name is part of the name, not a command.
        const std::string_view commands = nameAt == std::string_view::npos ? line : line.substr(0, nameAt);
        const std::size_t waitAt = commands.find(kWait);
        if (waitAt != std::string_view::npos) {
            if (waitAt > kLastWaitStart) {
                result.status = ScriptReadStatus::KeywordTooFar;
                return false;
            }
            sink.SetDelayText(TextAfter(line, waitAt, kWait.size()));
            if (!sink.AddFrame()) {
                result.status = ScriptReadStatus::ListFull;
                return false;
            }
        }
        return true;
    });
    if (result.ok())
        result.line = 0;
    return result;
}

ScriptReadResult ReadScript(const std::filesystem::path& script, ScriptSink& sink, const FileSystem& files)
{
    const auto bytes = files.ReadAll(script);
    if (!bytes)
        return {ScriptReadStatus::CannotOpen};
    return ReplayScript(*bytes, sink);
}

}  // namespace tavrimo
