/*
 * Tests the game-name checker against what the game was seen to keep and against rules written out
 * case by case. ReadObservedNames parses the fixture game-names.tsv into ObservedName rows,
 * undoing the table's escapes in each column. Each row then drives two parameterised tests:
 * CheckGameName for a script line "set name <name>", and CheckNameValue for a value set directly.
 * ScriptLineTest and NameValueTest cover rules the table does not show, comparing the kept name,
 * the hints in their exact order and the commands the line splits into. The last test checks that
 * every hint has a sentence and how HintSentences builds the sentences for a report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "colour/ascii.h"
#include "colour/game_name_check.h"
#include "test_support.h"

namespace tavrimo {
namespace {

using H = GameNameHint;

// game-names.tsv: what the game engine kept of each name, set directly and
// set by the script line "set name <name>", and the further commands that
// line ran. "\xHH" is the byte HH, "\\" a backslash, "\t" a tab.
struct ObservedName {
    // Counts every line of the fixture, including skipped blank and '#' lines. It therefore
    // matches the line in the file, which failure messages and generated test names rely on.
    int line = 0;
    std::string name;
    std::string keptDirectly;
    std::string keptByScript;  // empty: the name stayed as it was
    std::vector<std::string> commands;
};

// Reads left to right. "\xHH" takes the next two characters through ascii::HexValue. "\t" becomes
// a tab. Any other escaped character stands for itself, so "\\" gives one backslash. A backslash
// as the very last character is kept.
std::string Unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
        } else if (text[i + 1] == 'x' && i + 3 < text.size()) {
            // The high digit is scaled by 16 and the low one added. The cast to char keeps the
            // byte, even above 0x7F.
            out += static_cast<char>(ascii::HexValue(text[i + 2]) * 16 + ascii::HexValue(text[i + 3]));
            // Skips the 'x' and both digits. With the loop's own ++i, reading resumes after the
            // escape.
            i += 3;
        } else {
            // Covers "\t", "\\" and any other escaped character, which is taken literally.
            out += text[i + 1] == 't' ? '\t' : text[i + 1];
            ++i;
        }
    }
    return out;
}

// Each kept line becomes one row. Columns are: the name, what was kept directly, what the script
// kept, and the bracketed commands.
std::vector<ObservedName> ReadObservedNames()
{
    std::vector<ObservedName> rows;
    std::istringstream in(test::Fixture("game-names.tsv"));
    std::string line;
    // Blank lines and lines starting with '#' are skipped, but they still advance number.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.starts_with('#'))
            continue;
        std::vector<std::string> columns;
        std::size_t start = 0;
        // Each tab ends a column. After the loop, start points just past the last tab.
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            columns.push_back(line.substr(start, tab - start));
        // The text after the last tab, or the whole line if it has no tab, is the final column.
        columns.push_back(line.substr(start));
        // Pads short rows with empty columns and drops extra ones, so columns[0] to columns[3] can
        // always be indexed.
        columns.resize(4);
        ObservedName row;
        row.line = number;
        row.name = Unescape(columns[0]);
        row.keptDirectly = Unescape(columns[1]);
        // A third column beginning "(unchanged" leaves keptByScript empty. The script line then
        // changed nothing.
        if (!columns[2].starts_with("(unchanged"))
            row.keptByScript = Unescape(columns[2]);
        // "[first][second]"
        for (std::size_t open = columns[3].find('['); open != std::string::npos; open = columns[3].find('[', open)) {
            const std::size_t close = columns[3].find(']', open);
            row.commands.push_back(Unescape(columns[3].substr(open + 1, close - open - 1)));
            open = close;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

class ObservedNameTest : public ::testing::TestWithParam<ObservedName> {};

TEST_P(ObservedNameTest, scriptLineKeepsWhatTheGameKept)
{
    const ObservedName& row = GetParam();
    const GameNameReport report = CheckGameName(row.name);
    // An empty kept name stands for "unchanged", matching the row's empty keptByScript.
    EXPECT_EQ(report.keptName, row.keptByScript) << "line " << row.line;
    // The table lists the set name command only when it merely printed.
    ASSERT_FALSE(report.commands.empty()) << "line " << row.line;
    // When the script set a name, the first command is that set name command, which the table
    // leaves out, so it is skipped. When the name was unchanged, every command is compared.
    std::vector<std::string> others(report.commands.begin() + (report.keptName.empty() ? 0 : 1), report.commands.end());
    EXPECT_EQ(others, row.commands) << "line " << row.line;
    // Every change has its hint.
    if (report.keptName != row.name) {
        EXPECT_FALSE(report.ok()) << "line " << row.line;
    }
}

TEST_P(ObservedNameTest, valueSetDirectlyKeepsWhatTheGameKept)
{
    const ObservedName& row = GetParam();
    // A value set directly skips the console's reading of the line. Only the cleaning and the
    // limits apply.
    const GameNameReport report = CheckNameValue(row.name);
    EXPECT_EQ(report.keptName, row.keptDirectly) << "line " << row.line;
    if (report.keptName != row.name) {
        EXPECT_FALSE(report.ok()) << "line " << row.line;
    }
}

// The fixture is read when the suite is instantiated. Each case is named "line" plus its fixture
// line, so a failure points into game-names.tsv.
INSTANTIATE_TEST_SUITE_P(GameNamesTable, ObservedNameTest, ::testing::ValuesIn(ReadObservedNames()),
                         [](const auto& info) { return "line" + std::to_string(info.param.line); });

// Guards the parser itself. If these fail, the parameterised tests above may be checking rows that
// were read wrongly.
TEST(ObservedNames, tableIsRead)
{
    const std::vector<ObservedName> rows = ReadObservedNames();
    ASSERT_FALSE(rows.empty());
    // The first data row is "^1" plus 33 'A's, 35 bytes in all. That is the length the cut keeps
    // in the cases below.
    EXPECT_EQ(rows.front().name, "^1" + std::string(33, 'A'));
    auto has = [&](auto test) { return std::any_of(rows.begin(), rows.end(), test); };
    // Checks that "\xE9" was decoded and that a script result was read from the third column.
    EXPECT_TRUE(has([](const ObservedName& row) { return row.name == "^1caf\xE9" && row.keptByScript == "^1caf"; }));
    EXPECT_TRUE(has([](const ObservedName& row) { return row.name == "a\\b"; }));
    EXPECT_TRUE(has([](const ObservedName& row) { return row.commands == std::vector<std::string>{"c"}; }));
    // A name of five blanks with an "(unchanged" third column leaves keptByScript empty.
    EXPECT_TRUE(has([](const ObservedName& row) { return row.name == "     " && row.keptByScript.empty(); }));
}

// Rules the table does not show, in the order the game applies them: the
// console reading the line, the name cleaning, then the limits.
struct LineCase {
    const char* label;
    std::string name;
    std::string keptName;
    // Compared as a whole vector, so both the hints present and their order must match.
    std::vector<GameNameHint> hints;
    std::vector<std::string> commands;  // all of them, the set name command first
};

class ScriptLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ScriptLineTest, predictsTheGame)
{
    // Every field of the report is checked for each case: the kept name, the hints and the full
    // list of commands.
    const GameNameReport report = CheckGameName(GetParam().name);
    EXPECT_EQ(report.keptName, GetParam().keptName);
    EXPECT_EQ(report.hints, GetParam().hints);
    EXPECT_EQ(report.commands, GetParam().commands);
}

// Prefixed with "^1", this gives 256 bytes, the first length the cases mark with Crashes. "^1"
// plus 253 'a's is 255 bytes and is only cut, to 35.
const std::string k254(254, 'a');
// "set name " is 9 bytes, so the first command holds 1014 'a's (9 + 1014 = 1023). The next 'a' is
// lost, and the remaining 1100 − 1014 − 1 = 85 run as a second command.
const std::string k1100(1100, 'a');

INSTANTIATE_TEST_SUITE_P(
    Rules, ScriptLineTest,
    ::testing::Values(
        // The console: commands end at ";" outside quotes.
        LineCase{"semicolonRunsTheRest", "^1ab;say hi", "^1ab", {H::EndsCommand}, {"set name ^1ab", "say hi"}},
        LineCase{"everySemicolonEndsACommand", "a;b;;c", "a", {H::EndsCommand}, {"set name a", "b", "c"}},
        LineCase{"semicolonInQuotesReachesTheName",
                 "a\";\"b",
                 "UnnamedPlayer",
                 {H::Refused, H::QuotesRemoved},
                 {"set name a\";\"b"}},
        LineCase{"lineCommentHidesASemicolon", "^1a//b;c", "^1a", {H::Comment}, {"set name ^1a//b;c"}},
        LineCase{"blockCommentEndsTheCommand", "a/*b*/;c", "a", {H::EndsCommand, H::Comment}, {"set name a/*b*", "c"}},
        LineCase{"slashStarSlashClosesItself", "a/*/b", "a", {H::EndsCommand, H::Comment}, {"set name a/*", "b"}},
        LineCase{"openBlockCommentHidesTheLinesAfter", "a/*b", "a", {H::HidesRest, H::Comment}, {"set name a/*b\r\n"}},
        LineCase{"lineBreakEndsTheCommand", "a\rb", "a", {H::EndsCommand}, {"set name a", "b"}},
        LineCase{"endedWithNothingAfter", "a;", "a", {H::EndsCommand}, {"set name a"}},
        LineCase{"endedWithOnlyACommentAfter", "^1a\n//x;y", "^1a", {H::EndsCommand}, {"set name ^1a"}},
        LineCase{"zeroByteEndsTheScript", std::string("a\0;b", 4), "a", {H::HidesRest}, {"set name a"}},
        // Words: separators, quotes, joining.
        LineCase{"tabJoinsWithABlank", "^1a\tb", "^1a b", {H::WordsJoined}, {"set name ^1a\tb"}},
        LineCase{"controlByteJoinsWithABlank",
                 "^1a\x01"
                 "b",
                 "^1a b",
                 {H::WordsJoined},
                 {"set name ^1a\x01"
                  "b"}},
        LineCase{"deleteIsALetter", "^1a\x7F", "^1a\x7F", {}, {"set name ^1a\x7F"}},
        LineCase{"quotesKeepBlanks", "\"^1a  b\"", "^1a  b", {H::QuotesRemoved}, {"set name \"^1a  b\""}},
        LineCase{"wordAfterQuotesGetsABlank", "\"^1a\"b", "^1a b", {H::QuotesRemoved}, {"set name \"^1a\"b"}},
        LineCase{"openQuoteAtTheEndAddsAnEmptyWord", "^1a\"", "^1a ", {H::QuotesRemoved}, {"set name ^1a\""}},
        LineCase{"quotedHighByteRemoved",
                 "\"^1caf\xE9\"",
                 "^1caf",
                 {H::QuotesRemoved, H::HighBytes},
                 {"set name \"^1caf\xE9\""}},
        LineCase{"emptyQuotesEmptyTheName", "\"\"", "UnnamedPlayer", {H::Unnamed, H::QuotesRemoved}, {"set name \"\""}},
        LineCase{
            "highByteBetweenBlanks", "^1a \xE9 b", "^1a b", {H::HighBytes, H::WordsJoined}, {"set name ^1a \xE9 b"}},
        LineCase{"emptyNameOnlyPrints", "", "", {H::Unchanged}, {"set name "}},
        LineCase{"commentAloneOnlyPrints", "//x", "", {H::Unchanged, H::Comment}, {"set name //x"}},
        // Later commands that set the name win.
        LineCase{"laterSetNameWins", "a;set name b", "b", {H::EndsCommand}, {"set name a", "set name b"}},
        LineCase{"anyCaseAndSeta", "a;SETA Name b", "b", {H::EndsCommand}, {"set name a", "SETA Name b"}},
        LineCase{"theVariableAsACommand", "a;name c d", "c d", {H::EndsCommand}, {"set name a", "name c d"}},
        LineCase{"laterPrintKeepsTheName", "a;set name", "a", {H::EndsCommand}, {"set name a", "set name"}},
        // The cleaning.
        LineCase{"fourBlanksInQuotes", "\"a    b\"", "a   b", {H::QuotesRemoved, H::Blanks}, {"set name \"a    b\""}},
        LineCase{"leadingBlankInQuotes", "\" a\"", "a", {H::QuotesRemoved, H::Blanks}, {"set name \" a\""}},
        LineCase{"backslashRefused", "^1a\\b", "UnnamedPlayer", {H::Refused}, {"set name ^1a\\b"}},
        LineCase{"blackCodeTakesItsCaretBack", "^^8ab", "^ab", {H::BlackRemoved, H::LetterCodes}, {"set name ^^8ab"}},
        LineCase{"blackCodesInARow", "^^8x", "UnnamedPlayer", {H::Unnamed, H::BlackRemoved}, {"set name ^^8x"}},
        LineCase{"letterCodeColours", "^Ax", "^Ax", {H::LetterCodes}, {"set name ^Ax"}},
        LineCase{"gameColours", "^5a^6b^9c", "^5a^6b^9c", {H::GameColours}, {"set name ^5a^6b^9c"}},
        // The network message that carries the name writes "%" as ".".
        LineCase{"percentSentAsDot", "^1100%", "^1100.", {H::PercentDot}, {"set name ^1100%"}},
        LineCase{"percentAfterCaretIsNoCode", "^%a%", "^.a.", {H::PercentDot}, {"set name ^%a%"}},
        LineCase{"percentCountsTowardsTheCut",
                 std::string(34, 'a') + "%%",
                 std::string(34, 'a') + ".",
                 {H::Cut, H::PercentDot},
                 {"set name " + std::string(34, 'a') + "%%"}},
        LineCase{"paletteColours", "^1a^2b^3c^4d^7e", "^1a^2b^3c^4d^7e", {}, {"set name ^1a^2b^3c^4d^7e"}},
        // Limits.
        LineCase{"255BytesDoNotCrash",
                 "^1" + std::string(253, 'a'),
                 "^1" + std::string(33, 'a'),
                 {H::Cut},
                 {"set name ^1" + std::string(253, 'a')}},
        LineCase{
            "256BytesCrash", "^1" + k254, "^1" + std::string(33, 'a'), {H::Crashes, H::Cut}, {"set name ^1" + k254}},
        LineCase{"joinedValueCounts",
                 std::string(200, 'a') + std::string(100, ' ') + "b",
                 std::string(35, 'a'),
                 {H::Cut, H::WordsJoined},
                 {"set name " + std::string(200, 'a') + std::string(100, ' ') + "b"}},
        // 1023 bytes a command: the next byte is lost, the rest runs.
        LineCase{"longLineRunsItsRest",
                 k1100,
                 std::string(35, 'a'),
                 {H::Crashes, H::EndsCommand, H::Cut},
                 {"set name " + std::string(1014, 'a'), std::string(85, 'a')}}),
    [](const auto& info) { return std::string(info.param.label); });

struct ValueCase {
    const char* label;
    std::string value;
    std::string keptName;
    // Compared in order, as in LineCase.
    std::vector<GameNameHint> hints;
};

class NameValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(NameValueTest, cleansAsTheGame)
{
    // High bytes are removed before the cut. Three of them followed by 35 'a's therefore keeps all
    // 35 'a's and reports only HighBytes.
    const GameNameReport report = CheckNameValue(GetParam().value);
    EXPECT_EQ(report.keptName, GetParam().keptName);
    EXPECT_EQ(report.hints, GetParam().hints);
    // Holds for every value, including the 256-byte one that also reports Crashes.
    EXPECT_LE(report.keptName.size(), kLongestGameName);
    // A value set directly is never split, so no commands are reported.
    EXPECT_TRUE(report.commands.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, NameValueTest,
    ::testing::Values(ValueCase{"plain35Bytes", std::string(35, 'a'), std::string(35, 'a'), {}},
                      ValueCase{"plain36BytesIsCut", std::string(36, 'a'), std::string(35, 'a'), {H::Cut}},
                      ValueCase{"semicolonRefused", "a;b", "UnnamedPlayer", {H::Refused}},
                      ValueCase{"quoteRefused", "a\"b", "UnnamedPlayer", {H::Refused}},
                      ValueCase{"highBytesRemovedBeforeTheCut",
                                std::string(3, '\xE9') + std::string(35, 'a'),
                                std::string(35, 'a'),
                                {H::HighBytes}},
                      ValueCase{"percentAloneIsVisible", "%", ".", {H::PercentDot}},
                      ValueCase{"codeResetsTheBlanks", "a   ^1   b", "a   ^1   b", {}},
                      ValueCase{"fourthBlankDropped", "a    b", "a   b", {H::Blanks}},
                      ValueCase{"blanksAlone", "   ", "UnnamedPlayer", {H::Unnamed, H::Blanks}},
                      ValueCase{"emptyValue", "", "UnnamedPlayer", {H::Unnamed}},
                      ValueCase{"finalCaretIsALetter", "^1^", "^1^", {}},
                      ValueCase{"256Bytes", std::string(256, 'a'), std::string(35, 'a'), {H::Crashes, H::Cut}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(HintSentences, everyHintHasOneAndTheCommandsAreNamed)
{
    // Walks every enumerator value from 0 up to GameColours, casting each back to GameNameHint.
    for (int i = 0; i <= static_cast<int>(H::GameColours); ++i)
        EXPECT_FALSE(HintSentence(static_cast<H>(i)).empty()) << i;

    // This line yields the single hint EndsCommand. Its sentence starts with that hint's text and
    // lists the commands after the set name one, each quoted and joined with commas.
    const std::vector<std::string> sentences = HintSentences(CheckGameName("^1ab;say hi;kill"));
    ASSERT_EQ(sentences.size(), 1u);
    EXPECT_TRUE(sentences[0].starts_with(HintSentence(H::EndsCommand)));
    EXPECT_TRUE(sentences[0].ends_with(" It would also run: \"say hi\", \"kill\".")) << sentences[0];

    // Expects exactly three sentences, in the order Unnamed, HighBytes, BlackRemoved, each equal
    // to that hint's plain sentence.
    const GameNameReport report = CheckGameName("^1\xE9^8");
    EXPECT_EQ(HintSentences(report),
              (std::vector<std::string>{std::string(HintSentence(H::Unnamed)), std::string(HintSentence(H::HighBytes)),
                                        std::string(HintSentence(H::BlackRemoved))}));
}

}  // namespace
}  // namespace tavrimo
