#include "app/window_settings.h"

#include <QSettings>
#include <cmath>

namespace tavrimo {
namespace {

constexpr const char* kLeft = "MainLeft";
constexpr const char* kTop = "MainTop";
constexpr const char* kWidth = "MainWidth";
constexpr const char* kHeight = "MainHeight";

float ReadSingle(QSettings& settings, const char* key, float fallback)
{
    bool ok = false;
    const float value = settings.value(key).toString().trimmed().toFloat(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

}  // namespace

QString SingleText(float value)
{
    // The shortest text that reads back as the same single-precision number.
    for (int precision = 1; precision < 9; ++precision) {
        const QString text = QString::number(static_cast<double>(value), 'g', precision);
        if (text.toFloat() == value)
            return text;
    }
    return QString::number(static_cast<double>(value), 'g', 9);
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

void WriteWindowBounds(QSettings& settings, const WindowBounds& bounds)
{
    settings.beginGroup(kSettingsSection);
    settings.setValue(kLeft, SingleText(bounds.left));
    settings.setValue(kTop, SingleText(bounds.top));
    settings.setValue(kWidth, SingleText(bounds.width));
    settings.setValue(kHeight, SingleText(bounds.height));
    settings.endGroup();
    settings.sync();
}

std::unique_ptr<QSettings> OpenApplicationSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kSettingsApplication,
                                       kSettingsApplication);
}

}  // namespace tavrimo
