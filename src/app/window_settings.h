#pragma once
// The main window's position and size, the one setting kept between runs:
// application "Tavrimo", section "Settings", in twips, each stored as the
// decimal text of a single-precision number.

#include <QRect>
#include <QString>

#include "base/application.h"
#include <memory>

class QSettings;

namespace tavrimo {

struct WindowBounds {  // twips, outer frame
    float left = 1000;
    float top = 1000;
    float width = 6500;
    float height = 6500;
    friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

inline constexpr const char* kSettingsApplication = kApplicationTitle;
inline constexpr const char* kSettingsSection = "Settings";

// A missing key, or a value that is not a number, takes its default.
WindowBounds ReadWindowBounds(QSettings& settings);
// Whether a run has stored the bounds yet.
bool WindowBoundsStored(QSettings& settings);
void WriteWindowBounds(QSettings& settings, const WindowBounds& bounds);

// The per-user store the program reads and writes.
std::unique_ptr<QSettings> OpenApplicationSettings();

// Where frames not yet saved are kept between runs.
QString UnsavedFramesFile();

// The decimal text a value is stored as, without an exponent.
QString SingleText(float value);

}  // namespace tavrimo
