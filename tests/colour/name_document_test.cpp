/*
 * Tests writing coloured names as RTF and reading them back. WriteNameDocument must reproduce a
 * fixed example byte for byte. It builds a colour table with one entry per distinct colour and
 * switches between entries with \cfN before each run. ReadNameDocument must give back the same
 * characters and the colour typing would continue in. It must also read RTF of other shapes and
 * return on malformed input without crashing.
 */
#include <gtest/gtest.h>

#include "colour/name_document.h"
#include "test_support.h"

namespace tavrimo {
namespace {

using test::Coloured;
using test::kGreen;
using test::kRed;

// Red "ab" then green "cd". Red becomes table entry 1 and green entry 2, so the body reads "\cf1
// ... ab\cf2 cd". Lines end in "\r\n", and the document ends with "\par }".
constexpr std::string_view kExample
    = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green255\\blue0;}\r\n"
      "\\viewkind4\\uc1\\pard\\cf1\\lang1033\\f0\\fs17 ab\\cf2 cd\r\n"
      "\\par }\r\n";

TEST(NameDocumentWriter, writesTheExampleByteForByte)
{
    const std::string document = WriteNameDocument(Coloured({{"ab", kRed}, {"cd", kGreen}}));
    EXPECT_EQ(document, kExample);
    // 193 bytes in all. Any change to the header, table or ending shifts this count.
    EXPECT_EQ(document.size(), 193u);
    // find gives the 0-based offset 77. Adding 1 gives the 1-based position 78.
    EXPECT_EQ(document.find("\\colortbl") + 1, 78u);
}

TEST(NameDocumentWriter, emptyNameKeepsItsTableSwitchAndEnding)
{
    // Even with no text, the table holds the given colour as entry 1 and the body switches to it
    // with \cf1. The blank before "\r\n" still follows the control words.
    EXPECT_EQ(WriteNameDocument({}, kBlack),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n"
              "{\\colortbl ;\\red0\\green0\\blue0;}\r\n"
              "\\viewkind4\\uc1\\pard\\cf1\\lang1033\\f0\\fs17 \r\n"
              "\\par }\r\n");
}

struct WrittenBody {
    const char* label;
    ColouredText name;
    std::string_view table;  // between "{\colortbl ;" and "}"
    std::string_view body;   // after "\pard", without the ending
};

class NameDocumentBodyTest : public ::testing::TestWithParam<WrittenBody> {};

TEST_P(NameDocumentBodyTest, writesTableAndRuns)
{
    const WrittenBody& c = GetParam();
    // Written without a second argument, as the round-trip cases are.
    const std::string document = WriteNameDocument(c.name);
    // 12 is the length of "{\colortbl ;". The table runs from there to the next '}'.
    const std::size_t tableAt = document.find("{\\colortbl ;") + 12;
    EXPECT_EQ(document.substr(tableAt, document.find('}', tableAt) - tableAt), c.table);
    // 5 is the length of "\pard".
    const std::size_t bodyAt = document.find("\\pard") + 5;
    // 10 is the length of the fixed ending "\r\n\par }\r\n". It is cut off so that only the runs
    // are compared.
    EXPECT_EQ(document.substr(bodyAt, document.size() - 10 - bodyAt), c.body);
    EXPECT_TRUE(document.ends_with("\r\n\\par }\r\n"));
}

// A repeated colour reuses its first entry. Backslash and braces are escaped with a backslash.
// High bytes become "\'hh" in lower-case hex. A colour outside the palette still gets its own
// \redN\greenN\blueN entry. kAutomaticColour is written as \cf0 and takes no table entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameDocumentBodyTest,
    ::testing::Values(WrittenBody{"colourUsedTwiceHasOneEntry", Coloured({{"a", kRed}, {"b", kGreen}, {"c", kRed}}),
                                  "\\red255\\green0\\blue0;\\red0\\green255\\blue0;",
                                  "\\cf1\\lang1033\\f0\\fs17 a\\cf2 b\\cf1 c"},
                      WrittenBody{"escapesWhatRtfEscapes", Coloured({{"a\\b{c}", kRed}}), "\\red255\\green0\\blue0;",
                                  "\\cf1\\lang1033\\f0\\fs17 a\\\\b\\{c\\}"},
                      WrittenBody{"highBytesAsHex", Coloured({{"\xE9\x80", kBlack}}), "\\red0\\green0\\blue0;",
                                  "\\cf1\\lang1033\\f0\\fs17 \\'e9\\'80"},
                      WrittenBody{"colourOutsideThePalette", Coloured({{"x", RgbColour(128, 0, 0)}}),
                                  "\\red128\\green0\\blue0;", "\\cf1\\lang1033\\f0\\fs17 x"},
                      WrittenBody{"automaticColourIsEntryZero", Coloured({{"x", kAutomaticColour}, {"y", kRed}}),
                                  "\\red255\\green0\\blue0;", "\\cf0\\lang1033\\f0\\fs17 x\\cf1 y"}),
    [](const auto& info) { return std::string(info.param.label); });

// More colours than a name usually has, each used again after all the others.
ColouredText ThirtyColoursTwice()
{
    // 60 characters. 30 colours, each with a different blue (255 − grey), appear in order and then
    // again in the same order. The letters wrap after 'z' because of grey % 26.
    ColouredText name;
    for (int round = 0; round < 2; ++round)
        for (int grey = 0; grey < 30; ++grey)
            name.push_back({static_cast<char>('a' + grey % 26), RgbColour(grey * 8, grey * 8, 255 - grey)});
    return name;
}

class NameDocumentRoundTripTest : public ::testing::TestWithParam<ColouredText> {};

TEST_P(NameDocumentRoundTripTest, readerGivesBackWhatTheWriterWrote)
{
    const NameDocumentContent content = ReadNameDocument(WriteNameDocument(GetParam()));
    EXPECT_EQ(content.text, GetParam());
    if (!GetParam().empty()) {
        // Only checked when there is text. For a non-empty name, the colour at the end is that of
        // its last character.
        EXPECT_EQ(content.endColour, GetParam().back().colour);
    }
}

// Covers semicolons, backslashes, braces, high bytes, leading and trailing blanks, three colours
// and the 30-colour table.
INSTANTIATE_TEST_SUITE_P(Names, NameDocumentRoundTripTest,
                         ::testing::Values(Coloured({{"ab", kRed}, {"cd", kGreen}}), Coloured({}),
                                           Coloured({{"a;b", kRed}, {"c;\\d", kGreen}}),
                                           Coloured({{"{x}", test::kBlue}, {"\xE9\xFF\x80", kBlack}}),
                                           Coloured({{"  spaced  ", kRed}}),
                                           Coloured({{"1", kRed}, {"2", kGreen}, {"3", kBlack}}),
                                           ThirtyColoursTwice()));

TEST(NameDocumentReader, emptyDocumentReportsItsTypingColour)
{
    // With no characters, the typing colour can come only from the table entry and switch the
    // writer emitted.
    const NameDocumentContent content = ReadNameDocument(WriteNameDocument({}, kRed));
    EXPECT_TRUE(content.text.empty());
    EXPECT_EQ(content.endColour, kRed);
}

struct ForeignDocument {
    const char* label;
    std::string_view rtf;
    ColouredText text;
};

class NameDocumentForeignTest : public ::testing::TestWithParam<ForeignDocument> {};

TEST_P(NameDocumentForeignTest, readsRtfOfOtherShapes)
{
    EXPECT_EQ(ReadNameDocument(GetParam().rtf).text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameDocumentForeignTest,
    ::testing::Values(
        ForeignDocument{"unicodeWithFallback", "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf1 \\u8364?\\u-4064 ?x}",
                        Coloured({{"\x80?x", kRed}})},
        ForeignDocument{"ignorableGroupsAndUnknownWords",
                        "{\\rtf1{\\*\\generator Writer 1.0;}{\\stylesheet{\\s0 Normal;}}\\ulnone\\b a\\b0 b}",
                        Coloured({{"ab", kAutomaticColour}})},
        ForeignDocument{"plainResetsColour", "{\\rtf1{\\colortbl;\\red0\\green255\\blue0;}\\cf1 a\\plain b}",
                        Coloured({{"a", kGreen}, {"b", kAutomaticColour}})},
        ForeignDocument{"groupEndRestoresColour", "{\\rtf1{\\colortbl;\\red0\\green255\\blue0;}a{\\cf1 b}c}",
                        Coloured({{"a", kAutomaticColour}, {"b", kGreen}, {"c", kAutomaticColour}})},
        ForeignDocument{"switchBeyondTheTableIsAutomatic", "{\\rtf1{\\colortbl;\\red0\\green255\\blue0;}\\cf7 a}",
                        Coloured({{"a", kAutomaticColour}})},
        ForeignDocument{"paragraphInsideIsALineBreak",
                        "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}\\cf1 ab\\par cd\r\n\\par }",
                        Coloured({{"ab\ncd", kRed}})},
        ForeignDocument{"escapedSymbols", "{\\rtf1 \\\\\\{\\}\\~\\tab\\'41}",
                        Coloured({{"\\{}\xA0\tA", kAutomaticColour}})}),
    [](const auto& info) { return std::string(info.param.label); });

// Only requires each call to return. The results are thrown away.
TEST(NameDocumentReader, survivesMalformedInput)
{
    for (std::string_view rtf : {"", "\\", "{", "}}}}", "{\\rtf1\\'4", "{\\rtf1\\'zz}", "{\\colortbl\\red999;",
                                 "{\\rtf1\\u}", "{\\rtf1\\uc9999999999\\u65 abc}", "\\cf-5 a"})
        (void)ReadNameDocument(rtf);
}

}  // namespace
}  // namespace tavrimo
