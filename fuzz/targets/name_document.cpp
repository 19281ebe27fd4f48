// The name-document reader takes whatever RTF a rich-text box hands over.
// Besides not crashing, what it reads must survive being written and read
// again, and a name in palette colours must survive the trip through a
// coded name, as it does when a script is saved and opened.

#include "colour/name_document.h"
#include "colour/coded_name.h"
#include "colour/palette.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavrimo;
    const NameDocumentContent content = ReadNameDocument(fuzz::AsText(data, size));

    const std::string written = WriteNameDocument(content.text);
    FUZZ_CHECK(ReadNameDocument(written).text == content.text);

    bool paletteOnly = true;
    for (const ColouredChar& c : content.text)
        paletteOnly = paletteOnly && c.byte != '^' && PaletteColourByValue(c.colour) != nullptr;
    const CodedNameResult coded = CodedNameFromRtf(written);
    if (written.size() <= kLongestPosition) {
        FUZZ_CHECK(coded.ok());
        if (paletteOnly && coded.codedName.size() < kLongestPosition) {
            const auto shown = ColouredTextFromCodedName(coded.codedName);
            FUZZ_CHECK(shown && shown->text == content.text);
        }
    }
    return 0;
}
