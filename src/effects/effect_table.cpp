// The effects, one descriptor and one generator each. A generator makes one
// pass; the repeat count is applied by MakeEffect.

#include <limits>
#include <vector>

#include "effects/effect_text.h"
#include "effects/effects.h"

namespace tavrimo {
namespace {

using namespace effect_text;

constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();

std::uint64_t Times(std::uint64_t a, std::uint64_t b) { return a != 0 && b > kMost / a ? kMost : a * b; }

int Sign(const EffectSettings& s) { return s.direction == EffectDirection::LeftToRight ? 1 : -1; }

// Rainbow: after colours x band frames the colours are back where they began.
std::uint64_t RainbowCount(const EffectName&, const EffectSettings& s)
{
    return Times(s.colours.size(), static_cast<std::uint64_t>(s.band));
}

void RainbowPass(const EffectName& name, const EffectSettings& s, const EffectFrameSink& sink)
{
    const auto k = static_cast<long long>(s.colours.size());
    const long long frames = k * s.band;
    const int sign = Sign(s);
    for (long long f = 1; f <= frames; ++f) {
        const ColouredText out = Recoloured(name.text, [&](long long i, ColourValue) {
            return s.colours[static_cast<std::size_t>(Mod(FloorDiv(i - sign * f, s.band), k))];
        });
        if (!sink(out))
            return;
    }
}

// Wave: a sweep lights each letter in turn and ends with none lit.
std::uint64_t WaveCount(const EffectName& name, const EffectSettings& s)
{
    return name.letters + static_cast<std::uint64_t>(s.width);
}

void WavePass(const EffectName& name, const EffectSettings& s, const EffectFrameSink& sink)
{
    const auto n = static_cast<long long>(name.letters);
    const long long sweep = n + s.width;
    for (long long head = 0; head < sweep; ++head) {
        const ColouredText out = Recoloured(name.text, [&](long long i, ColourValue own) {
            const long long place = Sign(s) > 0 ? i : n - 1 - i;
            if (place <= head && place > head - s.width)
                return s.highlight;
            return s.keepColours ? own : s.base;
        });
        if (!sink(out))
            return;
    }
}

// Typewriter: a frame for each letter; a blank shows up with the letter after it.
std::uint64_t TypewriterCount(const EffectName& name, const EffectSettings&) { return name.letters; }

void TypewriterPass(const EffectName& name, const EffectSettings&, const EffectFrameSink& sink)
{
    for (std::size_t end = 1; end <= name.text.size(); ++end) {
        if (IsBlank(name.text[end - 1]))
            continue;
        if (!sink(ColouredText(name.text.begin(), name.text.begin() + static_cast<std::ptrdiff_t>(end))))
            return;
    }
}

std::uint64_t BlinkCount(const EffectName&, const EffectSettings&) { return 2; }

void BlinkPass(const EffectName& name, const EffectSettings& s, const EffectFrameSink& sink)
{
    const ColouredText lit = Recoloured(name.text, [&](long long, ColourValue) { return s.blinkColour; });
    if (sink(lit))
        sink(name.text);
}

// Marquee: a window goes round the strip of the name and the gap after it,
// one place a frame; a window without a letter is left out. Each pass ends
// with the name at the start of the window.
std::size_t StripLength(const EffectName& name, const EffectSettings& s)
{
    return name.text.size() + static_cast<std::size_t>(s.gap);
}

// A window of w places shows no letter only inside a run of blanks: a run of
// r blanks (the gap, going round, is one) holds r - w + 1 such windows.
std::uint64_t MarqueeCount(const EffectName& name, const EffectSettings& s)
{
    const auto w = static_cast<std::uint64_t>(s.window);
    auto blankWindows = [w](std::uint64_t run) { return run >= w ? run - w + 1 : 0; };
    std::uint64_t blank = blankWindows(static_cast<std::uint64_t>(s.gap));
    std::uint64_t run = 0;
    for (const ColouredChar& c : name.text) {
        if (IsBlank(c)) {
            ++run;
            continue;
        }
        blank += blankWindows(run);
        run = 0;
    }
    return StripLength(name, s) - blank;
}

void MarqueePass(const EffectName& name, const EffectSettings& s, const EffectFrameSink& sink)
{
    const std::size_t length = StripLength(name, s);
    auto at = [&name](std::size_t place) {
        return place < name.text.size() ? name.text[place] : ColouredChar{' ', kWhite};
    };
    // How far from each place the next letter is, going round.
    std::vector<std::size_t> toLetter(length);
    std::size_t distance = length;
    for (std::size_t step = 0; step < 2 * length; ++step) {
        const std::size_t place = length - 1 - step % length;
        distance = IsBlank(at(place)) ? distance + 1 : 0;
        toLetter[place] = distance;
    }
    const auto window = static_cast<std::size_t>(s.window);
    const auto L = static_cast<long long>(length);
    for (long long f = 1; f <= L; ++f) {
        // Scrolling to the left, the window moves on along the strip.
        const auto start = static_cast<std::size_t>(Mod(Sign(s) < 0 ? f : -f, L));
        if (toLetter[start] >= window)
            continue;
        ColouredText shown;
        shown.reserve(window);
        for (std::size_t i = 0; i < window; ++i)
            shown.push_back(at((start + i) % length));
        if (!sink(shown))
            return;
    }
}

const EffectDescriptor kEffects[] = {
    {Effect::RainbowCycle, "mnuEffectsRainbowCycle", "&Rainbow Cycle...", "Rainbow Cycle", "C&ycles:",
     "The colours run through the letters, one letter a frame, and come back to where they began. Every "
     "letter carries a colour code, and the game keeps 35 characters codes included: give a long name more "
     "letters per colour. The game draws light blue, pink and dark red as cyan, magenta and red.",
     kColoursParameter | kBandParameter | kDirectionParameter, RainbowCount, RainbowPass},
    {Effect::Wave, "mnuEffectsWave", "&Wave...", "Wave",
     "Swee&ps:", "A highlight sweeps across the name, a letter a frame, and leaves it in its base colours.",
     kBaseParameter | kHighlightParameter | kWidthParameter | kDirectionParameter, WaveCount, WavePass},
    {Effect::Typewriter, "mnuEffectsTypewriter", "&Typewriter...", "Typewriter", "T&imes:",
     "The name appears letter by letter, and the whole name stays in the game. A blank comes with the "
     "letter after it: the game shows none at the end of a name.",
     0, TypewriterCount, TypewriterPass},
    {Effect::Blink, "mnuEffectsBlink", "&Blink...", "Blink",
     "Bl&inks:", "The name turns one colour and back to its own, as often as you say; it ends in its own colours.",
     kBlinkColourParameter, BlinkCount, BlinkPass},
    {Effect::Marquee, "mnuEffectsMarquee", "&Marquee...", "Marquee", "Pa&sses:",
     "The name scrolls through a window of a few letters and comes to rest at its start. The game closes "
     "up blanks, so each blank after the first of a run gets a colour code that keeps it; the codes count "
     "towards the game's 35 characters.",
     kWindowParameter | kGapParameter | kDirectionParameter, MarqueeCount, MarqueePass},
};

}  // namespace

std::span<const EffectDescriptor> Effects() { return kEffects; }

}  // namespace tavrimo
