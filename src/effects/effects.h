#pragma once
// Effects build the frames of an animation from one coloured name: a rainbow
// cycling through the letters, a highlight sweeping across, the name typed
// letter by letter, a blink, a marquee. Each effect is one descriptor of the
// table Effects() (effect_table.cpp): what the menu and the dialog show,
// which settings it reads, and its generator.
//
// The frames are made to look in the game as they look here. The game draws
// no black and knows only the palette's codes, so a letter in black (or in a
// colour outside the palette) takes the colour the game gives it: that of
// the letter before, or white at the start. Blanks at either end of a name
// vanish in a script line, so they are dropped; and since the game closes up
// a run of blanks, each further blank of a run gets a colour code in front
// of it, which keeps it. Blanks cost no code otherwise: they take the colour
// of a neighbouring letter. What the game would still change (a frame past
// its 35 bytes, letters it removes or refuses) is found by CheckEffectForGame.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "colour/coloured_text.h"
#include "model/frame_list.h"

namespace tavrimo {

enum class Effect {
    RainbowCycle,  // the colours shift one letter a frame
    Wave,          // a highlight sweeps across the name
    Typewriter,    // the name appears letter by letter, then stays
    Blink,         // the name in one colour, then in its own, in turn
    Marquee,       // the name scrolls through a window of a few letters
};

enum class EffectDirection {
    LeftToRight,  // colours, the highlight or the name move to the right
    RightToLeft,
};

struct EffectSettings {
    Effect effect = Effect::RainbowCycle;
    std::string delayText = "10";  // each frame's delay
    EffectDirection direction = EffectDirection::LeftToRight;
    int repeat = 1;  // cycles, sweeps, typings, blinks or passes
    // Rainbow: the colours in cycle order, and how many letters share one.
    std::vector<ColourValue> colours;
    int band = 1;
    // Wave: the name's own colours (keepColours) or one base colour, the
    // highlight, and how many letters it lights at once.
    bool keepColours = true;
    ColourValue base = RgbColour(255, 255, 255);
    ColourValue highlight = RgbColour(255, 0, 0);
    int width = 1;
    ColourValue blinkColour = RgbColour(255, 0, 0);
    // Marquee: letters shown at once, and blanks after the name before it
    // comes round again.
    int window = 10;
    int gap = 3;
};

// The settings an effect reads besides the repeat count and the delay: the
// dialog shows a row for each.
enum EffectParameter : unsigned {
    kColoursParameter = 1u << 0,
    kBandParameter = 1u << 1,
    kBaseParameter = 1u << 2,
    kHighlightParameter = 1u << 3,
    kWidthParameter = 1u << 4,
    kBlinkColourParameter = 1u << 5,
    kWindowParameter = 1u << 6,
    kGapParameter = 1u << 7,
    kDirectionParameter = 1u << 8,
};

// The name as the effects take it: no blanks at its ends, each letter in
// the colour the game draws it in, and how many letters (blanks not
// counted) it holds.
struct EffectName {
    ColouredText text;
    std::size_t letters = 0;
};

// Takes one frame's name; false stops the generator.
using EffectFrameSink = std::function<bool(const ColouredText& frame)>;

struct EffectDescriptor {
    Effect effect;
    const char* menuName;     // "mnuEffectsRainbowCycle": the menu item's objectName
    const char* caption;      // "&Rainbow Cycle...": the menu item's caption
    const char* title;        // "Rainbow Cycle": the dialog's choice and the change's name for Undo
    const char* repeatLabel;  // "C&ycles:": the dialog's label for the repeat count
    const char* description;
    unsigned parameters;  // EffectParameter flags
    // The frames of one pass (repeat 1); as large as it gets, it never wraps.
    std::uint64_t (*passFrameCount)(const EffectName& name, const EffectSettings& settings);
    // Calls the sink with each frame of one pass, before it is fitted for
    // the game. The name holds a letter, the settings are checked.
    void (*generatePass)(const EffectName& name, const EffectSettings& settings, const EffectFrameSink& sink);
};

// Every effect, in the order of the menu.
std::span<const EffectDescriptor> Effects();
const EffectDescriptor& DescribeEffect(Effect effect);

// Sensible starting values for each effect: a rainbow of red, yellow, green,
// light blue, blue and pink; a red highlight on the name's colours; three red
// blinks; a marquee ten letters wide scrolling to the left.
EffectSettings DefaultEffectSettings(Effect effect);

// The colours an effect may use: the palette less black, which the game
// removes.
std::vector<ColourValue> EffectColours();

// No name the game reads spans more than its 1,024-byte command line, so no
// band, width, window or gap need span more; beyond it an effect refuses.
inline constexpr int kLongestEffectSpan = 1024;
// However much room its caller offers, an effect makes no more frames.
inline constexpr std::size_t kMostEffectFrames = 10 * FrameList::kCapacity;

enum class EffectRefusal {
    None,
    NoLetters,      // the name holds no letter
    NoColours,      // a rainbow without a colour the game draws
    SpanTooLong,    // a band, width, window or gap beyond kLongestEffectSpan
    TooManyFrames,  // more frames than the limit
};

struct EffectResult {
    EffectRefusal refusal = EffectRefusal::None;
    // How many frames the effect makes (or would make, when too many); the
    // largest count there is stands for any larger one.
    std::uint64_t frameCount = 0;
    std::vector<ColouredText> names;  // the frames' names, in order; empty when refused
};

// The effect on `name`: its frames, unless it would make more than `limit`
// (at most kMostEffectFrames), or cannot make any. Time and memory grow with
// the name and the frames made, never with a count refused.
EffectResult MakeEffect(const ColouredText& name, const EffectSettings& settings,
                        std::size_t limit = FrameList::kCapacity);

// How many frames the effect makes of `name`; 0 when it makes none (no
// letter, or settings it refuses); saturates at the largest size_t.
std::size_t EffectFrameCount(const ColouredText& name, const EffectSettings& settings);

// The frames' names, in order. Empty when the effect would make more than
// `limit` frames.
std::vector<ColouredText> EffectNames(const ColouredText& name, const EffectSettings& settings,
                                      std::size_t limit = FrameList::kCapacity);

// A frame's name as its frame holds it: a name document, typing on in the
// colour of its last letter.
AnimationFrame EffectFrame(const ColouredText& frameName, const std::string& delayText);

// The frames themselves: each name as a name document, with the delay text.
std::vector<AnimationFrame> EffectFrames(const ColouredText& name, const EffectSettings& settings,
                                         std::size_t limit = FrameList::kCapacity);

// Which of the frames the game would change: cut at its 35 bytes, letters it
// removes, a name it refuses. The game's own shades of palette colours are no
// change.
struct EffectGameCheck {
    std::size_t changedFrames = 0;
    std::optional<std::size_t> firstChanged;  // 0-based
    bool ok() const { return changedFrames == 0; }
};
EffectGameCheck CheckEffectForGame(const std::vector<ColouredText>& names);

// Settings close to the player's under which no frame is changed by the game
// and the frames stay within `limit`: more letters per colour (up to
// `longestSpan`), a narrower window, else the name's first letters. Nothing
// when even one letter does not fit.
struct EffectFit {
    std::optional<int> band;
    std::optional<int> window;
    std::optional<std::size_t> letters;  // how many of the name's first letters (blanks not counted)
};
EffectFit FitEffectForGame(const ColouredText& name, const EffectSettings& settings, std::size_t limit,
                           int longestSpan);

// The name's first `letters` letters, and the blanks between them.
ColouredText FirstLetters(const ColouredText& name, std::size_t letters);

}  // namespace tavrimo
