/*
 * Tests conversion between an RTF name document, a caret-coded name and coloured characters.
 * CodedNameFromRtf reads a document's colour table and \cf switches and writes each run as ^ plus
 * a digit, followed by the run's text. ColouredTextFromCodedName parses such a string back into
 * coloured characters, plus the colour in force at the end. Documents come either from
 * WriteNameDocument or from Document, which lets a case hand-write the table and body. The
 * round-trip suite chains the two conversions and requires a second pass to give the same coded
 * name.
 */
#include <gtest/gtest.h>

#include "colour/coded_name.h"
#include "colour/name_document.h"
#include "test_support.h"

namespace tavrimo {
namespace {

using test::Coloured;
using test::kGreen;
using test::kRed;

// A name document of the editor's shape around a hand-written table and body.
std::string Document(std::string_view table, std::string_view body)
{
    // Only the table entries and the body vary; the header, font table and framing stay fixed. The
    // table opens with a bare ";" as entry 0, so \cf1 in the body selects the first entry that the
    // caller passes in.
    std::string document = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n";
    document += "{\\colortbl ;";
    document += table;
    document += "}\r\n\\viewkind4\\uc1\\pard";
    document += body;
    document += "\r\n\\par }\r\n";
    return document;
}

// An entry's position in the table decides which \cf number selects it. The caret code comes from
// the colour itself, which is why tableOrderDoesNotMatter still expects ^1 for red at \cf2.
constexpr std::string_view kRedEntry = "\\red255\\green0\\blue0;";
constexpr std::string_view kGreenEntry = "\\red0\\green255\\blue0;";

struct DocumentCase {
    const char* label;
    std::string document;
    std::string codedName;
};

// The label of each DocumentCase becomes the instance name through the lambda at the end of the
// instantiation, so it must be a valid gtest parameter name.
class CodedNameFromRtfTest : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(CodedNameFromRtfTest, convertsRunsToCodes)
{
    const CodedNameResult result = CodedNameFromRtf(GetParam().document);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.codedName, GetParam().codedName);
}

// Gives letters a, b, c and so on to the palette colours in palette order. The allNineColours row
// then requires the codes to run ^1 to ^9 in that same order.
std::string NineColours()
{
    ColouredText name;
    char letter = 'a';
    for (const PaletteColour& colour : Palette())
        name.push_back({letter++, colour.value});
    return WriteNameDocument(name);
}

// Nine filler colours that belong to no palette entry take entries 1 to 9, so red lands at entry
// 10. \cf10 must then be read as ten, not as \cf1 followed by "0". \cf3 picks a filler, so "cd"
// gets no code, which gives "^1abcd".
std::string PaletteColourAtEntryTen()
{
    std::string table;
    for (int i = 1; i <= 9; ++i)
        table += "\\red1\\green2\\blue" + std::to_string(i) + ";";
    table += std::string(kRedEntry);
    return Document(table, "\\cf10\\lang1033\\f0\\fs17 ab\\cf3 cd");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodedNameFromRtfTest,
    ::testing::Values(
        DocumentCase{"example", WriteNameDocument(Coloured({{"ab", kRed}, {"cd", kGreen}})), "^1ab^2cd"},
        DocumentCase{"blackName", WriteNameDocument(Coloured({{"Player", kBlack}})), "^8Player"},
        DocumentCase{"emptyBlackName", WriteNameDocument({}, kBlack), "^8"},
        DocumentCase{
            "tableOrderDoesNotMatter",
            Document(std::string(kGreenEntry) + std::string(kRedEntry), "\\cf2\\lang1033\\f0\\fs17 ab\\cf1 cd"),
            "^1ab^2cd"},
        DocumentCase{"repeatedColourGetsItsCodeEachRun",
                     WriteNameDocument(Coloured({{"a", kRed}, {"b", kGreen}, {"c", kRed}})), "^1a^2b^1c"},
        DocumentCase{"everyRunGetsItsCode", Document(kRedEntry, "\\cf1\\lang1033\\f0\\fs17 ab\\cf1 cd"), "^1ab^1cd"},
        DocumentCase{"colourOutsideThePaletteGetsNoCode",
                     WriteNameDocument(Coloured({{"ab", RgbColour(128, 0, 0)}, {"cd", kBlack}})), "ab^8cd"},
        DocumentCase{"automaticColourGetsNoCode", Document(kRedEntry, "\\cf1\\lang1033\\f0\\fs17 ab\\cf0 cd"),
                     "^1abcd"},
        DocumentCase{"allNineColours", NineColours(), "^1a^2b^3c^4d^5e^6f^7g^8h^9i"},
        DocumentCase{"semicolonsInBothRuns", WriteNameDocument(Coloured({{"ab;", kRed}, {"c;d", kGreen}})),
                     "^1ab;^2c;d"},
        DocumentCase{"semicolonBeforeASwitchIsText",  // failed before: read as a colour-table entry
                     WriteNameDocument(Coloured({{"ab;", kRed}, {"cd", kGreen}})), "^1ab;^2cd"},
        DocumentCase{"controlWordsInARunStay", Document(kRedEntry, "\\cf1\\lang1033\\f0\\fs17 ab\\par cd"),
                     "^1ab\\par cd"},
        DocumentCase{"entryNumbersOfTwoDigits", PaletteColourAtEntryTen(), "^1abcd"},
        DocumentCase{"escapesAreUndone", WriteNameDocument(Coloured({{"a\\b{c}\xE9", kRed}})), "^1a\\b{c}\xE9"},
        DocumentCase{"trailingBlanksAreKept", WriteNameDocument(Coloured({{"ab  ", kRed}})), "^1ab  "}),
    [](const auto& info) { return std::string(info.param.label); });

// A document with no \colortbl, including the empty string, reports NoColourTable. A table with no
// \cf switch after it, whether or not the document is complete, reports NoColourSwitch. A
// 32800-character run reports TooLong.
TEST(CodedNameFromRtf, failsOnDocumentsThatAreNoName)
{
    EXPECT_EQ(CodedNameFromRtf("{\\rtf1 just text\\par }").error, CodedNameError::NoColourTable);
    EXPECT_EQ(CodedNameFromRtf("").error, CodedNameError::NoColourTable);
    EXPECT_EQ(CodedNameFromRtf("{\\rtf1{\\colortbl ;\\red0\\green0\\blue0;}\\pard ab\\par }").error,
              CodedNameError::NoColourSwitch);
    EXPECT_EQ(CodedNameFromRtf("{\\rtf1{\\colortbl ;\\red0\\green0\\blue0;").error, CodedNameError::NoColourSwitch);

    const std::string longName(32800, 'x');
    EXPECT_EQ(CodedNameFromRtf(WriteNameDocument(Coloured({{longName, kRed}}))).error, CodedNameError::TooLong);
}

// currentColour is the colour in force after the last code, even when no text follows it, as in
// the codeAlone row.
struct ShowCase {
    const char* label;
    std::string_view codedName;
    ColouredText text;
    ColourValue currentColour;
};

class ColouredTextFromCodedNameTest : public ::testing::TestWithParam<ShowCase> {};

TEST_P(ColouredTextFromCodedNameTest, colours)
{
    const auto shown = ColouredTextFromCodedName(GetParam().codedName);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->text, GetParam().text);
    EXPECT_EQ(shown->currentColour, GetParam().currentColour);
}

// Invalid codes (^0, ^x) are dropped and leave the earlier colour in force. A final lone caret is
// dropped. "^^1ab" drops both carets, so the 1 becomes text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColouredTextFromCodedNameTest,
    ::testing::Values(ShowCase{"twoRuns", "^1ab^2cd", Coloured({{"ab", kRed}, {"cd", kGreen}}), kGreen},
                      ShowCase{"noCodeIsBlack", "Player", Coloured({{"Player", kBlack}}), kBlack},
                      ShowCase{"zeroIsInvalid", "^0ab", Coloured({{"ab", kBlack}}), kBlack},
                      ShowCase{"letterIsInvalid", "^1a^xb", Coloured({{"ab", kRed}}), kRed},
                      ShowCase{"finalCaretDropped", "ab^", Coloured({{"ab", kBlack}}), kBlack},
                      ShowCase{"caretAfterCaret", "^^1ab", Coloured({{"1ab", kBlack}}), kBlack},
                      ShowCase{"lastOfSeveralCodesWins", "^1^2ab", Coloured({{"ab", kGreen}}), kGreen},
                      ShowCase{"codeAlone", "^1", {}, kRed}, ShowCase{"empty", "", {}, kBlack},
                      ShowCase{"escapesAreWrittenLiterally", "^1\\'e9", Coloured({{"\\'e9", kRed}}), kRed}),
    [](const auto& info) { return std::string(info.param.label); });

// The boundary is exact: 32766 characters are accepted and 32767 are refused.
TEST(ColouredTextFromCodedName, refusesNamesOf32767CharactersOrMore)
{
    EXPECT_TRUE(ColouredTextFromCodedName(std::string(32766, 'a')).has_value());
    EXPECT_FALSE(ColouredTextFromCodedName(std::string(32767, 'a')).has_value());
}

// coloured characters -> document -> coded name -> coloured characters
class CodedNameRoundTripTest : public ::testing::TestWithParam<ColouredText> {};

TEST_P(CodedNameRoundTripTest, nameComesBackUnchanged)
{
    // The document written from the input must convert without error before its coded name can be
    // parsed back.
    const CodedNameResult coded = CodedNameFromRtf(WriteNameDocument(GetParam()));
    ASSERT_TRUE(coded.ok());
    const auto shown = ColouredTextFromCodedName(coded.codedName);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->text, GetParam());
    // A second pass does not grow the name.
    EXPECT_EQ(CodedNameFromRtf(WriteNameDocument(shown->text)).codedName, coded.codedName);
}

// The cases cover semicolons, backslashes, braces, Windows-1252 bytes above 0x7F, and nine letters
// in nine distinct hex colour values.
INSTANTIATE_TEST_SUITE_P(Names, CodedNameRoundTripTest,
                         ::testing::Values(Coloured({{"ab;", kRed}, {"c;d", kGreen}}),
                                           Coloured({{"back\\slash", test::kBlue}}),
                                           Coloured({{"{braces}", kRed}, {"}{", kBlack}}),
                                           Coloured({{"J\xF6rg \xC9l\xE8ve", kGreen}, {"\x80", kRed}}),
                                           Coloured({{"a", 0x0000FF},
                                                     {"b", 0x00FF00},
                                                     {"c", 0x00FFFF},
                                                     {"d", 0xFF0000},
                                                     {"e", 0xC0C000},
                                                     {"f", 0x8080FF},
                                                     {"g", 0xFFFFFF},
                                                     {"h", 0x000000},
                                                     {"i", 0x0000C0}})));

}  // namespace
}  // namespace tavrimo
