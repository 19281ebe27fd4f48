#include "effects/effects.h"

#include <algorithm>

#include "colour/name_document.h"
#include "colour/palette.h"

namespace tavrimo {
namespace {

constexpr ColourValue kWhite = RgbColour(255, 255, 255);
constexpr ColourValue kYellow = RgbColour(255, 255, 0);

bool IsBlank(const ColouredChar& c) { return c.byte == ' '; }

bool GameDraws(ColourValue colour) { return colour != kBlack && PaletteColourByValue(colour) != nullptr; }

ColourValue Drawable(ColourValue colour) { return GameDraws(colour) ? colour : kWhite; }

// A colour code that differs from `colour`, to stand between two blanks.
ColourValue Other(ColourValue colour) { return colour == kWhite ? kYellow : kWhite; }

// Floor division and a remainder that is never negative.
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
long long Mod(long long a, long long b) { return a - FloorDiv(a, b) * b; }

// The name as the effects take it: no blanks at its ends, each letter in the
// colour the game draws it in.
ColouredText Prepared(const ColouredText& name)
{
    auto first = std::find_if_not(name.begin(), name.end(), IsBlank);
    auto last = std::find_if_not(name.rbegin(), name.rend(), IsBlank).base();
    ColouredText text(first, first < last ? last : first);
    ColourValue current = kWhite;
    for (ColouredChar& c : text) {
        if (IsBlank(c))
            continue;
        if (GameDraws(c.colour))
            current = c.colour;
        c.colour = current;
    }
    return text;
}

std::size_t LetterCount(const ColouredText& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](const auto& c) { return !IsBlank(c); }));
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
        if (i == 0) {
            const ColourValue next = text[end].colour;
            for (std::size_t j = 0; j < end; ++j)
                text[end - 1 - j].colour = j % 2 == 0 ? next : Other(next);
        } else {
            const ColourValue previous = text[i - 1].colour;
            for (std::size_t j = i; j < end; ++j)
                text[j].colour = (j - i) % 2 == 0 ? previous : Other(previous);
        }
        i = end;
    }
    return text;
}

struct Sanitised {
    EffectSettings s;
    explicit Sanitised(EffectSettings settings) : s(std::move(settings))
    {
        s.repeat = std::max(1, s.repeat);
        s.band = std::max(1, s.band);
        s.width = std::max(1, s.width);
        s.window = std::max(1, s.window);
        s.gap = std::max(0, s.gap);
        std::erase_if(s.colours, [](ColourValue c) { return !GameDraws(c); });
        s.base = Drawable(s.base);
        s.highlight = Drawable(s.highlight);
        s.blinkColour = Drawable(s.blinkColour);
    }
};

// The marquee's strip: the name, then the gap.
ColouredText MarqueeStrip(const ColouredText& name, int gap)
{
    ColouredText strip = name;
    strip.insert(strip.end(), static_cast<std::size_t>(gap), ColouredChar{' ', kWhite});
    return strip;
}

// The window at `offset` of the strip going round; empty when it shows no letter.
ColouredText MarqueeWindow(const ColouredText& strip, long long offset, int window)
{
    ColouredText shown;
    shown.reserve(static_cast<std::size_t>(window));
    const auto length = static_cast<long long>(strip.size());
    for (int i = 0; i < window; ++i)
        shown.push_back(strip[static_cast<std::size_t>(Mod(offset + i, length))]);
    if (std::all_of(shown.begin(), shown.end(), IsBlank))
        shown.clear();
    return shown;
}

long long MarqueeOffset(int frame, EffectDirection direction)
{
    // Scrolling to the left, the window moves on along the strip.
    return direction == EffectDirection::RightToLeft ? frame : -static_cast<long long>(frame);
}

// Calls `onFrame` with each frame's name in order, before fitting it for the
// game; stops when it returns false.
template <typename OnFrame> void Generate(const ColouredText& name, const EffectSettings& settings, OnFrame&& onFrame)
{
    const ColouredText text = Prepared(name);
    const std::size_t letters = LetterCount(text);
    if (letters == 0)
        return;
    const auto n = static_cast<long long>(letters);
    const int sign = settings.direction == EffectDirection::LeftToRight ? 1 : -1;

    // Letter i (blanks not counted) of the name in the colour `colourOf(i)`.
    auto recoloured = [&text](auto colourOf) {
        ColouredText out = text;
        long long i = 0;
        for (ColouredChar& c : out)
            if (!IsBlank(c))
                c.colour = colourOf(i++, c.colour);
        return out;
    };

    switch (settings.effect) {
    case Effect::RainbowCycle: {
        const auto k = static_cast<long long>(settings.colours.size());
        if (k == 0)
            return;
        const long long frames = k * settings.band * settings.repeat;
        // The last frame brings the colours back to where the first cycle began.
        for (long long f = 1; f <= frames; ++f) {
            const ColouredText out = recoloured([&](long long i, ColourValue) {
                return settings.colours[static_cast<std::size_t>(Mod(FloorDiv(i - sign * f, settings.band), k))];
            });
            if (!onFrame(out))
                return;
        }
        return;
    }
    case Effect::Wave: {
        // A sweep lights each letter in turn and ends with none lit.
        const long long sweep = n + settings.width;
        for (long long t = 0; t < sweep * settings.repeat; ++t) {
            const long long head = t % sweep;
            const ColouredText out = recoloured([&](long long i, ColourValue own) {
                const long long place = sign > 0 ? i : n - 1 - i;
                if (place <= head && place > head - settings.width)
                    return settings.highlight;
                return settings.keepColours ? own : settings.base;
            });
            if (!onFrame(out))
                return;
        }
        return;
    }
    case Effect::Typewriter:
        // A frame for each letter: a blank shows up with the letter after it.
        for (int r = 0; r < settings.repeat; ++r) {
            for (std::size_t end = 1; end <= text.size(); ++end) {
                if (IsBlank(text[end - 1]))
                    continue;
                if (!onFrame(ColouredText(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end))))
                    return;
            }
        }
        return;
    case Effect::Blink: {
        const ColouredText lit = recoloured([&](long long, ColourValue) { return settings.blinkColour; });
        for (int r = 0; r < settings.repeat; ++r)
            if (!onFrame(lit) || !onFrame(text))
                return;
        return;
    }
    case Effect::Marquee: {
        // Each pass ends with the name at the start of the window.
        const ColouredText strip = MarqueeStrip(text, settings.gap);
        const auto length = static_cast<int>(strip.size());
        for (int r = 0; r < settings.repeat; ++r) {
            for (int f = 1; f <= length; ++f) {
                const ColouredText shown = MarqueeWindow(strip, MarqueeOffset(f, settings.direction), settings.window);
                if (!shown.empty() && !onFrame(shown))
                    return;
            }
        }
        return;
    }
    }
}

}  // namespace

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

std::size_t EffectFrameCount(const ColouredText& name, const EffectSettings& settings)
{
    const Sanitised clean(settings);
    const EffectSettings& s = clean.s;
    const ColouredText text = Prepared(name);
    const std::size_t n = LetterCount(text);
    if (n == 0)
        return 0;
    const auto repeat = static_cast<std::size_t>(s.repeat);
    switch (s.effect) {
    case Effect::RainbowCycle:
        return s.colours.size() * static_cast<std::size_t>(s.band) * repeat;
    case Effect::Wave:
        return (n + static_cast<std::size_t>(s.width)) * repeat;
    case Effect::Typewriter:
        return n * repeat;
    case Effect::Blink:
        return 2 * repeat;
    case Effect::Marquee: {
        const ColouredText strip = MarqueeStrip(text, s.gap);
        std::size_t shown = 0;
        for (int f = 1; f <= static_cast<int>(strip.size()); ++f)
            if (!MarqueeWindow(strip, MarqueeOffset(f, s.direction), s.window).empty())
                ++shown;
        return shown * repeat;
    }
    }
    return 0;
}

std::vector<ColouredText> EffectNames(const ColouredText& name, const EffectSettings& settings, std::size_t limit)
{
    std::vector<ColouredText> names;
    if (EffectFrameCount(name, settings) > limit)
        return names;
    const Sanitised clean(settings);
    Generate(name, clean.s, [&names](const ColouredText& frame) {
        names.push_back(FitForGame(frame));
        return true;
    });
    return names;
}

std::vector<AnimationFrame> EffectFrames(const ColouredText& name, const EffectSettings& settings, std::size_t limit)
{
    std::vector<AnimationFrame> frames;
    for (const ColouredText& frameName : EffectNames(name, settings, limit)) {
        const ColourValue typing = frameName.empty() ? kWhite : frameName.back().colour;
        frames.push_back({WriteNameDocument(frameName, typing), settings.delayText});
    }
    return frames;
}

}  // namespace tavrimo
