#pragma once
// Name documents: the RTF text in which a coloured name is stored (a frame's
// nameRtf) and from which its coded name is made. The writer produces the one
// fixed shape that CodedNameFromRtf expects; the reader accepts that shape and
// the ordinary RTF a rich-text box may hand over.

#include <string>
#include <string_view>

#include "colour/coloured_text.h"

namespace tavrimo {

// `typingColour` is the colour of the empty name: an empty document still
// carries a colour table entry and a switch for it.
std::string WriteNameDocument(const ColouredText& name, ColourValue typingColour = 0x000000);

struct NameDocumentContent {
    ColouredText text;
    // The colour in force at the end of the document: what text typed after
    // the name would get. Automatic when the document never switches colour.
    ColourValue endColour = kAutomaticColour;
};

// Never fails: unknown control words and destinations are skipped, and a
// paragraph mark inside the document becomes '\n' (the closing one is dropped).
NameDocumentContent ReadNameDocument(std::string_view rtf);

}  // namespace tavrimo
