/*
 * Reads a script file into a FrameList without the editor. ReadScriptFrames opens the file, reads
 * all its bytes and replays them through ReplayScript into a FrameListReplay, which turns each
 * coded name into a name document and adds a frame pairing the latest name with the latest delay
 * text. A folder or a file that will not open stops before any reading, and the result tells
 * which.
 */
#include "export/script_frames.h"

#include <QFile>
#include <QFileInfo>
#include <string>

#include "colour/coded_name.h"
#include "colour/name_document.h"
#include "script/script_reader.h"

namespace tavrimo {
namespace {

class FrameListReplay final : public ScriptSink {
public:
    explicit FrameListReplay(FrameList& frames) : frames_(frames) {}
    // A coded name that cannot be decoded returns false and leaves the previous name in place.
    bool ShowCodedName(std::string_view codedName) override
    {
        std::optional<ShownCodedName> shown = ColouredTextFromCodedName(codedName);
        if (!shown)
            return false;
        nameRtf_ = WriteNameDocument(shown->text, shown->currentColour);
        return true;
    }
    void SetDelayText(std::string_view delayText) override { delayText_ = delayText; }
    bool AddFrame() override { return frames_.add({nameRtf_, delayText_}); }

private:
    FrameList& frames_;
    // Frames added before any name line get an empty name document.
    std::string nameRtf_ = WriteNameDocument({});
    std::string delayText_;
};

}  // namespace

ScriptFrames ReadScriptFrames(const QString& file)
{
    ScriptFrames result;
    if (QFileInfo(file).isDir()) {
        result.isFolder = true;
        return result;
    }
    QFile script(file);
    if (!script.open(QIODevice::ReadOnly)) {
        result.openError = script.errorString();
        return result;
    }
    const QByteArray bytes = script.readAll();
    FrameListReplay replay(result.frames);
    result.read = ReplayScript(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), replay);
    return result;
}

}  // namespace tavrimo
