/*
 * Turns one coloured name and a set of effect settings into the names of an animation's frames,
 * and checks whether the game would keep each name unchanged. MakeEffect does the core work. It
 * sanitises the settings and prepares the name, with its ends trimmed and each letter in a colour
 * the game draws. It asks the effect's descriptor how many frames one pass makes and refuses
 * before generating anything when that count, times the repeat, is over the limit. Otherwise it
 * fits each generated frame's blanks for the game and copies the pass for the further repeats.
 * EffectFrameCount, EffectNames and EffectFrames read its result, while FitEffectForGame calls
 * MakeEffect and CheckEffectForGame over and over to search for settings that fit.
 */
#include "effects/effects.h"

#include <algorithm>
#include <limits>

#include "colour/coded_name.h"
#include "colour/game_name_check.h"
#include "colour/name_document.h"
#include "effects/effect_text.h"

namespace tavrimo {
namespace {

using namespace effect_text;

// A colour the game does not draw becomes white, so every sanitised colour is one the game draws.
ColourValue Drawable(ColourValue colour) { return GameDraws(colour) ? colour : kWhite; }

// A colour code that differs from `colour`, to stand between two blanks.
ColourValue Other(ColourValue colour) { return colour == kWhite ? kYellow : kWhite; }

// Trims blanks at both ends and counts the letters. A letter the game does not draw takes the
// colour of the last drawn letter before it, or white at the start: red, black, green becomes red,
// red, green. Blanks keep their colour here; FitForGame recolours them per frame.
EffectName Prepared(const ColouredText& name)
{
    auto first = std::find_if_not(name.begin(), name.end(), IsBlank);
    auto last = std::find_if_not(name.rbegin(), name.rend(), IsBlank).base();
    // For a name of only blanks, first is the end and last is the beginning, so the range falls
    // back to empty instead of running backwards.
    EffectName prepared{ColouredText(first, first < last ? last : first), 0};
    ColourValue current = kWhite;
    for (ColouredChar& c : prepared.text) {
        if (IsBlank(c))
            continue;
        ++prepared.letters;
        if (GameDraws(c.colour))
            current = c.colour;
        c.colour = current;
    }
    return prepared;
}

// Trailing blanks go; each run of blanks is coloured so that the game keeps
// all of it: the first blank after a letter takes the letter's colour, and
// from there colours alternate, so a code stands before every further blank.
// A leading run alternates back from the colour of the letter after it.
ColouredText FitForGame(ColouredText text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.pop_back();
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsBlank(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsBlank(text[end]))
            ++end;
        // text[end] is always a letter here: trailing blanks were popped, so every run ends before
        // a letter. Three leading blanks before a red letter are coloured red, other, red,
        // counting back from the letter.
        if (i == 0) {
            const ColourValue next = text[end].colour;
            for (std::size_t j = 0; j < end; ++j)
                text[end - 1 - j].colour = j % 2 == 0 ? next : Other(next);
        } else {
            // Three blanks after a red letter become red, white, red. After a white letter they
            // become white, yellow, white.
            const ColourValue previous = text[i - 1].colour;
            for (std::size_t j = i; j < end; ++j)
                text[j].colour = (j - i) % 2 == 0 ? previous : Other(previous);
        }
        i = end;
    }
    return text;
}

// Counts below 1 count as 1 (a gap as 0); colours the game does not draw
// leave the cycle.
EffectSettings Sanitised(EffectSettings s)
{
    s.repeat = std::max(1, s.repeat);
    s.band = std::max(1, s.band);
    s.width = std::max(1, s.width);
    s.window = std::max(1, s.window);
    s.gap = std::max(0, s.gap);
    // The cycle may end up empty. MakeEffect refuses that only for effects that read colours.
    std::erase_if(s.colours, [](ColourValue c) { return !GameDraws(c); });
    s.base = Drawable(s.base);
    s.highlight = Drawable(s.highlight);
    s.blinkColour = Drawable(s.blinkColour);
    return s;
}

// Multiplication that saturates rather than wraps. For example, 2^33 times 2^32 gives the largest
// uint64_t, and a zero factor gives 0.
std::uint64_t Times(std::uint64_t a, std::uint64_t b)
{
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    return a != 0 && b > most / a ? most : a * b;
}

// A name the game keeps as it is, but for its own shades of some colours.
bool GameKeeps(const ColouredText& frameName)
{
    // The frame is written as a name document with no delay, coded as the game reads it, and
    // compared with what the game's check would keep.
    const std::string coded = CodedNameFromRtf(EffectFrame(frameName, {}).nameRtf).codedName;
    const GameNameReport report = CheckGameName(coded);
    return report.keptName == coded && std::all_of(report.hints.begin(), report.hints.end(), [](GameNameHint hint) {
               return hint == GameNameHint::GameColours;
           });
}

// A setting fits only when the effect makes its frames within the limit and the game keeps every
// one of them.
bool FitsGame(const ColouredText& name, const EffectSettings& settings, std::size_t limit)
{
    const EffectResult result = MakeEffect(name, settings, limit);
    return result.refusal == EffectRefusal::None && CheckEffectForGame(result.names).ok();
}

}  // namespace

const EffectDescriptor& DescribeEffect(Effect effect)
{
    for (const EffectDescriptor& descriptor : Effects())
        if (descriptor.effect == effect)
            return descriptor;
    // An effect missing from the table falls back to the first descriptor.
    return Effects().front();
}

EffectSettings DefaultEffectSettings(Effect effect)
{
    EffectSettings settings;
    settings.effect = effect;
    for (char digit : {'1', '3', '2', '5', '4', '6'})
        settings.colours.push_back(PaletteColourByDigit(digit)->value);
    if (effect == Effect::Blink)
        settings.repeat = 3;
    if (effect == Effect::Marquee)
        settings.direction = EffectDirection::RightToLeft;
    return settings;
}

std::vector<ColourValue> EffectColours()
{
    std::vector<ColourValue> colours;
    for (const PaletteColour& colour : Palette())
        if (GameDraws(colour.value))
            colours.push_back(colour.value);
    return colours;
}

EffectResult MakeEffect(const ColouredText& name, const EffectSettings& settings, std::size_t limit)
{
    EffectResult result;
    const EffectSettings s = Sanitised(settings);
    const EffectDescriptor& effect = DescribeEffect(s.effect);
    // Checked before the name is prepared, so an oversized span is refused without any work on the
    // name.
    if (std::max({s.band, s.width, s.window, s.gap}) > kLongestEffectSpan) {
        result.refusal = EffectRefusal::SpanTooLong;
        return result;
    }
    if ((effect.parameters & kColoursParameter) && s.colours.empty()) {
        result.refusal = EffectRefusal::NoColours;
        return result;
    }
    const EffectName prepared = Prepared(name);
    if (prepared.letters == 0) {
        result.refusal = EffectRefusal::NoLetters;
        return result;
    }
    // The count comes from the descriptor before any frame is made, so a refused count costs no
    // generation time or memory.
    const std::uint64_t pass = effect.passFrameCount(prepared, s);
    result.frameCount = Times(pass, static_cast<std::uint64_t>(s.repeat));
    // The caller's limit is capped at kMostEffectFrames, whatever it asks for.
    if (result.frameCount > std::min(limit, kMostEffectFrames)) {
        result.refusal = EffectRefusal::TooManyFrames;
        return result;
    }
    result.names.reserve(result.frameCount);
    // The sink always returns true, so the generator runs its whole pass.
    effect.generatePass(prepared, s, [&result](const ColouredText& frame) {
        result.names.push_back(FitForGame(frame));
        return true;
    });
    // Each further repeat copies the first pass by index, which relies on the generator having
    // sent exactly pass frames.
    for (int r = 1; r < s.repeat; ++r)
        for (std::size_t i = 0; i < pass; ++i)
            result.names.push_back(result.names[i]);
    return result;
}

std::size_t EffectFrameCount(const ColouredText& name, const EffectSettings& settings)
{
    // With a limit of 0, any effect with a frame is refused as TooManyFrames, but frameCount still
    // holds its count. Other refusals leave names empty, which gives 0.
    const EffectResult result = MakeEffect(name, settings, 0);
    if (result.refusal != EffectRefusal::TooManyFrames)
        return result.names.size();
    return static_cast<std::size_t>(
        std::min<std::uint64_t>(result.frameCount, std::numeric_limits<std::size_t>::max()));
}

std::vector<ColouredText> EffectNames(const ColouredText& name, const EffectSettings& settings, std::size_t limit)
{
    return MakeEffect(name, settings, limit).names;
}

AnimationFrame EffectFrame(const ColouredText& frameName, const std::string& delayText)
{
    // An empty name types on in white.
    const ColourValue typing = frameName.empty() ? kWhite : frameName.back().colour;
    return {WriteNameDocument(frameName, typing), delayText};
}

std::vector<AnimationFrame> EffectFrames(const ColouredText& name, const EffectSettings& settings, std::size_t limit)
{
    std::vector<AnimationFrame> frames;
    for (const ColouredText& frameName : EffectNames(name, settings, limit))
        frames.push_back(EffectFrame(frameName, settings.delayText));
    return frames;
}

EffectGameCheck CheckEffectForGame(const std::vector<ColouredText>& names)
{
    EffectGameCheck check;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (GameKeeps(names[i]))
            continue;
        // The post-increment records the index of the first changed frame only, while every
        // changed frame is counted.
        if (check.changedFrames++ == 0)
            check.firstChanged = i;
    }
    return check;
}

ColouredText FirstLetters(const ColouredText& name, std::size_t letters)
{
    ColouredText first;
    for (const ColouredChar& c : name) {
        // Blanks before the cut-off letter are kept. With 2 letters, "ab c" gives "ab ", because
        // the blank is pushed before c stops the loop.
        if (!IsBlank(c) && letters-- == 0)
            break;
        first.push_back(c);
    }
    return first;
}

// Three separate searches, each stopping at the first value that fits: the band rises from one
// above the player's, the window falls from one below, and the letters are halved.
EffectFit FitEffectForGame(const ColouredText& name, const EffectSettings& settings, std::size_t limit, int longestSpan)
{
    EffectFit fit;
    const EffectSettings s = Sanitised(settings);
    const unsigned parameters = DescribeEffect(s.effect).parameters;
    longestSpan = std::min(longestSpan, kLongestEffectSpan);
    // A code a letter at the least: more letters than the game keeps never fit.
    const bool shortName = Prepared(name).letters <= kLongestGameName;
    if ((parameters & kBandParameter) && shortName) {
        EffectSettings wider = s;
        for (wider.band = s.band + 1; wider.band <= longestSpan && !fit.band; ++wider.band)
            if (FitsGame(name, wider, limit))
                fit.band = wider.band;
    }
    if (parameters & kWindowParameter) {
        EffectSettings narrower = s;
        // A window of 10 starts the search at 9. A window of 2000 with a longest span of 1024
        // starts at 1024.
        for (narrower.window = std::min(s.window, longestSpan + 1) - 1; narrower.window >= 1 && !fit.window;
             --narrower.window)
            if (FitsGame(name, narrower, limit))
                fit.window = narrower.window;
    }
    // The longest beginning of the name that fits: the fewer letters, the
    // shorter each frame, so the search halves.
    std::size_t fits = 0;
    // fits is a count seen to fit (0 to start), and fails is one that failed or the whole name.
    // With 10 letters the search tries 5, then 7 or 2, until the two are one apart.
    std::size_t fails = Prepared(name).letters;
    while (fails - fits > 1) {
        const std::size_t middle = fits + (fails - fits) / 2;
        (FitsGame(FirstLetters(name, middle), s, limit) ? fits : fails) = middle;
    }
    if (fits > 0 && FitsGame(FirstLetters(name, fits), s, limit))
        fit.letters = fits;
    return fit;
}

}  // namespace tavrimo
