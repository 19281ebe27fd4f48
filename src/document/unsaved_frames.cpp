/*
 * Saves unsaved frames as compact JSON and reads them back. The name and delay texts are stored as
 * base64, so their raw bytes come back unchanged; the file path is stored as a plain string.
 * Writing goes through QSaveFile, so an earlier copy is replaced only when the new one is
 * complete. Reading rejects a missing or oversized file, anything that is not a JSON object, bad
 * base64, more frames than FrameList::kCapacity, or no frames at all, and gives nothing rather
 * than part of the data.
 */
#include "document/unsaved_frames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace tavrimo {
namespace {

// Names and delays are the game's 8-bit text: kept byte for byte.
QString Bytes(const std::string& bytes)
{
    // Base64 output is plain ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64());
}

std::optional<std::string> FromBytes(const QJsonValue& value)
{
    // A missing key gives an undefined value, which is not a string, so a missing field fails too.
    if (!value.isString())
        return std::nullopt;
    // With AbortOnBase64DecodingErrors, a stray character fails the decoding instead of being
    // skipped.
    const auto decoded
        = QByteArray::fromBase64Encoding(value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The decoding result converts to false when the decoding failed.
    if (!decoded)
        return std::nullopt;
    return decoded.decoded.toStdString();
}

// Far above what 100 frames of any name the editor takes need.
constexpr qint64 kLargestFile = 512 * 1024 * 1024;

}  // namespace

bool KeepUnsavedFrames(const QString& file, const UnsavedFrames& unsaved)
{
    QJsonArray frames;
    for (const AnimationFrame& frame : unsaved.frames)
        frames.append(QJsonObject{{"name", Bytes(frame.nameRtf)}, {"delay", Bytes(frame.delayText)}});
    const QJsonObject root{{"frames", frames},
                           {"name", Bytes(unsaved.nameRtf)},
                           {"delay", Bytes(unsaved.delayText)},
                           {"file", unsaved.currentFile}};
    // Creates the folders that will hold the file. A failure here is not checked; it shows up when
    // open() fails.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    // commit() puts the new file in place only if every write succeeded. On false, any earlier
    // file is left as it was.
    return out.commit();
}

std::optional<UnsavedFrames> ReadUnsavedFrames(const QString& file)
{
    QFile in(file);
    // The size check works on the file's name, before it is opened, so an oversized file is never
    // read.
    if (!QFileInfo(file).isFile() || in.size() > kLargestFile || !in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    UnsavedFrames unsaved;
    for (const QJsonValue& value : root.value("frames").toArray()) {
        const auto name = FromBytes(value.toObject().value("name"));
        const auto delay = FromBytes(value.toObject().value("delay"));
        // One bad frame, or one beyond capacity, rejects the whole file; the frames read so far
        // are not kept.
        if (!name || !delay || unsaved.frames.size() >= FrameList::kCapacity)
            return std::nullopt;
        unsaved.frames.push_back({*name, *delay});
    }
    const auto name = FromBytes(root.value("name"));
    const auto delay = FromBytes(root.value("delay"));
    if (unsaved.frames.empty() || !name || !delay)
        return std::nullopt;
    unsaved.nameRtf = *name;
    unsaved.delayText = *delay;
    // A missing file key gives an empty path.
    unsaved.currentFile = root.value("file").toString();
    return unsaved;
}

// Whether the removal succeeded is not checked, so a file that is already gone is no error.
void ForgetUnsavedFrames(const QString& file) { QFile::remove(file); }

}  // namespace tavrimo
