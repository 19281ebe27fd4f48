// A coded name read from a script becomes coloured text; the same text,
// saved again, must read back unchanged.

#include "colour/coded_name.h"
#include "colour/name_document.h"
#include "colour/palette.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavrimo;
    const std::string_view codedName = fuzz::AsText(data, size);
    const auto shown = ColouredTextFromCodedName(codedName);
    // Inputs of kLongestPosition bytes or more must be refused outright.
    if (codedName.size() >= kLongestPosition) {
        FUZZ_CHECK(!shown);
        return 0;
    }
    FUZZ_CHECK(shown.has_value());
    // Consumed '^' codes can only shorten the text, never lengthen it.
    FUZZ_CHECK(shown->text.size() <= codedName.size());
    FUZZ_CHECK(PaletteColourByValue(shown->currentColour) != nullptr);
    for (const ColouredChar& c : shown->text)
        FUZZ_CHECK(c.byte != '^' && PaletteColourByValue(c.colour) != nullptr);

    const std::string document = WriteNameDocument(shown->text, shown->currentColour);
    const CodedNameResult coded = CodedNameFromRtf(document);
    // The written document can outgrow the limit even when the name did not, and then it must be
    // refused as TooLong.
    if (document.size() > kLongestPosition) {
        FUZZ_CHECK(coded.error == CodedNameError::TooLong);
        return 0;
    }
    FUZZ_CHECK(coded.ok());
    const auto again = ColouredTextFromCodedName(coded.codedName);
    FUZZ_CHECK(again && again->text == shown->text);
    // Text equality already compares each character's colour; with no text, the trailing colour is
    // the only thing left to check.
    if (shown->text.empty())
        FUZZ_CHECK(again->currentColour == shown->currentColour);
    return 0;
}
