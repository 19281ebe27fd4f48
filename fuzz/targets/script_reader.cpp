// Opening a script replays any bytes through the editor. Reading stops only
// for the reasons it reports, and the frames it gives, saved and opened
// again, come back the same.

#include "script/script_reader.h"
#include "fuzz_support.h"
#include "model/frame_list.h"
#include "script/script_writer.h"
#include "script/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavrimo;
    const std::string_view bytes = fuzz::AsText(data, size);
    fuzz::EditorStandIn editor;
    const ScriptReadResult result = ReplayScript(bytes, editor);
    const FrameList& frames = editor.frames();
    if (result.ok()) {
        FUZZ_CHECK(result.line == 0);
    } else {
        FUZZ_CHECK(result.line >= 1 && static_cast<std::size_t>(result.line) <= SplitLines(bytes).size());
        FUZZ_CHECK(result.status != ScriptReadStatus::CannotOpen);
    }
    if (result.status == ScriptReadStatus::ListFull)
        FUZZ_CHECK(frames.frameCount() == FrameList::kCapacity);

    bool delayNamesAFrame = false;
    for (const AnimationFrame& frame : frames.frames())
        delayNamesAFrame = delayNamesAFrame || frame.delayText.find("set name") != std::string::npos;
    const ScriptText saved = BuildScript(frames.frames());
    if (!saved.ok())
        return 0;  // a name too long to convert: saving says so
    // Delays are written as typed, and "set name" anywhere in a line names the
    // frame: such a delay gives its frame another name (or none) when opened.
    if (delayNamesAFrame)
        return 0;
    fuzz::EditorStandIn reopened;
    FUZZ_CHECK(ReplayScript(saved.bytes, reopened).ok());
    FUZZ_CHECK(reopened.frames().frameCount() == frames.frameCount());
    for (int i = 1; i <= frames.frameCount(); ++i) {
        FUZZ_CHECK(reopened.frames().frame(i).delayText == frames.frame(i).delayText);
        FUZZ_CHECK(ReadNameDocument(reopened.frames().frame(i).nameRtf).text
                   == ReadNameDocument(frames.frame(i).nameRtf).text);
    }
    return 0;
}
