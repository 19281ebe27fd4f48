// Export Animation's pictures, read back with each format's own decoder:
// frames, their times, the loop, the size and the colours a viewer shows.

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include "colour/game_drawing.h"
#include "colour/name_document.h"
#include "colour/palette.h"
#include "decoded_animation.h"
#include "export/animation_export.h"
#include "export/animation_timeline.h"
#include "export/gif_encoder.h"
#include "test_support.h"

using namespace tavrimo;
using namespace tavrimo::test;

namespace {

QColor Drawn(ColourValue c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// The light ground goes with the editor's colours and the dark one with the game's colours, though
// rows also mix them.
const QColor kGrey(192, 192, 192);
const QColor kDark(24, 24, 24);

// Light blue, green, red and dark red names; the second frame's delay of 1
// is a pass the game never sends. At com_maxfps 50 a game frame is 20 ms
// and the game holds the names 5, 0, 3 and 2 frames.
FrameList FourFrames()
{
    FrameList frames;
    // Each frame is one name document in a single colour, with its delay kept as text.
    const auto add = [&](std::string_view text, int paletteIndex, const char* delay) {
        frames.add({WriteNameDocument(Coloured({{text, Palette()[paletteIndex].value}})), delay});
    };
    // At the editor's pace a delay unit is 10 ms, so 10, 1, 6 and 4 play as 100, 10, 60 and 40 ms.
    add("HHH", 4, "10");
    add("MM", 1, "1");
    add("WWWW", 0, "6");
    add("HH", 8, "4");
    return frames;
}

// Scale multiplies the picture's size, and gamePace nullopt means the editor's pace. The fixed
// 8.25 pt font keeps the line height inside the bounds pictures() checks.
ExportOptions Options(bool gameColours, std::optional<int> gamePace, int scale, QColor ground)
{
    ExportOptions options;
    options.style.gameColours = gameColours;
    options.style.scale = scale;
    options.style.ground = ground;
    options.style.font = QGuiApplication::font();
    options.style.font.setPointSizeF(8.25);
    options.gamePace = gamePace;
    return options;
}

// Hidden files are listed too, so a leftover temporary file beside the export would show up.
QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

}  // namespace

// Each private slot is one QTest case, and each slot named _data supplies the rows for the slot of
// the same name.
class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void doubleScale();
    void likeFramesJoinInWebP();
    void gifTimes_data();
    void gifTimes();
    void timeline_data();
    void timeline();
    void replacesSafely();
    void refusals_data();
    void refusals();
};

// The GIF rows at the editor's pace merge the 10 ms frame into the 60 ms one, giving 70 and merged
// 1. At 50 fps the game holds 5, 0, 3 and 2 frames of 20 ms, giving 100, 60 and 40 in both formats
// with nothing merged.
void ExportTest::pictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("gameColours");
    QTest::addColumn<int>("gamePace");  // 0: the editor's pace
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QList<int>>("durationsMs");
    QTest::addColumn<int>("merged");
    QTest::addColumn<QColor>("firstLetters");
    QTest::addColumn<QColor>("lastLetters");

    const QColor lightBlue = Drawn(Palette()[4].value), darkRed = Drawn(Palette()[8].value);
    // The game draws ^5 cyan and ^9 red.
    const QColor cyan = Drawn(GameColourTable()[5]), red = Drawn(GameColourTable()[1]);
    QTest::newRow("WebP, the editor's pace and colours")
        << "wave.webp" << false << 0 << kGrey << QList<int>{100, 10, 60, 40} << 0 << lightBlue << darkRed;
    // The 10 ms frame goes into the next one's time.
    QTest::newRow("GIF, the editor's pace and colours")
        << "wave.gif" << false << 0 << kGrey << QList<int>{100, 70, 40} << 1 << lightBlue << darkRed;
    QTest::newRow("WebP, the game's pace")
        << "wave.webp" << false << 50 << kGrey << QList<int>{100, 60, 40} << 0 << lightBlue << darkRed;
    QTest::newRow("GIF, the game's pace")
        << "wave.gif" << false << 50 << kGrey << QList<int>{100, 60, 40} << 0 << lightBlue << darkRed;
    QTest::newRow("WebP, the game's colours on dark")
        << "wave.webp" << true << 0 << kDark << QList<int>{100, 10, 60, 40} << 0 << cyan << red;
    QTest::newRow("GIF, the game's colours on dark")
        << "wave.gif" << true << 0 << kDark << QList<int>{100, 70, 40} << 1 << cyan << red;
    QTest::newRow("WebP, the game's pace and colours")
        << "wave.webp" << true << 50 << kDark << QList<int>{100, 60, 40} << 0 << cyan << red;
    QTest::newRow("GIF, the game's pace and colours, on grey")
        << "wave.gif" << true << 50 << kGrey << QList<int>{100, 60, 40} << 0 << cyan << red;
}

// Exports one row's options at scale 1, then checks the export's counters, that the folder holds
// only the new file, and what the decoder reads back.
void ExportTest::pictures()
{
    QFETCH(QString, file);
    QFETCH(bool, gameColours);
    QFETCH(int, gamePace);
    QFETCH(QColor, ground);
    QFETCH(QList<int>, durationsMs);
    QFETCH(int, merged);
    QFETCH(QColor, firstLetters);
    QFETCH(QColor, lastLetters);

    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    // A pace of 0 becomes nullopt, which means the editor's pace.
    const ExportResult result = ExportAnimation(
        FourFrames(), Options(gameColours, gamePace ? std::optional(gamePace) : std::nullopt, 1, ground), path);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.mergedFrames, merged);
    // pictureFrames counts frames after merging, so it must match the decoded durations.
    QCOMPARE(result.pictureFrames, durationsMs.size());
    QCOMPARE(FilesIn(folder.path()), QStringList{file});

    const DecodedAnimation decoded = DecodeAnimation(path);
    QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
    // 0 means the file loops forever.
    QCOMPARE(decoded.loopCount, 0);
    QCOMPARE(QList<int>(decoded.durationsMs.begin(), decoded.durationsMs.end()), durationsMs);
    QCOMPARE(decoded.frames.size(), std::size_t(durationsMs.size()));
    // One line of the box font, as wide as the widest name with a margin.
    QVERIFY(decoded.size.height() >= 10 && decoded.size.height() < 40);
    QVERIFY(decoded.size.width() > decoded.size.height());
    // Each picture holds its ground and the letters' one colour, in many pixels.
    const auto letters = [&](const QImage& frame, const QColor& colour) {
        const QSet<QRgb> colours = ColoursOf(frame);
        QCOMPARE(colours, (QSet<QRgb>{ground.rgb(), colour.rgb()}));
        int count = 0;
        const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                count += rgb.pixel(x, y) == colour.rgb();
        QVERIFY2(count >= 20, qPrintable(QString::number(count)));
    };
    letters(decoded.frames.front(), firstLetters);
    letters(decoded.frames.back(), lastLetters);
}

// Twice the size: each pixel of the 1x picture doubled, the same times.
void ExportTest::doubleScale()
{
    QTemporaryDir folder;
    for (const QString& file : {QStringLiteral("wave.webp"), QStringLiteral("wave.gif")}) {
        QVERIFY(ExportAnimation(FourFrames(), Options(true, 50, 1, kDark), folder.filePath("1" + file)).ok());
        QVERIFY(ExportAnimation(FourFrames(), Options(true, 50, 2, kDark), folder.filePath("2" + file)).ok());
        const DecodedAnimation single = DecodeAnimation(folder.filePath("1" + file));
        const DecodedAnimation twice = DecodeAnimation(folder.filePath("2" + file));
        // scaled() uses the fast transformation by default, so each 1x pixel becomes a 2x2 block
        // to compare against.
        QCOMPARE(twice.size, single.size * 2);
        QCOMPARE(twice.durationsMs, single.durationsMs);
        QCOMPARE(twice.frames.size(), single.frames.size());
        for (std::size_t i = 0; i < single.frames.size(); ++i)
            QCOMPARE(twice.frames[i].convertToFormat(QImage::Format_RGB32),
                     single.frames[i].convertToFormat(QImage::Format_RGB32).scaled(single.size * 2));
    }
}

// WebP's encoder folds a frame that looks like the one before it into that
// one's time; GIF keeps it. What the export says counts what the file holds.
void ExportTest::likeFramesJoinInWebP()
{
    FrameList frames;
    // The delays play as 100, 200 and 100 ms. The first two frames draw the same red "AB", so WebP
    // shows them as one 300 ms frame.
    for (const auto& [colour, delay] : {std::pair{kRed, "10"}, {kRed, "20"}, {kGreen, "10"}})
        frames.add({WriteNameDocument(Coloured({{"AB", colour}})), delay});
    QTemporaryDir folder;
    for (const auto& [file, durations] : {std::pair{QStringLiteral("like.webp"), QList<int>{300, 100}},
                                          {QStringLiteral("like.gif"), QList<int>{100, 200, 100}}}) {
        const ExportResult result
            = ExportAnimation(frames, Options(false, std::nullopt, 1, kGrey), folder.filePath(file));
        QVERIFY2(result.ok(), qPrintable(result.error));
        const DecodedAnimation decoded = DecodeAnimation(folder.filePath(file));
        QCOMPARE(QList<int>(decoded.durationsMs.begin(), decoded.durationsMs.end()), durations);
        QCOMPARE(result.pictureFrames, durations.size());
    }
}

void ExportTest::gifTimes_data()
{
    // Each expected pair, as the rows bear out, is the index of the frame shown and its delay in
    // hundredths of a second.
    QTest::addColumn<std::vector<int>>("durationsMs");
    QTest::addColumn<std::vector<GifFrameTime>>("expected");
    QTest::addColumn<int>("merged");
    QTest::newRow("all long enough") << std::vector<int>{100, 20, 30}
                                     << std::vector<GifFrameTime>{{0, 10}, {1, 2}, {2, 3}} << 0;
    // A 10 ms frame joins the next one: frames 0 and 1 show frame 1 for 2 hundredths, and frames 2
    // and 3 show frame 3 for 2.
    QTest::newRow("short ones add up") << std::vector<int>{10, 10, 10, 10} << std::vector<GifFrameTime>{{1, 2}, {3, 2}}
                                       << 2;
    // The 10 ms frame joins the 60 ms one, giving 7. The closing 15 ms wraps into the first
    // frame's 100 ms, giving 12.
    QTest::newRow("a short last frame goes to the first")
        << std::vector<int>{100, 10, 60, 15} << std::vector<GifFrameTime>{{0, 12}, {2, 7}} << 2;
    QTest::newRow("a loop shorter than a frame keeps its last")
        << std::vector<int>{5, 5} << std::vector<GifFrameTime>{{1, 1}} << 1;
    // Rounded from the start, so the loop keeps its length (100 ms).
    QTest::newRow("thirds of a tenth") << std::vector<int>{33, 33, 34}
                                       << std::vector<GifFrameTime>{{0, 3}, {1, 4}, {2, 3}} << 0;
    // Clamped to 65535, the largest value of GIF's 16-bit delay field.
    QTest::newRow("longer than GIF holds")
        << std::vector<int>{0x7FFFFFFF} << std::vector<GifFrameTime>{{0, 65535}} << 0;
}

void ExportTest::gifTimes()
{
    QFETCH(std::vector<int>, durationsMs);
    QFETCH(std::vector<GifFrameTime>, expected);
    QFETCH(int, merged);
    const GifTiming timing = GifTimes(durationsMs);
    QVERIFY(timing.frames == expected);
    QCOMPARE(timing.merged, merged);
}

void ExportTest::timeline_data()
{
    QTest::addColumn<QStringList>("delays");
    QTest::addColumn<int>("gamePace");
    QTest::addColumn<std::vector<TimedFrame>>("expected");
    // The first member numbers frames from 1. At the editor's pace a delay of 0 still gets 10 ms.
    QTest::newRow("the editor's pace: every frame, 10 ms a unit")
        << QStringList{"10", "1", "0"} << 0 << std::vector<TimedFrame>{{1, 100}, {2, 10}, {3, 10}};
    // At 50 fps the ends 10, 50, 50 and 80 ms fall in game frames 0, 2, 2 and 4. Frames 1 and 3
    // are never shown, and frames 2 and 4 hold 40 ms each.
    QTest::newRow("the game's pace leaves out what it never sends")
        << QStringList{"1", "4", "0", "3"} << 50 << std::vector<TimedFrame>{{2, 40}, {4, 40}};
    // With no time ever given, the last frame is held for the largest int.
    QTest::newRow("the game's pace, nothing ever sent: the last name stays")
        << QStringList{"1", "0"} << 50 << std::vector<TimedFrame>{{2, 0x7FFFFFFF}};
    QTest::newRow("nothing to play") << QStringList{} << 0 << std::vector<TimedFrame>{};
}

void ExportTest::timeline()
{
    QFETCH(QStringList, delays);
    QFETCH(int, gamePace);
    QFETCH(std::vector<TimedFrame>, expected);
    FrameList frames;
    for (const QString& delay : delays)
        frames.add({WriteNameDocument(Coloured({{"ab", kRed}})), delay.toStdString()});
    QVERIFY(AnimationTimeline(frames, gamePace ? std::optional(gamePace) : std::nullopt) == expected);
}

// An existing picture is replaced whole, and nothing else is left beside it.
void ExportTest::replacesSafely()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("name.gif");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // 100000 bytes of 'x', which no GIF decoder reads. Decoding afterwards shows the old content
    // is gone.
    old.write(QByteArray(100000, 'x'));
    old.close();
    QVERIFY(ExportAnimation(FourFrames(), Options(false, std::nullopt, 1, kGrey), path).ok());
    QCOMPARE(FilesIn(folder.path()), QStringList{"name.gif"});
    // Three frames, because the editor's pace merges the 10 ms frame as in the GIF rows of
    // pictures.
    QCOMPARE(DecodeGif(path).frames.size(), std::size_t(3));
}

void ExportTest::refusals_data()
{
    QTest::addColumn<QString>("file");  // in a fresh folder
    QTest::addColumn<bool>("empty");
    // An empty error means only the refusal is checked, not its wording.
    QTest::addColumn<QString>("error");
    QTest::newRow("another kind of picture") << "wave.png" << false << "the name must end in .webp or .gif.";
    QTest::newRow("no frames") << "wave.webp" << true << "there are no frames to export.";
    QTest::newRow("a folder that is not there") << "missing/wave.gif" << false << "";
    // refusals creates a folder named taken.webp before every row.
    QTest::newRow("a folder by that name") << "taken.webp" << false << "";
}

void ExportTest::refusals()
{
    QFETCH(QString, file);
    QFETCH(bool, empty);
    QFETCH(QString, error);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("taken.webp"));
    const ExportResult result = ExportAnimation(empty ? FrameList() : FourFrames(),
                                                Options(false, std::nullopt, 1, kGrey), folder.filePath(file));
    QVERIFY(!result.ok());
    if (!error.isEmpty())
        QCOMPARE(result.error, error);
    // After any refusal the folder holds only taken.webp, and that stays empty: no partial or
    // temporary file is left behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"taken.webp"});
    QVERIFY(QDir(folder.filePath("taken.webp")).isEmpty());
}

QTEST_MAIN(ExportTest)
#include "export_test.moc"
