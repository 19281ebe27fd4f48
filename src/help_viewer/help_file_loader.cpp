/*
 * Turns a help file name into a parsed HelpFile, or into a message for the player. LoadHelpFile
 * resolves the name with FindHelpFile against the folders that HelpSearchDirectories lists. It
 * then checks that the path is a plain file no larger than kHelpFileMaxBytes, reads it, decodes it
 * as UTF-8 and hands the text to ParseHelpFile. Each failure returns early through Problem with an
 * explanation and an empty file, so callers test ok() before they use file.
 */
#include "help_viewer/help_file_loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "help_viewer/help_limits.h"

namespace tavrimo {
namespace {

QString FindHelpFile(const QString& name, const QStringList& searchDirectories)
{
    // An absolute name skips the folder list; here it only has to exist, because the file checks
    // come later in LoadHelpFile.
    if (QFileInfo(name).isAbsolute())
        return QFileInfo::exists(name) ? name : QString();
    // Folders are tried in the given order and the first regular file wins, so a copy beside the
    // executable hides an installed one.
    for (const QString& directory : searchDirectories) {
        const QString candidate = QDir(directory).filePath(name);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

HelpLoadResult Problem(const QString& text)
{
    HelpLoadResult result;
    result.problem = text;
    return result;
}

}  // namespace

// Example: for the executable folder /opt/x/bin this gives /opt/x/bin and /opt/x/share/tavrimo;
// cleanPath folds the ".." away.
QStringList HelpSearchDirectories(const QString& executableDirectory)
{
    const QDir bin(executableDirectory);
    return {bin.absolutePath(), QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/tavrimo")))};
}

HelpLoadResult LoadHelpFile(const QString& name, const QStringList& searchDirectories)
{
    const QString path = FindHelpFile(name, searchDirectories);
    if (path.isEmpty()) {
        // The searched folders are listed only for a relative name, since an absolute one was
        // never looked for in them.
        QString where = QFileInfo(name).isAbsolute() ? QString() : QStringLiteral("\n\nLooked in:");
        if (!where.isEmpty())
            for (const QString& directory : searchDirectories)
                where += u'\n' + QDir::toNativeSeparators(directory);
        return Problem(QStringLiteral("Cannot find the help file %1.%2").arg(name, where));
    }

    const auto cannotRead = [&path](const QString& why) {
        return Problem(QStringLiteral("Cannot read the help file %1:\n%2").arg(QDir::toNativeSeparators(path), why));
    };
    // With kHelpFileMaxBytes at 2 * 1024 * 1024, the division gives 2, so the message reads
    // "larger than 2 MiB".
    const QString tooLarge
        = QStringLiteral("It is larger than %1 MiB, more than any help file.").arg(kHelpFileMaxBytes / (1024 * 1024));
    // Opening a pipe would wait for a writer, and a device may never end:
    // only a plain file of a bounded size is read.
    const QFileInfo info(path);
    if (!info.isFile())
        return cannotRead(QStringLiteral("It is not a file."));
    if (info.size() > kHelpFileMaxBytes)
        return cannotRead(tooLarge);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotRead(file.errorString());
    // A sequential device has no fixed end to read up to, so it is refused like the non-file case
    // above.
    if (file.isSequential())
        return cannotRead(QStringLiteral("It is not a file."));
    // It may have grown since it was looked at.
    const QByteArray bytes = file.read(kHelpFileMaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return cannotRead(file.errorString());
    // Reading one byte past the limit tells a file that grew beyond it apart from one exactly at
    // the limit.
    if (bytes.size() > kHelpFileMaxBytes)
        return cannotRead(tooLarge);

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // The error flag covers the whole buffer, so a single invalid sequence anywhere rejects the
    // file.
    if (utf8.hasError())
        return Problem(QStringLiteral("The help file %1 is not UTF-8 text.").arg(QDir::toNativeSeparators(path)));

    HelpParseResult parsed = ParseHelpFile(text);
    // errorLine is already 1-based, so it is shown as it is.
    if (!parsed.ok())
        return Problem(QStringLiteral("The help file %1 is damaged (line %2):\n%3")
                           .arg(QDir::toNativeSeparators(path), QString::number(parsed.errorLine), parsed.error));
    HelpLoadResult result;
    result.file = std::move(parsed.file);
    return result;
}

}  // namespace tavrimo
