#pragma once
// Which key of the game's configuration plays a script: the bindings the
// game holds once it has run the file (each "bind" replaces the key's
// command, "unbind" and "unbindall" clear them; key names letter case
// aside), and among them a key whose command runs "exec" of the script's
// file name (letter case aside too, as Windows finds the file). Open puts that key back into the Activation Key box, so
// that saving the script again binds the same key and not a second one.

#include <optional>
#include <string>
#include <string_view>

namespace tavrimo {

// The key as the configuration spells it; the one bound last when several
// play the script; nothing when none does. `scriptFileName` is the script's
// name without its folder, Windows-1252 as the configuration.
std::optional<std::string> KeyBoundToScript(std::string_view config, std::string_view scriptFileName);

}  // namespace tavrimo
