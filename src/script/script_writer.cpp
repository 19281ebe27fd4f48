#include "script/script_writer.h"

#include <random>
#include <string_view>

#include "colour/coded_name.h"
#include "script/script_location.h"
#include "script/text_lines.h"

namespace tavrimo {
namespace {

// Lines 2 and 3: a name padded to 14 characters, "--> " and an address. The
// reader looks for "set name" and "wait" on every line, so neither may appear.
constexpr std::string_view kHeaderLines[] = {
    "// This script created by the Tavrimo",
    "// Coding:   Tavrimo Devs  --> devs@tavrimo.example",
    "// Graphics: Tavrimo Art   --> art@tavrimo.example",
};

std::filesystem::path TemporaryBeside(const std::filesystem::path& script, const FileSystem& files)
{
    static std::mt19937 generator{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<int> pick(0, 35);
    std::filesystem::path candidate;
    do {
        std::u8string suffix = u8".tvm-";
        for (int i = 0; i < 8; ++i)
            suffix += static_cast<char8_t>(kLetters[pick(generator)]);
        std::u8string name = u8".";
        name += script.filename().u8string();
        name += suffix;
        candidate = script.parent_path() / name;
    } while (files.Exists(candidate));
    return candidate;
}

}  // namespace

ScriptText BuildScript(const std::vector<AnimationFrame>& frames)
{
    ScriptText script;
    std::string& out = script.bytes;
    for (std::string_view line : kHeaderLines) {
        out += line;
        out += kLineBreak;
    }
    int number = 0;
    for (const AnimationFrame& frame : frames) {
        ++number;
        const CodedNameResult coded = CodedNameFromRtf(frame.nameRtf);
        if (!coded.ok()) {
            script.failedFrame = number;
            return script;
        }
        if (script.refusedFrame == 0) {
            const FrameCheck check = CheckFrameForSaving(coded.codedName, frame.delayText);
            if (!check.ok()) {
                script.refusedFrame = number;
                script.refusedName = coded.codedName;
                script.refusal = check;
            }
        }
        out += "set name ";
        out += coded.codedName;
        out += kLineBreak;
        out += "wait ";
        out += frame.delayText;
        out += kLineBreak;
    }
    return script;
}

ScriptWriteResult WriteScript(const std::filesystem::path& script, const std::vector<AnimationFrame>& frames,
                              const FileSystem& files)
{
    if (script.empty())
        return {ScriptWriteStatus::NoFile};
    // The name alone does not tell: on Windows a short 8.3 name also leads to
    // the configuration.
    const ScriptLocation location = LocateScript(script);
    if (IsReservedScriptName(location.fileName) || files.SameFile(script, location.gameConfig)
        || files.SameFile(script, location.tempFile))
        return {ScriptWriteStatus::ReservedName};
    if (const FileNameProblem problem = CheckScriptFileName(script); problem != FileNameProblem::None) {
        ScriptWriteResult result{ScriptWriteStatus::UnusableFileName};
        result.fileNameProblem = problem;
        return result;
    }
    const ScriptText text = BuildScript(frames);
    if (!text.ok())
        return {ScriptWriteStatus::ConversionFailed, text.failedFrame};
    if (text.refusedFrame != 0)
        return {ScriptWriteStatus::FrameRefused, text.refusedFrame, text.refusedName, text.refusal};
    const bool replacing = files.Exists(script);
    if (replacing && !files.IsWritableFile(script))
        return {ScriptWriteStatus::NotWritable};

    const std::filesystem::path temporary = TemporaryBeside(script, files);
    const bool written = files.WriteAll(temporary, text.bytes)
                         && (!replacing || files.CopyPermissions(script, temporary))
                         && files.Replace(temporary, script);
    if (!written) {
        files.Remove(temporary);
        return {ScriptWriteStatus::WriteFailed};
    }
    return {};
}

}  // namespace tavrimo
