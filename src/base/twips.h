#pragma once
// Layout sizes and stored window bounds are in twips (1/1440 inch); the
// screen's logical DPI turns them into pixels.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace tavrimo {

inline constexpr double kTwipsPerInch = 1440.0;

inline double LogicalDpi(const QWidget* widget = nullptr)
{
    const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

inline int TwipsToPixels(double twips, const QWidget* widget = nullptr)
{
    return static_cast<int>(std::lround(twips * LogicalDpi(widget) / kTwipsPerInch));
}

inline double PixelsToTwips(int pixels, const QWidget* widget = nullptr)
{
    return pixels * kTwipsPerInch / LogicalDpi(widget);
}

inline QRect TwipsRect(double left, double top, double width, double height, const QWidget* widget = nullptr)
{
    return {TwipsToPixels(left, widget), TwipsToPixels(top, widget), TwipsToPixels(width, widget),
            TwipsToPixels(height, widget)};
}

}  // namespace tavrimo
