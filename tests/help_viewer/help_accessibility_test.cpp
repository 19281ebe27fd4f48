// What a screen reader meets in the help viewer: each control's role and
// name, and Alt keys that each reach one control.

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>
#include <map>

#include "help_viewer/help_window.h"

namespace tavrimo {
namespace {

// Parses a one-topic help file for each test to build a window from. A parse failure stops the
// whole run with qFatal, since no row could pass without it.
HelpFile Fixture()
{
    HelpParseResult parsed = ParseHelpFile(QStringLiteral("@tavrimo-help 1\n"
                                                          "@title Fixture Help\n"
                                                          "@topic colours\n"
                                                          "@title The colours\n"
                                                          "@keywords Colours; red\n"
                                                          "<p>Press a button.</p>\n"));
    if (!parsed.ok())
        qFatal("fixture: %s", qPrintable(parsed.error));
    return parsed.file;
}

}  // namespace

class HelpAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void controlsHaveRolesAndNames_data();
    void controlsHaveRolesAndNames();
    void altKeysAreUnique();
};

// Each row names a control by its object name, the role a screen reader gets for it, and the
// accessible name it reads out. The role travels as an int because the column is declared int.
void HelpAccessibilityTest::controlsHaveRolesAndNames_data()
{
    QTest::addColumn<QString>("control");  // empty: the window itself
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    const struct {
        const char* control;
        QAccessible::Role role;
        const char* name;
    } rows[] = {
        {"", QAccessible::Client, "Fixture Help"},
        {"cmdBack", QAccessible::Button, "Back"},
        {"cmdForward", QAccessible::Button, "Forward"},
        {"tabNavigation", QAccessible::Client, "Contents and index"},
        {"lstContents", QAccessible::List, "Topics"},
        {"txtKeyword", QAccessible::EditableText, "Type a word to look for:"},
        {"lstKeywords", QAccessible::List, "Keywords"},
        {"cmdDisplay", QAccessible::Button, "Display"},
        {"txtTopic", QAccessible::StaticText, "Page"},  // read-only: read, not typed into
    };
    // A row with an empty control is tagged "window", so each tag is distinct and readable in the
    // test output.
    for (const auto& row : rows)
        QTest::newRow(*row.control ? row.control : "window")
            << QString::fromLatin1(row.control) << int(row.role) << QString::fromLatin1(row.name);
}

void HelpAccessibilityTest::controlsHaveRolesAndNames()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    HelpWindow window(Fixture());
    window.ShowContents();
    window.show();
    // findChild searches the whole widget tree by object name and yields null when no control has
    // that name, which the next check turns into a failure.
    QObject* object = control.isEmpty() ? static_cast<QObject*>(&window) : window.findChild<QWidget*>(control);
    QVERIFY(object);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    QVERIFY(face);
    QCOMPARE(int(face->role()), role);
    QCOMPARE(face->text(QAccessible::Name), name);
    // Controls without a caption of their own say what they are for.
    if (control.startsWith("lst") || control == "txtKeyword")
        QVERIFY(!face->text(QAccessible::Description).isEmpty());
}

// The buttons', the tabs' and the field's label's underlined letters.
void HelpAccessibilityTest::altKeysAreUnique()
{
    HelpWindow window(Fixture());
    window.show();
    std::map<QString, QString> owners;
    QStringList shared;
    // Collects the Alt key of each caption. A caption without an ampersand mnemonic gives an empty
    // sequence and is skipped.
    const auto add = [&](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            return;
        // emplace keeps the first caption for a key, so a later caption with the same key is
        // reported as a pair with the first one.
        const auto [place, isNew] = owners.emplace(key.toString(QKeySequence::PortableText), text);
        if (!isNew)
            shared << place->second + " and " + text;
    };
    for (QPushButton* button : window.findChildren<QPushButton*>())
        add(button->text());
    for (QTabBar* tabs : window.findChildren<QTabBar*>())
        for (int tab = 0; tab < tabs->count(); ++tab)
            add(tabs->tabText(tab));
    // A label's Alt key moves focus only through its buddy, so each label with a mnemonic must
    // name one; otherwise its key would reach nothing.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        add(label->text());
        if (!QKeySequence::mnemonic(label->text()).isEmpty())
            QVERIFY2(label->buddy(), qPrintable(label->text()));
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join("; ")));
    // Counting the keys also fails when a caption loses its mnemonic, which the check for clashes
    // alone would not catch.
    QCOMPARE(owners.size(), std::size_t(6));  // Back, Forward, Contents, Index, Type..., Display
}

}  // namespace tavrimo

QTEST_MAIN(tavrimo::HelpAccessibilityTest)
#include "help_accessibility_test.moc"
