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
    std::string nameRtf_ = WriteNameDocument({});
    std::string delayText_;
};

QString ReadError(const ScriptReadResult& result)
{
    switch (result.status) {
    case ScriptReadStatus::ListFull:
        return QStringLiteral("it holds more than %1 frames (\"wait\" lines).").arg(FrameList::kCapacity);
    case ScriptReadStatus::KeywordTooFar:
        return QStringLiteral("line %1: its \"set name\" or \"wait\" starts too far into the line to be read.")
            .arg(result.line);
    case ScriptReadStatus::NameRefused:
        return QStringLiteral("line %1: its name is too long, %2 characters or more.")
            .arg(result.line)
            .arg(kLongestPosition);
    case ScriptReadStatus::CannotOpen:
        return QStringLiteral("it cannot be opened.");
    case ScriptReadStatus::Read:
        break;
    }
    return {};
}

}  // namespace

ScriptFrames ReadScriptFrames(const QString& file)
{
    ScriptFrames result;
    if (QFileInfo(file).isDir()) {
        result.error = QStringLiteral("it is a folder.");
        return result;
    }
    QFile script(file);
    if (!script.open(QIODevice::ReadOnly)) {
        result.error = script.errorString() + QLatin1Char('.');
        return result;
    }
    const QByteArray bytes = script.readAll();
    FrameListReplay replay(result.frames);
    result.error
        = ReadError(ReplayScript(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), replay));
    return result;
}

}  // namespace tavrimo
