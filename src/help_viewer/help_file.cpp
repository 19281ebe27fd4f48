#include "help_viewer/help_file.h"

#include <QRegularExpression>
#include <QSet>

namespace tavrimo {
namespace {

bool IsValidTopicId(QStringView id)
{
    if (id.isEmpty())
        return false;
    for (QChar c : id) {
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'-' || c == u'_';
        if (!allowed)
            return false;
    }
    return true;
}

class Parser {
public:
    HelpParseResult Run(QStringView text)
    {
        if (text.startsWith(QChar(0xFEFF)))
            text = text.mid(1);
        const QList<QStringView> lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            lineNumber_ = static_cast<int>(i + 1);
            QStringView line = lines[i];
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (!ParseLine(line))
                return std::move(result_);
        }
        Finish();
        return std::move(result_);
    }

private:
    bool Fail(const QString& message, int line)
    {
        result_.error = message;
        result_.errorLine = line;
        return false;
    }
    bool Fail(const QString& message) { return Fail(message, lineNumber_); }

    HelpTopic* CurrentTopic() { return result_.file.topics.isEmpty() ? nullptr : &result_.file.topics.last(); }

    bool ParseLine(QStringView line)
    {
        if (lineNumber_ == 1) {
            if (line.trimmed() != kHelpFormatLine)
                return Fail(QStringLiteral("The first line is not \"%1\".").arg(kHelpFormatLine));
            return true;
        }
        if (!pictureName_.isEmpty())
            return AddPictureLine(line);
        if (line.startsWith(u"@@"))
            return AddBodyLine(line.mid(1));
        if (line.startsWith(u"@#"))
            return true;
        if (line.startsWith(u'@'))
            return ParseDirective(line.mid(1));
        return AddBodyLine(line);
    }

    bool ParseDirective(QStringView directive)
    {
        const qsizetype space = directive.indexOf(u' ');
        const QStringView name = space < 0 ? directive : directive.left(space);
        const QString value = space < 0 ? QString() : directive.mid(space + 1).trimmed().toString();

        if (name == u"topic")
            return StartTopic(value);
        if (name == u"title")
            return SetTitle(value);
        if (name == u"keywords")
            return AddKeywords(value);
        if (name == u"picture")
            return StartPicture(value);
        return Fail(QStringLiteral("Unknown directive \"@%1\".").arg(name));
    }

    bool StartTopic(const QString& id)
    {
        if (!IsValidTopicId(id))
            return Fail(QStringLiteral("\"%1\" is not a valid topic id.").arg(id));
        if (ids_.contains(id))
            return Fail(QStringLiteral("The topic id \"%1\" is used twice.").arg(id));
        if (!CheckTopicHasTitle())
            return false;
        ids_.insert(id);
        result_.file.topics.append(HelpTopic{id, {}, {}, {}});
        topicLine_ = lineNumber_;
        return true;
    }

    bool SetTitle(const QString& title)
    {
        if (title.isEmpty())
            return Fail(QStringLiteral("The title is empty."));
        QString& target = CurrentTopic() ? CurrentTopic()->title : result_.file.title;
        if (!target.isEmpty())
            return Fail(QStringLiteral("A second title."));
        target = title;
        return true;
    }

    bool AddKeywords(const QString& list)
    {
        HelpTopic* topic = CurrentTopic();
        if (!topic)
            return Fail(QStringLiteral("Keywords before the first topic."));
        for (const QString& keyword : list.split(u';')) {
            const QString trimmed = keyword.simplified();
            if (!trimmed.isEmpty() && !topic->keywords.contains(trimmed))
                topic->keywords.append(trimmed);
        }
        return true;
    }

    bool StartPicture(const QString& name)
    {
        if (!IsValidTopicId(name))
            return Fail(QStringLiteral("\"%1\" is not a valid picture name.").arg(name));
        if (result_.file.pictures.contains(name))
            return Fail(QStringLiteral("The picture name \"%1\" is used twice.").arg(name));
        pictureName_ = name;
        pictureBase64_.clear();
        pictureLine_ = lineNumber_;
        return true;
    }

    bool AddPictureLine(QStringView line)
    {
        if (line.trimmed() != u"@end") {
            if (line.startsWith(u'@'))
                return Fail(QStringLiteral("The picture \"%1\" has no @end.").arg(pictureName_), pictureLine_);
            pictureBase64_ += line.trimmed().toLatin1();
            return true;
        }
        const auto decoded = QByteArray::fromBase64Encoding(pictureBase64_, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || decoded.decoded.isEmpty())
            return Fail(QStringLiteral("The picture \"%1\" is not Base64 text.").arg(pictureName_), pictureLine_);
        static const QByteArray png("\x89PNG\r\n\x1a\n", 8);
        if (!decoded.decoded.startsWith(png))
            return Fail(QStringLiteral("The picture \"%1\" is not a PNG file.").arg(pictureName_), pictureLine_);
        result_.file.pictures.insert(pictureName_, decoded.decoded);
        pictureName_.clear();
        pictureBase64_.clear();
        return true;
    }

    // Every picture a body shows must be in the file.
    bool CheckPictureReferences()
    {
        static const QRegularExpression shown(QStringLiteral("src=\"picture:([^\"]*)\""));
        for (const HelpTopic& topic : result_.file.topics)
            for (auto match = shown.globalMatch(topic.body); match.hasNext();) {
                const QString name = match.next().captured(1);
                if (!result_.file.pictures.contains(name))
                    return Fail(
                        QStringLiteral("The topic \"%1\" shows the picture \"%2\", which the file does not hold.")
                            .arg(topic.id, name),
                        1);
            }
        return true;
    }

    bool AddBodyLine(QStringView line)
    {
        HelpTopic* topic = CurrentTopic();
        if (!topic) {
            if (!line.trimmed().isEmpty())
                return Fail(QStringLiteral("Text before the first topic."));
            return true;
        }
        topic->body += line;
        topic->body += u'\n';
        return true;
    }

    bool CheckTopicHasTitle()
    {
        const HelpTopic* topic = CurrentTopic();
        if (topic && topic->title.isEmpty())
            return Fail(QStringLiteral("The topic \"%1\" has no title.").arg(topic->id), topicLine_);
        return true;
    }

    void Finish()
    {
        if (!pictureName_.isEmpty()) {
            Fail(QStringLiteral("The picture \"%1\" has no @end.").arg(pictureName_), pictureLine_);
            return;
        }
        if (!CheckTopicHasTitle())
            return;
        if (result_.file.title.isEmpty())
            Fail(QStringLiteral("The help file has no title."), 1);
        else if (result_.file.topics.isEmpty())
            Fail(QStringLiteral("The help file has no topics."), 1);
        else
            CheckPictureReferences();
        for (HelpTopic& topic : result_.file.topics)
            topic.body = topic.body.trimmed();
    }

    HelpParseResult result_;
    QSet<QString> ids_;
    int lineNumber_ = 0;
    int topicLine_ = 0;
    QString pictureName_;  // the picture being read; empty outside one
    QByteArray pictureBase64_;
    int pictureLine_ = 0;
};

}  // namespace

const HelpTopic* HelpFile::topic(QStringView id) const
{
    for (const HelpTopic& t : topics)
        if (t.id == id)
            return &t;
    return nullptr;
}

HelpParseResult ParseHelpFile(QStringView text) { return Parser().Run(text); }

}  // namespace tavrimo
