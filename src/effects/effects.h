#pragma once
// Effects build the frames of an animation from one coloured name: a rainbow
// cycling through the letters, a highlight sweeping across, the name typed
// letter by letter, a blink, a marquee.
//
// The frames are made to look in the game as they look here. The game draws
// no black and knows only the palette's codes, so a letter in black (or in a
// colour outside the palette) takes the colour the game gives it: that of
// the letter before, or white at the start. Blanks at either end of a name
// vanish in a script line, so they are dropped; and since the game closes up
// a run of blanks, each further blank of a run gets a colour code in front
// of it, which keeps it. Blanks cost no code otherwise: they take the colour
// of a neighbouring letter.

#include <cstddef>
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

// Sensible starting values for each effect: a rainbow of red, yellow, green,
// light blue, blue and pink; a red highlight on the name's colours; three red
// blinks; a marquee ten letters wide scrolling to the left.
EffectSettings DefaultEffectSettings(Effect effect);

// The colours an effect may use: the palette less black, which the game
// removes.
std::vector<ColourValue> EffectColours();

// How many frames the effect makes of `name`; 0 when the name holds no letter.
std::size_t EffectFrameCount(const ColouredText& name, const EffectSettings& settings);

// The frames' names, in order. Empty when the effect would make more than
// `limit` frames.
std::vector<ColouredText> EffectNames(const ColouredText& name, const EffectSettings& settings,
                                      std::size_t limit = FrameList::kCapacity);

// The frames themselves: each name as a name document, with the delay text.
std::vector<AnimationFrame> EffectFrames(const ColouredText& name, const EffectSettings& settings,
                                         std::size_t limit = FrameList::kCapacity);

}  // namespace tavrimo
