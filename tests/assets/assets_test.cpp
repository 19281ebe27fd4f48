// The pictures are linked in through tavrimo_assets: each one must be found
// at its path, decode, and have the size the windows are laid out for.

#include "assets/assets.h"

#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace tavrimo;

namespace {

// One row of the picture table: the gtest-style row label, the resource path, the pixel size the
// picture must decode to, and whether it must contain at least one fully transparent pixel.
struct Picture {
    const char* name;
    QString path;
    QSize size;
    bool drawnOnTransparency;  // icons and toolbar pictures sit on any background
};

// Builds the table fresh on each call, and two tests read it: pictureLoadsAtItsSize loads every
// row, and everyPictureInTheResourcesIsChecked fails for any file under :/assets that has no row
// here. The toolbar paths are written out as literals, so they must match the strings ToolbarImage
// is tested to return below.
std::vector<Picture> AllPictures()
{
    return {
        {"splash", assets::kSplash, {613, 483}, false},
        {"continue", assets::kContinue, {103, 40}, false},
        {"banner", assets::kBanner, {309, 77}, false},
        {"icon", assets::kIcon, {32, 32}, true},
        {"icon 64", assets::kIcon64, {64, 64}, true},
        {"logo", assets::kLogo, {124, 79}, false},
        {"toolbar new", QStringLiteral(":/assets/toolbar/new.png"), {16, 16}, true},
        {"toolbar open", QStringLiteral(":/assets/toolbar/open.png"), {16, 16}, true},
        {"toolbar save", QStringLiteral(":/assets/toolbar/save.png"), {16, 16}, true},
        {"toolbar print", QStringLiteral(":/assets/toolbar/print.png"), {16, 16}, true},
        {"toolbar cut", QStringLiteral(":/assets/toolbar/cut.png"), {16, 16}, true},
        {"toolbar copy", QStringLiteral(":/assets/toolbar/copy.png"), {16, 16}, true},
        {"toolbar paste", QStringLiteral(":/assets/toolbar/paste.png"), {16, 16}, true},
    };
}

// Scans row by row and returns at the first pixel whose alpha is exactly 0. Half-transparent
// pixels (alpha 1 to 254) do not count, and an image with no pixels gives false.
bool HasTransparentPixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void pictureLoadsAtItsSize_data();
    void pictureLoadsAtItsSize();
    void everyPictureInTheResourcesIsChecked();
    void toolbarKeyGivesItsPicture_data();
    void toolbarKeyGivesItsPicture();
    void unknownToolbarKeyGivesNoPath_data();
    void unknownToolbarKeyGivesNoPath();
    void splashLeavesRoomForContinue();
};

void AssetsTest::pictureLoadsAtItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("drawnOnTransparency");
    for (const Picture& picture : AllPictures()) {
        // Each row is named after picture.name, so a failure report names the picture rather than
        // its path.
        QTest::newRow(picture.name) << picture.path << picture.size << picture.drawnOnTransparency;
    }
}

void AssetsTest::pictureLoadsAtItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, drawnOnTransparency);

    // A QImageReader is used instead of QImage(path) so that, if decoding fails, errorString() can
    // go into the failure message.
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
    QCOMPARE(image.size(), size);

    // The windows show them as pixmaps.
    QCOMPARE(QPixmap(path).size(), size);

    // The && stops early for pictures without an alpha channel. Without one, every pixel would
    // read as opaque anyway, so the scan could never succeed.
    if (drawnOnTransparency) {
        QVERIFY2(image.hasAlphaChannel() && HasTransparentPixel(image),
                 qPrintable(path + QStringLiteral(" has an opaque background")));
    }
}

// Checks one direction only: each file found under :/assets must appear in the table as the exact
// same path string. A table row whose file is missing is caught instead by pictureLoadsAtItsSize,
// which fails to load it.
void AssetsTest::everyPictureInTheResourcesIsChecked()
{
    QSet<QString> checked;
    for (const Picture& picture : AllPictures()) {
        checked.insert(picture.path);
    }
    QDirIterator it(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QVERIFY2(checked.contains(path), qPrintable(path + QStringLiteral(" has no row in the picture table")));
    }
}

// Keys are matched exactly as written here, with a capital first letter. Each key must give the
// same literal path that AllPictures lists for that picture.
void AssetsTest::toolbarKeyGivesItsPicture_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("path");
    QTest::newRow("New") << "New"
                         << ":/assets/toolbar/new.png";
    QTest::newRow("Open") << "Open"
                          << ":/assets/toolbar/open.png";
    QTest::newRow("Save") << "Save"
                          << ":/assets/toolbar/save.png";
    QTest::newRow("Print") << "Print"
                           << ":/assets/toolbar/print.png";
    QTest::newRow("Cut") << "Cut"
                         << ":/assets/toolbar/cut.png";
    QTest::newRow("Copy") << "Copy"
                          << ":/assets/toolbar/copy.png";
    QTest::newRow("Paste") << "Paste"
                           << ":/assets/toolbar/paste.png";
}

void AssetsTest::toolbarKeyGivesItsPicture()
{
    QFETCH(QString, key);
    QFETCH(QString, path);
    QCOMPARE(assets::ToolbarImage(key), path);
}

// Each key is a near miss of a valid key (wrong case, a trailing space, a prefix) or a key with no
// toolbar picture. ToolbarImage must return an empty string for all of them, not a nearest match.
void AssetsTest::unknownToolbarKeyGivesNoPath_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("empty") << "";
    QTest::newRow("lower case") << "new";
    QTest::newRow("upper case") << "PASTE";
    QTest::newRow("trailing space") << "Save ";
    QTest::newRow("prefix of a key") << "Cop";
    QTest::newRow("menu-only action") << "Exit";
}

void AssetsTest::unknownToolbarKeyGivesNoPath()
{
    QFETCH(QString, key);
    QVERIFY(assets::ToolbarImage(key).isEmpty());
}

// The CONTINUE picture is laid over the splash at (255,184), 103 x 40 pixels;
// the splash must be plain there (no text or emblem showing round its edges).
void AssetsTest::splashLeavesRoomForContinue()
{
    // Converting to RGB32 drops any alpha, so qGray reads only colour. If loading fails, the
    // converted image is null and the next check stops the test before any pixel is read.
    const QImage splash = QImage(assets::kSplash).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!splash.isNull());
    // Widening by 8 on every side turns (255,184) 103x40 into x 247..365 and y 176..231. This lies
    // well inside the 613x483 splash, so pixel() is never asked for a point outside the image.
    const QRect underContinue = QRect(255, 184, 103, 40).adjusted(-8, -8, 8, 8);
    // Each starts at the opposite end of the 0..255 grey range, so the first pixel read sets both.
    int darkest = 255;
    int lightest = 0;
    for (int y = underContinue.top(); y <= underContinue.bottom(); ++y) {
        for (int x = underContinue.left(); x <= underContinue.right(); ++x) {
            const int grey = qGray(splash.pixel(x, y));
            darkest = std::min(darkest, grey);
            lightest = std::max(lightest, grey);
        }
    }
    // Passes only if the grey levels in the area span fewer than 40 steps. For example, greys from
    // 200 to 230 give a spread of 30 and pass, while one dark stroke at 60 on that ground gives
    // 170 and fails.
    QVERIFY2(lightest - darkest < 40, "something is drawn where the CONTINUE picture goes");
}

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
