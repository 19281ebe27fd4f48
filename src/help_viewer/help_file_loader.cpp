#include "help_viewer/help_file_loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace tavrimo {
namespace {

QString FindHelpFile(const QString& name, const QStringList& searchDirectories)
{
    if (QFileInfo(name).isAbsolute())
        return QFileInfo::exists(name) ? name : QString();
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

QStringList HelpSearchDirectories(const QString& executableDirectory)
{
    const QDir bin(executableDirectory);
    return {bin.absolutePath(), QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/tavrimo")))};
}

HelpLoadResult LoadHelpFile(const QString& name, const QStringList& searchDirectories)
{
    const QString path = FindHelpFile(name, searchDirectories);
    if (path.isEmpty()) {
        QString where = QFileInfo(name).isAbsolute() ? QString() : QStringLiteral("\n\nLooked in:");
        if (!where.isEmpty())
            for (const QString& directory : searchDirectories)
                where += u'\n' + QDir::toNativeSeparators(directory);
        return Problem(QStringLiteral("Cannot find the help file %1.%2").arg(name, where));
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Problem(QStringLiteral("Cannot read the help file %1:\n%2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Problem(QStringLiteral("Cannot read the help file %1:\n%2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return Problem(QStringLiteral("The help file %1 is not UTF-8 text.").arg(QDir::toNativeSeparators(path)));

    HelpParseResult parsed = ParseHelpFile(text);
    if (!parsed.ok())
        return Problem(QStringLiteral("The help file %1 is damaged (line %2):\n%3")
                           .arg(QDir::toNativeSeparators(path), QString::number(parsed.errorLine), parsed.error));
    HelpLoadResult result;
    result.file = std::move(parsed.file);
    return result;
}

}  // namespace tavrimo
