/*
 * Parses the text of a help file into a titled list of topics and a set of PNG pictures, stopping
 * at the first problem with a message and its line. Parser walks the lines in order. The first
 * line must be the format line; lines starting with @ are directives, @@ stands for a literal @,
 * @# is a comment, and any other line is body text of the latest topic. While a @picture is open,
 * lines are Base64 until @end. Checks that need a whole topic run when the next topic starts and
 * at the end, and counts of topics, keywords and picture memory run across the whole file.
 */
#include "help_viewer/help_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <utility>

#include "help_viewer/help_limits.h"
#include "help_viewer/help_markup.h"

namespace tavrimo {
namespace {

// Allows ASCII letters, digits, dash and underscore, and needs at least one character.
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
        // Drops a leading byte order mark so the format line compares equal.
        if (text.startsWith(QChar(0xFEFF)))
            text = text.mid(1);
        const QList<QStringView> lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            lineNumber_ = static_cast<int>(i + 1);
            QStringView line = lines[i];
            // Both \n and \r\n line endings read alike.
            if (line.endsWith(u'\r'))
                line.chop(1);
            // Stops at the first failure without running Finish, so the result holds the error and
            // whatever was read so far.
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

    // The current topic is always the last one appended. It is null before the first @topic.
    HelpTopic* CurrentTopic() { return result_.file.topics.isEmpty() ? nullptr : &result_.file.topics.last(); }

    bool ParseLine(QStringView line)
    {
        if (lineNumber_ == 1) {
            if (line.trimmed() != kHelpFormatLine)
                return Fail(QStringLiteral("The first line is not \"%1\".").arg(kHelpFormatLine));
            return true;
        }
        // Inside a picture every line goes to AddPictureLine, including lines that start with @.
        if (!pictureName_.isEmpty())
            return AddPictureLine(line);
        // "@@text" keeps "@text" as body text, because only one @ is dropped.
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
        // The name runs up to the first space, and the value is the trimmed rest. With no space,
        // the value is empty.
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
        // These checks act on the previous topic, so they must run before the new one is appended
        // and becomes current.
        if (!CheckTopicHasTitle() || !CheckMarkupOfCurrentTopic())
            return false;
        if (result_.file.topics.size() >= kHelpMaxTopics)
            return Fail(QStringLiteral("The help file holds more than %1 topics.").arg(kHelpMaxTopics));
        ids_.insert(id);
        result_.file.topics.append(HelpTopic{id, {}, {}, {}});
        topicLine_ = lineNumber_;
        topicKeywords_.clear();
        bodyLines_.clear();
        return true;
    }

    bool SetTitle(const QString& title)
    {
        if (title.isEmpty())
            return Fail(QStringLiteral("The title is empty."));
        // A title before the first topic belongs to the file, and later ones belong to the current
        // topic.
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
        // Example: "Colour; colour ;Colour" adds "Colour" and "colour", since the comparison is
        // case-sensitive. The repeat is skipped and the file-wide count rises by 2.
        for (const QString& keyword : list.split(u';')) {
            const QString trimmed = keyword.simplified();
            if (!trimmed.isEmpty() && !topicKeywords_.contains(trimmed)) {
                if (++keywordCount_ > kHelpMaxKeywords)
                    return Fail(QStringLiteral("The help file holds more than %1 keywords.").arg(kHelpMaxKeywords));
                topicKeywords_.insert(trimmed);
                topic->keywords.append(trimmed);
            }
        }
        return true;
    }

    bool StartPicture(const QString& name)
    {
        if (!IsValidTopicId(name))
            return Fail(QStringLiteral("\"%1\" is not a valid picture name.").arg(name));
        // The name is only stored at @end. While a picture is open, no other @picture line is read
        // as a directive.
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
            // Any other line starting with @ means the @end is missing. The error is reported at
            // the @picture line.
            if (line.startsWith(u'@'))
                return Fail(QStringLiteral("The picture \"%1\" has no @end.").arg(pictureName_), pictureLine_);
            pictureBase64_ += line.trimmed().toLatin1();
            return true;
        }
        // Strict decoding: one invalid character fails, and so does decoding to nothing.
        const auto decoded = QByteArray::fromBase64Encoding(pictureBase64_, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || decoded.decoded.isEmpty())
            return Fail(QStringLiteral("The picture \"%1\" is not Base64 text.").arg(pictureName_), pictureLine_);
        static const QByteArray png("\x89PNG\r\n\x1a\n", 8);
        if (!decoded.decoded.startsWith(png))
            return Fail(QStringLiteral("The picture \"%1\" is not a PNG file.").arg(pictureName_), pictureLine_);
        // Pictures are stored only after their memory has been counted against the limit.
        if (!CountPictureMemory(decoded.decoded))
            return false;
        result_.file.pictures.insert(pictureName_, decoded.decoded);
        pictureName_.clear();
        pictureBase64_.clear();
        return true;
    }

    // What the picture will take once decoded, from its header alone.
    bool CountPictureMemory(const QByteArray& bytes)
    {
        // Reads only the size and format. An unknown format counts as 64 bits, and no pixel counts
        // as less than 4 bytes. Example: a 200 by 100 picture with 8-bit pixels adds 80,000 bytes
        // to the running total for all pictures.
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "PNG");
        const QSize size = reader.size();
        if (!size.isValid() || size.isEmpty())
            return Fail(QStringLiteral("The picture \"%1\" is not a PNG file.").arg(pictureName_), pictureLine_);
        const QImage::Format format = reader.imageFormat();
        const int bits = format == QImage::Format_Invalid ? 64 : QImage::toPixelFormat(format).bitsPerPixel();
        const qint64 bytesPerPixel = std::max(4, (bits + 7) / 8);
        pictureBytes_ += qint64(size.width()) * size.height() * bytesPerPixel;
        if (pictureBytes_ > kHelpPicturesMaxBytes)
            return Fail(QStringLiteral("The pictures would take more than %1 MiB of memory when shown.")
                            .arg(kHelpPicturesMaxBytes / (1024 * 1024)),
                        pictureLine_);
        return true;
    }

    // What the current topic's HTML costs to show stays within the limits.
    bool CheckMarkupOfCurrentTopic()
    {
        const HelpTopic* topic = CurrentTopic();
        if (!topic)
            return true;
        // The check runs on the untrimmed body, whose offsets match bodyLines_.
        const std::optional<MarkupProblem> problem = CheckTopicMarkup(topic->body);
        if (!problem)
            return true;
        // The line of the body that holds the tag.
        const auto after
            = std::upper_bound(bodyLines_.cbegin(), bodyLines_.cend(), problem->offset,
                               [](qsizetype offset, const BodyLine& line) { return offset < line.offset; });
        const int line = after == bodyLines_.cbegin() ? topicLine_ : std::prev(after)->lineNumber;
        switch (problem->kind) {
        case MarkupProblem::Kind::TooManyElements:
            return Fail(QStringLiteral("The topic \"%1\" holds more than %2 elements.")
                            .arg(topic->id)
                            .arg(kHelpMaxElementsPerTopic),
                        line);
        case MarkupProblem::Kind::NestedTooDeep:
            return Fail(QStringLiteral("Elements nest more than %1 deep.").arg(kHelpMaxNesting), line);
        case MarkupProblem::Kind::TablesNestedTooDeep:
            return Fail(QStringLiteral("Tables nest more than %1 deep.").arg(kHelpMaxTableNesting), line);
        }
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
        // Blank lines before the first topic are allowed.
        if (!topic) {
            if (!line.trimmed().isEmpty())
                return Fail(QStringLiteral("Text before the first topic."));
            return true;
        }
        // Records where each line starts in the body, so markup problems can be traced back to a
        // line.
        bodyLines_.append({topic->body.size(), lineNumber_});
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
        // Runs the checks that StartTopic would have run for a following topic, then the checks on
        // the whole file.
        if (!pictureName_.isEmpty()) {
            Fail(QStringLiteral("The picture \"%1\" has no @end.").arg(pictureName_), pictureLine_);
            return;
        }
        if (!CheckTopicHasTitle() || !CheckMarkupOfCurrentTopic())
            return;
        if (result_.file.title.isEmpty())
            Fail(QStringLiteral("The help file has no title."), 1);
        else if (result_.file.topics.isEmpty())
            Fail(QStringLiteral("The help file has no topics."), 1);
        else
            CheckPictureReferences();
        // Trimming comes last because the markup check relied on the untrimmed offsets. It also
        // runs when the file-level checks failed.
        for (HelpTopic& topic : result_.file.topics)
            topic.body = topic.body.trimmed();
    }

    struct BodyLine {
        qsizetype offset;  // in the topic's body
        int lineNumber;
    };

    HelpParseResult result_;
    QSet<QString> ids_;
    QSet<QString> topicKeywords_;
    int keywordCount_ = 0;
    QList<BodyLine> bodyLines_;  // of the current topic
    // Summed over all pictures in the file.
    qint64 pictureBytes_ = 0;
    int lineNumber_ = 0;
    int topicLine_ = 0;
    QString pictureName_;  // the picture being read; empty outside one
    QByteArray pictureBase64_;
    int pictureLine_ = 0;
};

}  // namespace

// Linear search, returning the first topic with that id. Parsing rejects repeated ids.
const HelpTopic* HelpFile::topic(QStringView id) const
{
    for (const HelpTopic& t : topics)
        if (t.id == id)
            return &t;
    return nullptr;
}

// A fresh Parser for each call, so no state carries over from one file to the next.
HelpParseResult ParseHelpFile(QStringView text) { return Parser().Run(text); }

}  // namespace tavrimo
