#pragma once

#include <QPixmap>

namespace tavrimo {

// The program's logo (:/assets/logo.png) for the About dialog; a null
// picture when the resource is not linked in.
QPixmap LoadLogoPicture();

}  // namespace tavrimo
