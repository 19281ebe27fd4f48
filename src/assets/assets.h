#pragma once
// Where the program's pictures live in the Qt resource system. The resources
// are linked in with tavrimo_assets and need no start-up call.

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

namespace tavrimo::assets {

inline constexpr QLatin1StringView kSplash{":/assets/splash.png"};      // 613 x 483
inline constexpr QLatin1StringView kContinue{":/assets/continue.png"};  // 103 x 40, laid on the splash
inline constexpr QLatin1StringView kBanner{":/assets/banner.png"};      // 309 x 77
inline constexpr QLatin1StringView kIcon{":/assets/icon.png"};          // 32 x 32
inline constexpr QLatin1StringView kIcon64{":/assets/icon-64.png"};     // 64 x 64
inline constexpr QLatin1StringView kLogo{":/assets/logo.png"};          // 124 x 79

// The 16 x 16 toolbar picture for an action key: "New", "Open", "Save",
// "Print", "Cut", "Copy" or "Paste" (case matters). Any other key gives an
// empty string.
QString ToolbarImage(QStringView key);

}  // namespace tavrimo::assets
