#pragma once
// The application's properties, fixed for the whole run.

namespace tavrimo {

// The program's title: the main window's caption, the default title of
// message boxes, and the name its settings are kept under.
inline constexpr char kApplicationTitle[] = "Tavrimo";
// The help file, a bare name; the help viewer finds it.
inline constexpr char kHelpFileName[] = "TAVRIMO.HLP";

}  // namespace tavrimo
