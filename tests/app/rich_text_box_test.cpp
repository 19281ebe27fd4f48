// The rich-text box on its own: coloured characters go in and come back out
// exactly, and filling it is one change of its document however many colour
// runs the name has (a change a run laid the line out again each time).

#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include "app/rich_text_box.h"
#include "base/qt_text.h"
#include "colour/name_document.h"
#include "colour/palette.h"
#include "test_support.h"

using namespace tavrimo;

namespace {

// `letters` letters, the colour changing at each: a run a letter.
ColouredText AlternatingName(int letters)
{
    ColouredText name;
    for (int i = 0; i < letters; ++i)
        name.push_back({static_cast<char>('a' + i % 26), Palette()[static_cast<std::size_t>(i) % 2].value});
    return name;
}

// The box reads a line break's colour from the format of the line it ends,
// not from the break itself: only the letters' colours are compared.
ColouredText BreaksUncoloured(ColouredText text)
{
    for (ColouredChar& c : text)
        if (c.byte == '\n')
            c.colour = 0;
    return text;
}

}  // namespace

class RichTextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void colouredTextReadsBackExactly_data()
    {
        QTest::addColumn<ColouredText>("text");
        QTest::newRow("empty") << ColouredText{};
        QTest::newRow("one run") << test::Coloured({{"Tavrimo", test::kRed}});
        QTest::newRow("runs") << test::Coloured({{"ab", test::kRed}, {"cd", test::kGreen}, {"e", test::kRed}});
        QTest::newRow("high bytes") << test::Coloured({{"J\xE9r\xF4me \x80", test::kBlue}, {"\xFF", kBlack}});
        QTest::newRow("lines") << test::Coloured({{"ab\n", test::kRed}, {"c\nd", test::kGreen}, {"\n", kBlack}});
        QTest::newRow("a run a letter") << AlternatingName(2000);
        // The longest name a script line can hold, a colour a letter: this
        // took minutes to show while each run was a change of its own.
        QTest::newRow("longest line") << AlternatingName(32700);
    }
    void colouredTextReadsBackExactly()
    {
        QFETCH(ColouredText, text);
        RichTextBox box;
        box.setColouredText(text, test::kGreen);
        QCOMPARE(BreaksUncoloured(box.colouredText()), BreaksUncoloured(text));
        QCOMPARE(box.SelColor(), test::kGreen);  // what typing goes on in
        QCOMPARE(BreaksUncoloured(ReadNameDocument(box.TextRTF()).text), BreaksUncoloured(text));
    }

    // However many runs a name has, filling the box changes its document as
    // often as for a name of one run: the line is not laid out again a run.
    void fillingChangesTheDocumentAsOftenWhateverTheRuns_data()
    {
        QTest::addColumn<bool>("throughDocument");
        QTest::newRow("coloured text") << false;
        QTest::newRow("name document") << true;
    }
    void fillingChangesTheDocumentAsOftenWhateverTheRuns()
    {
        QFETCH(bool, throughDocument);
        RichTextBox box;
        box.show();
        const auto changesToShow = [&box, throughDocument](const ColouredText& name) {
            box.setColouredText(test::Coloured({{"before", test::kBlue}}), kBlack);
            QSignalSpy changes(box.document(), &QTextDocument::contentsChange);
            if (throughDocument)
                box.SetTextRTF(WriteNameDocument(name));
            else
                box.setColouredText(name, kBlack);
            if (box.colouredText() != name)
                return -1;
            return static_cast<int>(changes.count());
        };
        const int oneRun = changesToShow(test::Coloured({{std::string(500, 'a'), test::kRed}}));
        QVERIFY(oneRun > 0);
        QCOMPARE(changesToShow(AlternatingName(500)), oneRun);
    }

    void selectionReplacedInOneChange()
    {
        RichTextBox box;
        box.setColouredText(test::Coloured({{"<>", kBlack}}), kBlack);
        box.SetSelStart(1);
        const ColouredText name = AlternatingName(500);
        QSignalSpy changes(box.document(), &QTextDocument::contentsChange);
        box.SetSelColouredText(name);
        QCOMPARE(changes.count(), 1);
        ColouredText expected = test::Coloured({{"<", kBlack}});
        expected.insert(expected.end(), name.begin(), name.end());
        expected.push_back({'>', kBlack});
        QCOMPARE(box.colouredText(), expected);
    }

    void linesInsertedInOneChange()
    {
        RichTextBox box;
        const std::string first = WriteNameDocument(AlternatingName(300));
        const std::string second = WriteNameDocument(test::Coloured({{"xy", test::kBlue}}));
        QSignalSpy changes(box.document(), &QTextDocument::contentsChange);
        box.SetSelRTFLines({first, second});
        QCOMPARE(changes.count(), 1);
        ColouredText expected = AlternatingName(300);
        expected.push_back({'\n', 0});
        for (const ColouredChar& c : test::Coloured({{"xy", test::kBlue}}))
            expected.push_back(c);
        expected.push_back({'\n', 0});
        QCOMPARE(BreaksUncoloured(box.colouredText()), expected);
    }
};

QTEST_MAIN(RichTextBoxTest)
#include "rich_text_box_test.moc"
