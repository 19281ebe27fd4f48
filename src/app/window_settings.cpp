/*
 * Reads and writes the main window's four bounds in the settings section, each stored as the text
 * of a float, and finds the place for the unsaved-frames file. Each key falls back on its own, so
 * one bad value leaves the other three as stored.
 */
#include "app/window_settings.h"

#include <QFileInfo>
#include <QSettings>
#include <charconv>
#include <cmath>
#include <iterator>

namespace tavrimo {
namespace {

constexpr const char* kLeft = "MainLeft";
constexpr const char* kTop = "MainTop";
constexpr const char* kWidth = "MainWidth";
constexpr const char* kHeight = "MainHeight";

// Takes the stored value as text, trims it and parses it. A failed parse, an infinity or a NaN
// gives the fallback: " 2250 " reads as 2250, "abc" as the default.
float ReadSingle(QSettings& settings, const char* key, float fallback)
{
    bool ok = false;
    const float value = settings.value(key).toString().trimmed().toFloat(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

}  // namespace

QString SingleText(float value)
{
    // The shortest plain decimal text that reads back as the same
    // single-precision number: "2250", "1234.5", never "2.25e+03".
    char text[64];
    // With no precision given, to_chars writes the fewest digits that read back as the same float,
    // in fixed form. The largest float has 39 integer digits, so 64 characters are enough.
    const auto written = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed);
    return QString::fromLatin1(text, written.ptr - text);
}

WindowBounds ReadWindowBounds(QSettings& settings)
{
    const WindowBounds defaults;
    settings.beginGroup(kSettingsSection);
    WindowBounds bounds;
    bounds.left = ReadSingle(settings, kLeft, defaults.left);
    bounds.top = ReadSingle(settings, kTop, defaults.top);
    bounds.width = ReadSingle(settings, kWidth, defaults.width);
    bounds.height = ReadSingle(settings, kHeight, defaults.height);
    settings.endGroup();
    return bounds;
}

bool WindowBoundsStored(QSettings& settings)
{
    settings.beginGroup(kSettingsSection);
    bool stored = false;
    // One key present is enough to count the bounds as stored.
    for (const char* key : {kLeft, kTop, kWidth, kHeight})
        stored = stored || settings.contains(key);
    settings.endGroup();
    return stored;
}

void WriteWindowBounds(QSettings& settings, const WindowBounds& bounds)
{
    settings.beginGroup(kSettingsSection);
    settings.setValue(kLeft, SingleText(bounds.left));
    settings.setValue(kTop, SingleText(bounds.top));
    settings.setValue(kWidth, SingleText(bounds.width));
    settings.setValue(kHeight, SingleText(bounds.height));
    settings.endGroup();
    // Writes the values out at once, rather than later when the settings object goes.
    settings.sync();
}

std::unique_ptr<QSettings> OpenApplicationSettings()
{
    // The native per-user store, with the program's title as both the organisation name and the
    // application name.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kSettingsApplication,
                                       kSettingsApplication);
}

QString UnsavedFramesFile()
{
    // Beside the settings file where there is one; the registry has no folder.
    const QSettings ini(QSettings::IniFormat, QSettings::UserScope, kSettingsApplication, kSettingsApplication);
    // The INI settings object is only asked for its file name, and only that file's folder is
    // used.
    return QFileInfo(ini.fileName()).absolutePath() + QStringLiteral("/unsaved-frames.json");
}

}  // namespace tavrimo
