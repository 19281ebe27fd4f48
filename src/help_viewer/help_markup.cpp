/*
 * Measures a topic body's HTML without building it. MarkupWalk scans for each '<', reads the tag
 * and keeps a stack of open elements that follows how the elements would nest. Open counts each
 * start tag and may push it, Close pops back to a matching name, and Push and Pop keep tables_
 * equal to the number of table-like entries on the stack. The first limit that is passed ends the
 * walk and is reported with the offset of that tag; CheckTopicMarkup runs a fresh walk for each
 * body.
 */
#include "help_viewer/help_markup.h"

#include <QList>
#include <QString>

#include "help_viewer/help_limits.h"

namespace tavrimo {
namespace {

// An element as the walk keeps it open. A name with an entity in it may
// stand for any element once decoded, so it counts as a table and matches
// no closing tag.
struct OpenElement {
    QString name;
    // Set when the name holds '&'; such an element counts as a table and halts Close's search.
    bool uncertain = false;
    bool isTable() const { return uncertain || name == u"table"; }
};

// These never take children, so they are not pushed even without a trailing slash.
bool IsEmptyElement(const QString& name) { return name == u"img" || name == u"hr" || name == u"br" || name == u"meta"; }

// The parents an element may have; any, when this gives no list.
bool AllowedIn(const QString& name, const OpenElement& parent)
{
    // An uncertain parent accepts anything, which keeps the deeper nesting.
    if (parent.uncertain)
        return true;
    const QString& p = parent.name;
    // AllowedIn returning false makes Open pop the parent; example: a dt opened inside a p inside
    // a dl pops the p and stops at the dl.
    if (name == u"dd" || name == u"dt")
        return p == u"dl";
    if (name == u"tr")
        return p == u"table" || p == u"thead" || p == u"tbody" || p == u"tfoot";
    if (name == u"td" || name == u"th")
        return p == u"tr";
    if (name == u"thead" || name == u"tbody" || name == u"tfoot" || name == u"caption")
        return p == u"table";
    if (name == u"body")
        return p != u"head";
    return true;
}

class MarkupWalk {
public:
    explicit MarkupWalk(QStringView text) : text_(text) {}

    std::optional<MarkupProblem> Run()
    {
        while (pos_ < text_.size()) {
            // Text between tags is skipped; only '<' starts a tag, and the tag's start offset is
            // kept for the report.
            if (text_[pos_++] != u'<')
                continue;
            if (auto problem = Tag(pos_ - 1))
                return problem;
        }
        return std::nullopt;
    }

private:
    bool At(char16_t c, qsizetype ahead = 0) const { return pos_ + ahead < text_.size() && text_[pos_ + ahead] == c; }

    void SkipSpace()
    {
        while (pos_ < text_.size() && text_[pos_].isSpace() && text_[pos_] != QChar::ParagraphSeparator)
            ++pos_;
    }

    void SkipPast(char16_t c)
    {
        while (pos_ < text_.size() && text_[pos_++] != c) {}
    }

    // A tag name or attribute, quoted or not.
    QString Word()
    {
        const qsizetype start = pos_;
        if (At(u'"')) {
            ++pos_;
            SkipPast(u'"');
            // The max keeps the length at zero when the closing quote is missing and pos_ has run
            // to the end.
            return text_.mid(start + 1, std::max<qsizetype>(0, pos_ - start - 2)).toString();
        }
        if (At(u'\'')) {
            ++pos_;
            while (pos_ < text_.size()) {
                const QChar c = text_[pos_++];
                // A quote with a backslash before it does not end the value; on the first pass
                // pos_ - 2 is the opening quote itself.
                if (c == u'\'' && text_[pos_ - 2] != u'\\')
                    break;
            }
            return text_.mid(start + 1, std::max<qsizetype>(0, pos_ - start - 2)).toString();
        }
        while (pos_ < text_.size()) {
            const QChar c = text_[pos_];
            // An unquoted word stops at '>', '/>', '<', '=' or space, so an attribute name ends
            // before its value.
            if (c == u'>' || (c == u'/' && At(u'>', 1)) || c == u'<' || c == u'=' || c.isSpace())
                break;
            ++pos_;
        }
        return text_.mid(start, pos_ - start).toString();
    }

    void Attributes()
    {
        while (pos_ < text_.size()) {
            SkipSpace();
            if (At(u'>') || At(u'/'))
                return;
            // An empty word means no progress, so stopping here keeps the loop from spinning on a
            // stray '<' or '='; Tag then skips to '>'.
            if (Word().isEmpty())
                return;
            SkipSpace();
            if (At(u'=')) {
                ++pos_;
                SkipSpace();
                Word();
            }
        }
    }

    std::optional<MarkupProblem> Tag(qsizetype start)
    {
        SkipSpace();
        if (At(u'!')) {
            ++pos_;
            // A comment runs to the next "-->", or to the end when there is none; other '<!' forms
            // end at the first '>'.
            if (At(u'-') && At(u'-', 1)) {
                const qsizetype end = text_.indexOf(u"-->", pos_ + 2);
                pos_ = end < 0 ? text_.size() : end + 3;
            } else {
                SkipPast(u'>');
            }
            return std::nullopt;
        }
        if (At(u'/')) {
            ++pos_;
            // An end tag only closes and never counts toward the element limit.
            const QString name = Word().toLower().trimmed();
            SkipPast(u'>');
            Close(name);
            return std::nullopt;
        }
        const QString name = Word().toLower();
        if (pos_ < text_.size() && text_[pos_].isSpace())
            Attributes();
        bool selfClosed = false;
        // Everything up to '>' is skipped, and any '/' in that stretch marks the tag as
        // self-closed; for example, both <br/> and <p a=1 /> set it.
        for (; pos_ < text_.size() && text_[pos_] != u'>'; ++pos_)
            selfClosed = selfClosed || text_[pos_] == u'/';
        // Steps past the '>', or one past the end when there was none; Run's loop test then ends
        // the walk.
        ++pos_;
        return Open(name, selfClosed, start);
    }

    std::optional<MarkupProblem> Open(const QString& name, bool selfClosed, qsizetype start)
    {
        // The count rises before any check, so the tag that makes it 2001 is the one reported.
        if (++elements_ > kHelpMaxElementsPerTopic)
            return MarkupProblem{MarkupProblem::Kind::TooManyElements, start};
        const bool uncertain = name.contains(u'&');
        if (!uncertain) {
            // A cell or row outside a table gets one made for it.
            if ((name == u"td" || name == u"th") && !IsOpen(u"tr")) {
                Push({QStringLiteral("table")});
                Push({QStringLiteral("tr")});
            } else if (name == u"tr" && !IsOpen(u"table")) {
                Push({QStringLiteral("table")});
            }
            // A p or li directly inside its own kind closes that one first, so <li>a<li>b stays
            // one level deep.
            if ((name == u"p" || name == u"li") && !open_.isEmpty() && !open_.last().uncertain
                && open_.last().name == name)
                Pop();
            // Pops the parents that cannot hold this element; example: a td opened while table, tr
            // and td are open pops the td and stops at the tr.
            while (!open_.isEmpty() && !AllowedIn(name, open_.last()))
                Pop();
        }
        // An element without a name is never a parent: what follows goes
        // into the element around it.
        if (!selfClosed && !name.isEmpty() && (uncertain || !IsEmptyElement(name)))
            Push({name, uncertain});
        // The limits are checked after the push, so an element that stays open counts toward the
        // depth it creates; empty elements add none.
        if (open_.size() > kHelpMaxNesting)
            return MarkupProblem{MarkupProblem::Kind::NestedTooDeep, start};
        if (tables_ > kHelpMaxTableNesting)
            return MarkupProblem{MarkupProblem::Kind::TablesNestedTooDeep, start};
        return std::nullopt;
    }

    // Closes the innermost open element of that name and all inside it.
    void Close(const QString& name)
    {
        // An end tag with no name, or with an entity in it, names nothing certain, so it changes
        // nothing.
        if (name.isEmpty() || name.contains(u'&'))
            return;
        for (qsizetype i = open_.size() - 1; i >= 0; --i) {
            // The search stops at an uncertain element, because it may be the one named; leaving
            // everything open keeps the deeper count.
            if (open_[i].uncertain)
                return;
            if (open_[i].name == name) {
                while (open_.size() > i)
                    Pop();
                return;
            }
        }
    }

    bool IsOpen(QStringView name) const
    {
        for (const OpenElement& element : open_)
            if (element.name == name)
                return true;
        return false;
    }

    void Push(OpenElement element)
    {
        // tables_ counts the table-like entries on the stack, so every change to open_ must go
        // through Push and Pop.
        tables_ += element.isTable() ? 1 : 0;
        open_.append(std::move(element));
    }

    void Pop()
    {
        tables_ -= open_.last().isTable() ? 1 : 0;
        open_.removeLast();
    }

    QStringView text_;
    qsizetype pos_ = 0;
    int elements_ = 0;
    int tables_ = 0;
    QList<OpenElement> open_;
};

}  // namespace

std::optional<MarkupProblem> CheckTopicMarkup(QStringView body) { return MarkupWalk(body).Run(); }

}  // namespace tavrimo
