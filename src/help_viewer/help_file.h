#pragma once
// The help file: UTF-8 text in a small line-based format that
// src/assets/help/README.md describes. Topics keep their file order; a
// topic's body is an HTML fragment for QTextBrowser. Pictures travel inside
// the file, so the help stays one file wherever it is installed.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tavrimo {

inline constexpr QStringView kHelpFormatLine = u"@tavrimo-help 1";

struct HelpTopic {
    QString id;
    QString title;
    QStringList keywords;
    QString body;
};

struct HelpFile {
    QString title;
    QList<HelpTopic> topics;
    QMap<QString, QByteArray> pictures;  // by name: PNG files, as bytes

    const HelpTopic* topic(QStringView id) const;
};

struct HelpParseResult {
    HelpFile file;
    QString error;      // empty when the text is a valid help file
    int errorLine = 0;  // 1-based
    bool ok() const { return error.isEmpty(); }
};

HelpParseResult ParseHelpFile(QStringView text);

}  // namespace tavrimo
