#pragma once
// Opening a script replays it through the editor: each "set name" line shows
// its coded name in the name box, each "wait" line sets the delay box and adds
// a frame. The editor supplies those three steps, so the frames read enter
// the frame list exactly as typed ones do.

#include <filesystem>
#include <string>
#include <string_view>

#include "script/file_system.h"

namespace tavrimo {

class ScriptSink {
public:
    virtual ~ScriptSink() = default;
    virtual bool ShowCodedName(std::string_view codedName) = 0;  // false: refused
    virtual void SetDelayText(std::string_view delayText) = 0;
    virtual bool AddFrame() = 0;  // false: the frame list is full
};

enum class ScriptReadStatus {
    Read,
    CannotOpen,
    KeywordTooFar,  // a keyword beyond the 16-bit positions of a line
    NameRefused,
    ListFull,
};

struct ScriptReadResult {
    ScriptReadStatus status = ScriptReadStatus::Read;
    int line = 0;  // 1-based line at which reading stopped
    bool ok() const { return status == ScriptReadStatus::Read; }
};

ScriptReadResult ReplayScript(std::string_view bytes, ScriptSink& sink);
ScriptReadResult ReadScript(const std::filesystem::path& script, ScriptSink& sink,
                            const FileSystem& files = RealFileSystem());

}  // namespace tavrimo
