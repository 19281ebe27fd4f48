/*
 * Loads the About logo, giving a null picture when the resource is missing.
 */
#include "commands/about/logo_picture.h"

#include <QFile>

#include "assets/assets.h"

namespace tavrimo {

QPixmap LoadLogoPicture()
{
    const QString path = assets::kLogo;
    return QFile::exists(path) ? QPixmap(path) : QPixmap();
}

}  // namespace tavrimo
