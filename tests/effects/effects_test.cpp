/*
 * Tests the name effects (rainbow cycle, wave, typewriter, blink and marquee), which turn a
 * coloured name into a list of animation frames. Parameterised cases compare each frame's coded
 * name with the expected one, and check the frame count and each frame's delay text. Every frame
 * is also read back through CheckGameName, so the game shows it unchanged and without black.
 * Further tests cover names without letters, frame limits, huge settings that MakeEffect must
 * refuse or only count, agreement of the marquee count, and the fits that CheckEffectForGame and
 * FitEffectForGame offer. The helpers convert between coded names, which use "^" plus a character
 * as a colour code, and ColouredText.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "colour/coded_name.h"
#include "colour/game_name_check.h"
#include "colour/palette.h"
#include "effects/effects.h"

namespace tavrimo {
namespace {

// The result is dereferenced without a check, so every coded name a test passes must parse.
ColouredText Name(std::string_view codedName) { return ColouredTextFromCodedName(codedName)->text; }

// The digit must be a palette digit; the result is dereferenced unchecked.
ColourValue Colour(char digit) { return PaletteColourByDigit(digit)->value; }

std::vector<ColourValue> Colours(std::string_view digits)
{
    std::vector<ColourValue> colours;
    for (char digit : digits)
        colours.push_back(Colour(digit));
    return colours;
}

// Frames carry RTF, so each frame is turned back into a coded name for comparison.
std::vector<std::string> CodedNames(const std::vector<AnimationFrame>& frames)
{
    std::vector<std::string> names;
    for (const AnimationFrame& frame : frames)
        names.push_back(CodedNameFromRtf(frame.nameRtf).codedName);
    return names;
}

// What the game shows of a kept name: its characters without the codes.
std::string Visible(std::string_view keptName)
{
    // A "^" and the character after it are dropped as one code. A "^" as the last character is
    // kept. Example: "^1B^2ob" shows as "Bob".
    std::string shown;
    for (std::size_t i = 0; i < keptName.size(); ++i) {
        if (keptName[i] == '^' && i + 1 < keptName.size()) {
            ++i;
            continue;
        }
        shown += keptName[i];
    }
    return shown;
}

struct EffectCase {
    const char* name;
    const char* codedName;  // the name box's name, written as a coded name
    // May be null; Settings then keeps the effect's defaults.
    std::function<void(EffectSettings&)> adjust;
    // Also fixes the expected count, which EffectFrameCount must match.
    std::vector<std::string> frames;  // each frame's coded name, in order
};

EffectSettings Settings(Effect effect, const std::function<void(EffectSettings&)>& adjust)
{
    EffectSettings settings = DefaultEffectSettings(effect);
    if (adjust)
        adjust(settings);
    return settings;
}

class EffectFramesTest : public testing::TestWithParam<std::pair<Effect, EffectCase>> {};

TEST_P(EffectFramesTest, makeTheseCodedNames)
{
    const auto& [effect, c] = GetParam();
    const EffectSettings settings = Settings(effect, c.adjust);
    const std::vector<AnimationFrame> frames = EffectFrames(Name(c.codedName), settings);
    EXPECT_EQ(CodedNames(frames), c.frames);
    // EffectFrameCount must agree with the number of frames made, computed without making them.
    EXPECT_EQ(EffectFrameCount(Name(c.codedName), settings), c.frames.size());
    for (const AnimationFrame& frame : frames)
        EXPECT_EQ(frame.delayText, settings.delayText);
}

// Every frame shows in the game exactly the letters and blanks it shows
// here, less blanks at its end, in colours the game draws.
TEST_P(EffectFramesTest, lookInTheGameAsTheyLookHere)
{
    const auto& [effect, c] = GetParam();
    for (const AnimationFrame& frame : EffectFrames(Name(c.codedName), Settings(effect, c.adjust))) {
        const std::string coded = CodedNameFromRtf(frame.nameRtf).codedName;
        const GameNameReport report = CheckGameName(coded);
        std::string here = Visible(coded);
        // The kept name is compared without the trailing blanks of the frame.
        while (!here.empty() && here.back() == ' ')
            here.pop_back();
        EXPECT_EQ(Visible(report.keptName), here) << coded;
        for (GameNameHint hint : report.hints)
            EXPECT_NE(hint, GameNameHint::BlackRemoved) << coded;
    }
}

std::string CaseName(const testing::TestParamInfo<std::pair<Effect, EffectCase>>& info)
{
    // Test names come from the cases' camelCase names, which gtest accepts as identifiers.
    return info.param.second.name;
}

// First case traced: with colours 1, 3, 2, the first frame colours B, o, b as 2, 1, 3. Each next
// frame moves every colour one letter to the right, so three colours give three frames.
INSTANTIATE_TEST_SUITE_P(
    RainbowCycle, EffectFramesTest,
    testing::Values(
        std::pair{Effect::RainbowCycle,
                  EffectCase{"threeColoursToTheRight",
                             "^1Bob",
                             [](EffectSettings& s) { s.colours = Colours("132"); },
                             {"^2B^1o^3b", "^3B^2o^1b", "^1B^3o^2b"}}},
        std::pair{Effect::RainbowCycle,
                  EffectCase{"bandsOfTwoToTheLeftAcrossABlank",
                             "^7Big Bob",
                             [](EffectSettings& s) {
                                 // Two colours in bands of two give 2 × 2 = 4 frames. The blank in
                                 // "Big Bob" takes no place in the bands: the letters run
                                 // 1,2,2,1,1,2 in the first frame.
                                 s.colours = Colours("12");
                                 s.band = 2;
                                 s.direction = EffectDirection::RightToLeft;
                             },
                             {"^1B^2ig ^1Bo^2b", "^2Bi^1g B^2ob", "^2B^1ig ^2Bo^1b", "^1Bi^2g B^1ob"}}},
        std::pair{Effect::RainbowCycle,
                  EffectCase{"defaultRainbowTwice",
                             "^8Al",
                             [](EffectSettings& s) {
                                 // Six default colours repeated twice give 12 frames, each
                                 // carrying the delay text "25". The name's own black colour does
                                 // not matter.
                                 s.repeat = 2;
                                 s.delayText = "25";
                             },
                             {"^6A^1l", "^4A^6l", "^5A^4l", "^2A^5l", "^3A^2l", "^1A^3l", "^6A^1l", "^4A^6l", "^5A^4l",
                              "^2A^5l", "^3A^2l", "^1A^3l"}}},
        std::pair{Effect::RainbowCycle,
                  EffectCase{
                      "blackLeavesTheCycle", "^1Bob", [](EffectSettings& s) { s.colours = Colours("84"); }, {"^4Bob"}}},
        std::pair{Effect::RainbowCycle,
                  EffectCase{"blanksAtTheEndsAreDropped",
                             "^2  ab  ",
                             [](EffectSettings& s) { s.colours = Colours("3"); },
                             {"^3ab"}}}),
    CaseName);

// Frames are the letter count plus the width. "Bob" with width 1 gives 3 + 1 = 4 frames, the last
// showing no highlight, and the highlight keeps the name's own colours around it.
INSTANTIATE_TEST_SUITE_P(Wave, EffectFramesTest,
                         testing::Values(std::pair{Effect::Wave,
                                                   EffectCase{"yellowOverTheNamesOwnColours",
                                                              "^1Bob",
                                                              [](EffectSettings& s) { s.highlight = Colour('3'); },
                                                              {"^3B^1ob", "^1B^3o^1b", "^1Bo^3b", "^1Bob"}}},
                                         std::pair{Effect::Wave,
                                                   EffectCase{"twoLettersWideFromTheRightOnWhite",
                                                              "^4Bob",
                                                              [](EffectSettings& s) {
                                                                  // With keepColours false, letters outside the
                                                                  // highlight take the white base colour. Width 2 from
                                                                  // the right gives 3 + 2 = 5 frames.
                                                                  s.keepColours = false;
                                                                  s.base = Colour('7');
                                                                  s.width = 2;
                                                                  s.direction = EffectDirection::RightToLeft;
                                                              },
                                                              {"^7Bo^1b", "^7B^1ob", "^1Bo^7b", "^1B^7ob", "^7Bob"}}},
                                         std::pair{Effect::Wave,
                                                   EffectCase{"blackLettersTakeTheColourBefore",
                                                              "^8A^5b^8c",
                                                              [](EffectSettings& s) { s.highlight = Colour('2'); },
                                                              {"^2A^5bc", "^7A^2b^5c", "^7A^5b^2c", "^7A^5bc"}}}),
                         CaseName);

// One frame per letter; a blank shows only with the letter after it. Leading blanks are dropped
// ("^3  Jo" types "J", then "Jo"), and a black name types in white.
INSTANTIATE_TEST_SUITE_P(
    Typewriter, EffectFramesTest,
    testing::Values(
        std::pair{Effect::Typewriter,
                  EffectCase{"aBlankComesWithTheLetterAfterIt",
                             "^1Big ^2Bob",
                             nullptr,
                             {"^1B", "^1Bi", "^1Big", "^1Big ^2B", "^1Big ^2Bo", "^1Big ^2Bob"}}},
        std::pair{Effect::Typewriter, EffectCase{"aBlackNameTypesWhite", "^8Al", nullptr, {"^7A", "^7Al"}}},
        std::pair{
            Effect::Typewriter,
            EffectCase{"twice", "^3  Jo", [](EffectSettings& s) { s.repeat = 2; }, {"^3J", "^3Jo", "^3J", "^3Jo"}}}),
    CaseName);

// Frames alternate between the blink colour and the name, ending on the name. The defaults blink
// in colour 1 three times.
INSTANTIATE_TEST_SUITE_P(Blink, EffectFramesTest,
                         testing::Values(std::pair{Effect::Blink,
                                                   EffectCase{"yellowTwiceEndingOnTheName",
                                                              "^4Bob",
                                                              [](EffectSettings& s) {
                                                                  // Two repeats give four frames.
                                                                  s.blinkColour = Colour('3');
                                                                  s.repeat = 2;
                                                              },
                                                              {"^3Bob", "^4Bob", "^3Bob", "^4Bob"}}},
                                         std::pair{Effect::Blink,
                                                   EffectCase{"threeRedBlinksOfAColouredName",
                                                              "^2A^6b",
                                                              nullptr,
                                                              {"^1Ab", "^2A^6b", "^1Ab", "^2A^6b", "^1Ab", "^2A^6b"}}}),
                         CaseName);

// The marquee loops the name followed by the gap and shows it through the window. "Bob" with gap 2
// is a loop of five, so five frames, ending on the name. Trailing blanks of each frame are
// dropped, as in " Bob".
INSTANTIATE_TEST_SUITE_P(
    Marquee, EffectFramesTest,
    testing::Values(std::pair{Effect::Marquee,
                              EffectCase{"toTheLeftThroughFiveLetters",
                                         "^1Bob",
                                         [](EffectSettings& s) {
                                             s.window = 5;
                                             s.gap = 2;
                                         },
                                         {"^1ob ^7 ^1B", "^1b ^7 ^1Bo", "^7 ^1 Bob", "^1 Bob", "^1Bob"}}},
                    std::pair{Effect::Marquee,
                              EffectCase{"toTheRightThroughThreeLetters",
                                         "^5Bob",
                                         [](EffectSettings& s) {
                                             // A loop of "Bob" plus one blank shown three wide,
                                             // moving right, gives four frames.
                                             s.window = 3;
                                             s.gap = 1;
                                             s.direction = EffectDirection::LeftToRight;
                                         },
                                         {"^5 Bo", "^5b B", "^5ob", "^5Bob"}}},
                    std::pair{Effect::Marquee,
                              EffectCase{"windowsWithoutALetterAreLeftOut",
                                         "^8Al",
                                         [](EffectSettings& s) {
                                             // "Al" with gap 2 makes a loop of four. A one-letter
                                             // window shows a blank in two of its places, and
                                             // those frames are left out, leaving "l" and "A" in
                                             // white.
                                             s.window = 1;
                                             s.gap = 2;
                                         },
                                         {"^7l", "^7A"}}},
                    std::pair{
                        Effect::Marquee,
                        EffectCase{"aLongRunOfBlanksKeepsEveryBlank",
                                   "^7Hi",
                                   [](EffectSettings& s) { s.window = 7; },
                                   {"^7i ^3 ^7 Hi", "^7 ^3 ^7 Hi", "^3 ^7 Hi", "^7 Hi ^3 ^7 H", "^7Hi ^3 ^7 Hi"}}}),
    CaseName);

TEST(Effects, makeNothingOfANameWithoutLetters)
{
    for (Effect effect : {Effect::RainbowCycle, Effect::Wave, Effect::Typewriter, Effect::Blink, Effect::Marquee}) {
        // An empty name and a name of only blanks both make no frames.
        for (const char* name : {"", "^1   "}) {
            EXPECT_EQ(EffectFrameCount(Name(name), DefaultEffectSettings(effect)), 0u) << name;
            EXPECT_TRUE(EffectFrames(Name(name), DefaultEffectSettings(effect)).empty()) << name;
        }
    }
}

TEST(Effects, refuseToMakeMoreFramesThanTheLimit)
{
    EffectSettings settings = DefaultEffectSettings(Effect::RainbowCycle);
    settings.repeat = 17;  // 6 colours, 102 frames
    EXPECT_EQ(EffectFrameCount(Name("^1Bob"), settings), 102u);
    // The default limit lies below 102 frames, so nothing is made. Passing 102 as the limit makes
    // all of them.
    EXPECT_TRUE(EffectFrames(Name("^1Bob"), settings).empty());
    EXPECT_EQ(EffectFrames(Name("^1Bob"), settings, 102).size(), 102u);
    settings.repeat = 16;
    // 6 × 16 = 96 frames fit the default limit.
    EXPECT_EQ(EffectFrames(Name("^1Bob"), settings).size(), 96u);
}

// A pass of the marquee counted without making it agrees with the frames
// made, for windows narrower and wider than the runs of blanks.
class MarqueeCountTest : public testing::TestWithParam<std::tuple<const char*, int, int>> {};

TEST_P(MarqueeCountTest, agreesWithTheFramesMade)
{
    // Each name, window and gap is run in both directions.
    const auto& [codedName, window, gap] = GetParam();
    EffectSettings settings = DefaultEffectSettings(Effect::Marquee);
    settings.window = window;
    settings.gap = gap;
    for (EffectDirection direction : {EffectDirection::LeftToRight, EffectDirection::RightToLeft}) {
        settings.direction = direction;
        const EffectResult result = MakeEffect(Name(codedName), settings, kMostEffectFrames);
        ASSERT_EQ(result.refusal, EffectRefusal::None);
        // The counted frames must equal the frames made, and no frame may be made only of blanks.
        EXPECT_EQ(result.frameCount, result.names.size());
        for (const ColouredText& shown : result.names)
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const ColouredChar& c) { return c.byte != ' '; }));
    }
}

// 3 names × 5 windows × 4 gaps give 60 cases.
INSTANTIATE_TEST_SUITE_P(WindowsAndGaps, MarqueeCountTest,
                         testing::Combine(testing::Values("^1Bob", "^2a    b  c", "^3x"),
                                          testing::Values(1, 2, 3, 5, 40), testing::Values(0, 1, 4, 9)));

// Settings far beyond the dialog's reach: the effect refuses them or counts
// them without making them, in time and memory of the name's size; no count
// wraps round (the sanitized build catches a signed overflow).
struct HugeCase {
    const char* name;
    Effect effect;
    std::function<void(EffectSettings&)> adjust;
    EffectRefusal refusal;
    std::uint64_t frameCount;  // 0: any count beyond the limit, or none
};

class HugeSettingsTest : public testing::TestWithParam<HugeCase> {};

TEST_P(HugeSettingsTest, areRefusedNotComputed)
{
    const HugeCase& c = GetParam();
    EffectSettings settings = DefaultEffectSettings(c.effect);
    c.adjust(settings);
    // The outcome must not depend on the room offered, whether 100 frames or the largest size_t.
    // No names are ever made.
    for (std::size_t limit : {std::size_t{100}, std::numeric_limits<std::size_t>::max()}) {
        const EffectResult result = MakeEffect(Name("^1Wolfenstein"), settings, limit);
        EXPECT_EQ(result.refusal, c.refusal);
        EXPECT_TRUE(result.names.empty());
        if (c.frameCount != 0) {
            EXPECT_EQ(result.frameCount, c.frameCount);
        } else if (c.refusal == EffectRefusal::TooManyFrames) {
            EXPECT_GT(result.frameCount, kMostEffectFrames);
        }
    }
}

constexpr int k2To30 = 1 << 30;

// "Wolfenstein" has 11 letters. The wave makes 11 + 1 = 12 frames per pass and the blink 2 per
// repeat, which gives the expected counts for the largest int.
INSTANTIATE_TEST_SUITE_P(
    BeyondTheDialog, HugeSettingsTest,
    testing::Values(HugeCase{"rainbowBandOf2To30", Effect::RainbowCycle, [](EffectSettings& s) { s.band = k2To30; },
                             EffectRefusal::SpanTooLong, 0},
                    HugeCase{"rainbowRepeatOf2To30", Effect::RainbowCycle, [](EffectSettings& s) { s.repeat = k2To30; },
                             EffectRefusal::TooManyFrames, 6ull << 30},
                    HugeCase{"rainbowRepeatOfTheLargestInt", Effect::RainbowCycle,
                             [](EffectSettings& s) {
                                 s.band = kLongestEffectSpan;
                                 s.repeat = std::numeric_limits<int>::max();
                                 // 2^20 copies of the first colour, so with the longest band the
                                 // count grows far beyond any limit.
                                 s.colours.resize(1u << 20, s.colours.front());
                             },
                             EffectRefusal::TooManyFrames, 0},
                    HugeCase{"marqueeWindowOf65536", Effect::Marquee, [](EffectSettings& s) { s.window = 65536; },
                             EffectRefusal::SpanTooLong, 0},
                    HugeCase{"marqueeGapOf2To30", Effect::Marquee, [](EffectSettings& s) { s.gap = k2To30; },
                             EffectRefusal::SpanTooLong, 0},
                    HugeCase{"marqueeRepeatOf2To30", Effect::Marquee,
                             [](EffectSettings& s) {
                                 // A window and a gap of equal width loop 11 + kLongestEffectSpan
                                 // places, of which one shows no letter.
                                 s.window = kLongestEffectSpan;
                                 s.gap = kLongestEffectSpan;
                                 s.repeat = k2To30;
                             },
                             // A window as wide as the gap has one place that shows no letter.
                             EffectRefusal::TooManyFrames, (10ull + kLongestEffectSpan) << 30},
                    HugeCase{"waveWidthOf2To30", Effect::Wave, [](EffectSettings& s) { s.width = k2To30; },
                             EffectRefusal::SpanTooLong, 0},
                    HugeCase{"waveRepeatOfTheLargestInt", Effect::Wave,
                             [](EffectSettings& s) { s.repeat = std::numeric_limits<int>::max(); },
                             EffectRefusal::TooManyFrames, 12ull * std::numeric_limits<int>::max()},
                    HugeCase{"blinkRepeatOfTheLargestInt", Effect::Blink,
                             [](EffectSettings& s) { s.repeat = std::numeric_limits<int>::max(); },
                             EffectRefusal::TooManyFrames, 2ull * std::numeric_limits<int>::max()}),
    [](const testing::TestParamInfo<HugeCase>& info) { return std::string(info.param.name); });

TEST(Effects, makeNoMoreThanTheirOwnLimitWhateverTheRoomOffered)
{
    EffectSettings settings = DefaultEffectSettings(Effect::Blink);
    settings.repeat = static_cast<int>(kMostEffectFrames) / 2;
    // The blink makes two frames per repeat, so half of kMostEffectFrames repeats gives exactly
    // the limit. One more repeat adds two frames and is refused, even with unlimited room, and the
    // count is still reported.
    EXPECT_EQ(MakeEffect(Name("^1Bob"), settings, std::numeric_limits<std::size_t>::max()).names.size(),
              kMostEffectFrames);
    ++settings.repeat;
    const EffectResult beyond = MakeEffect(Name("^1Bob"), settings, std::numeric_limits<std::size_t>::max());
    EXPECT_EQ(beyond.refusal, EffectRefusal::TooManyFrames);
    EXPECT_EQ(beyond.frameCount, kMostEffectFrames + 2);
}

// Every frame of every effect on long and odd names, checked with the game's
// own reading: the frames the game changes are exactly those the check
// counts, and what FitEffectForGame offers makes frames the game keeps.
class EffectGameTest : public testing::TestWithParam<std::tuple<Effect, const char*>> {};

bool GameChanges(const ColouredText& frameName)
{
    // The frame goes through RTF, with delay "10", and back to a coded name, as the game would
    // read it.
    const std::string coded = CodedNameFromRtf(EffectFrame(frameName, "10").nameRtf).codedName;
    const GameNameReport report = CheckGameName(coded);
    for (GameNameHint hint : report.hints)
        if (hint != GameNameHint::GameColours)
            return true;
    return report.keptName != coded;
}

TEST_P(EffectGameTest, framesTheGameChangesAreCountedAndTheOfferFits)
{
    const auto& [effect, codedName] = GetParam();
    const ColouredText name = Name(codedName);
    const EffectSettings settings = DefaultEffectSettings(effect);
    const EffectResult result = MakeEffect(name, settings, kMostEffectFrames);
    ASSERT_EQ(result.refusal, EffectRefusal::None);
    std::size_t changed = 0;
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < result.names.size(); ++i)
        if (GameChanges(result.names[i]) && changed++ == 0)
            first = i;
    const EffectGameCheck check = CheckEffectForGame(result.names);
    EXPECT_EQ(check.changedFrames, changed);
    EXPECT_EQ(check.firstChanged, first);
    // A name the game keeps in every frame needs no fit.
    if (check.ok())
        return;

    const EffectFit fit = FitEffectForGame(name, settings, FrameList::kCapacity, 35);
    auto keptByTheGame = [](const ColouredText& offered, const EffectSettings& s) {
        const EffectResult made = MakeEffect(offered, s, FrameList::kCapacity);
        EXPECT_EQ(made.refusal, EffectRefusal::None);
        for (const ColouredText& frame : made.names)
            EXPECT_FALSE(GameChanges(frame));
    };
    // Each offer is tried on its own, a band, a window or the name's first letters, and every
    // frame it makes must be kept by the game.
    if (fit.band) {
        EffectSettings wider = settings;
        wider.band = *fit.band;
        keptByTheGame(name, wider);
    }
    if (fit.window) {
        EffectSettings narrower = settings;
        narrower.window = *fit.window;
        keptByTheGame(name, narrower);
    }
    if (fit.letters)
        keptByTheGame(FirstLetters(name, *fit.letters), settings);
}

INSTANTIATE_TEST_SUITE_P(LongAndOddNames, EffectGameTest,
                         testing::Combine(testing::Values(Effect::RainbowCycle, Effect::Wave, Effect::Typewriter,
                                                          Effect::Blink, Effect::Marquee),
                                          testing::Values("^2Wolfenstein!", "^1Bob",
                                                          "^1abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLM",
                                                          "^4A   B   C   D   E   F   G", "^1Caf\xE9", "^1back\\slash",
                                                          "^3semi;colon", "^1100%", "^5a b")));

TEST(Effects, offerMoreLettersPerColourOrTheNamesBeginning)
{
    const ColouredText name = Name("^2Wolfenstein!");
    const EffectSettings rainbow = DefaultEffectSettings(Effect::RainbowCycle);
    // All six rainbow frames of this name are changed by the game.
    EXPECT_EQ(CheckEffectForGame(EffectNames(name, rainbow)).changedFrames, 6u);
    const EffectFit fit = FitEffectForGame(name, rainbow, FrameList::kCapacity, 35);
    EXPECT_EQ(fit.band, 2);
    EXPECT_EQ(fit.letters, 11u);  // 11 letters, each with its code: 33 bytes
    // A name the game refuses fits no band, only before what it refuses.
    const EffectFit refused = FitEffectForGame(Name("^1ab;cd"), rainbow, FrameList::kCapacity, 35);
    EXPECT_EQ(refused.band, std::nullopt);
    // The game refuses ";", so only the two letters before it are offered.
    EXPECT_EQ(refused.letters, 2u);
}

// A name of many thousand letters: made, checked and fitted in one pass over
// it for each frame and each length tried, not one for each letter.
TEST(Effects, checkAndFitAVeryLongName)
{
    std::string coded = "^1";
    // 8000 pieces give 16000 letters, with the colour code changing every two letters.
    for (int i = 0; i < 8000; ++i)
        coded += i % 2 == 0 ? "ab" : "^2cd";
    const ColouredText name = Name(coded);
    const EffectSettings rainbow = DefaultEffectSettings(Effect::RainbowCycle);
    const EffectResult made = MakeEffect(name, rainbow);
    ASSERT_EQ(made.names.size(), 6u);
    EXPECT_EQ(CheckEffectForGame(made.names).changedFrames, 6u);
    const EffectFit fit = FitEffectForGame(name, rainbow, FrameList::kCapacity, 35);
    EXPECT_EQ(fit.band, std::nullopt);
    // The long name gets the same 11-letter offer as "^2Wolfenstein!", and no band fits.
    EXPECT_EQ(fit.letters, 11u);
}

// Palette digits 1 to 7 and 9: digit 8, which these tests treat as black, is left out.
TEST(Effects, offerThePaletteWithoutBlack) { EXPECT_EQ(EffectColours(), Colours("12345679")); }

}  // namespace
}  // namespace tavrimo
