// CodedNameFromRtf reads a document of any shape without a full RTF parser.
// It may refuse one, but never reads past it, and what it makes is never
// longer than the document it came from.

#include "colour/coded_name.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavrimo;
    const std::string_view document = fuzz::AsText(data, size);
    const CodedNameResult result = CodedNameFromRtf(document);
    if (!result.ok()) {
        FUZZ_CHECK(result.codedName.empty());
        return 0;
    }
    FUZZ_CHECK(document.size() <= kLongestPosition);
    FUZZ_CHECK(result.codedName.size() <= document.size());
    (void)ColouredTextFromCodedName(result.codedName);
    return 0;
}
