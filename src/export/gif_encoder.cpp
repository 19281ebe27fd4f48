/*
 * Turns a list of drawn pictures into an animated GIF held in memory. EncodeGif first passes the
 * durations through GifTimes, which folds frames that are too short into the next one and turns
 * milliseconds into hundredths. It then opens a GifWriter over the output bytes, writes the screen
 * description and the looping extension, and writes each kept picture through PutFrame, which
 * gives it a colour table of its own. GifWriter owns the giflib handle, and close must be called
 * to learn whether the last write failed, since the destructor reports nothing.
 */
#include "export/gif_encoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace tavrimo {

// Example: durations {10, 5, 30, 8}. The first two add up to 15 ms, which is still short, so their
// time is carried and merged becomes 2. Frame 2 is kept with 45 ms, and frame 3 is kept with 8 ms
// because it is last. After the loop, those 8 ms go to the first kept frame, giving 53 ms and
// merged 3. The result is one frame, picture 2, lasting 5 hundredths.
GifTiming GifTimes(const std::vector<int>& durationsMs)
{
    struct Kept {
        std::size_t picture;
        std::int64_t ms;
    };
    std::vector<Kept> kept;
    GifTiming timing;
    std::int64_t carried = 0;
    for (std::size_t i = 0; i < durationsMs.size(); ++i) {
        // A negative duration counts as zero. The sum is 64-bit, so a long run of carried times
        // cannot overflow.
        const std::int64_t ms = carried + std::max(0, durationsMs[i]);
        // The last frame is never carried, because nothing follows it. It is handled after the
        // loop.
        if (ms < kShortestGifFrameMs && i + 1 < durationsMs.size()) {
            carried = ms;
            ++timing.merged;
            continue;
        }
        kept.push_back({i, ms});
        carried = 0;
    }
    // This only happens with two or more kept frames, so a single short frame stays as it is. Its
    // time goes to the front because the first frame follows the last in the loop.
    if (kept.size() > 1 && kept.back().ms < kShortestGifFrameMs) {
        kept.front().ms += kept.back().ms;
        kept.pop_back();
        ++timing.merged;
    }
    // Rounds half up: 15 ms gives 2 and 14 ms gives 1.
    const auto hundredths = [](std::int64_t ms) { return (ms + 5) / 10; };
    std::int64_t start = 0;
    for (const Kept& frame : kept) {
        // Example: three frames of 25 ms give the rounded times 3, 5 and 8, so their lengths are
        // 3, 2 and 3, adding up to the loop's 75 ms. Rounding each frame alone would give 9.
        const std::int64_t centiseconds = hundredths(start + frame.ms) - hundredths(start);
        // GIF stores a delay in 16 bits, and a delay of zero is raised to one hundredth.
        timing.frames.push_back({frame.picture, static_cast<int>(std::clamp<std::int64_t>(centiseconds, 1, 65535))});
        start += frame.ms;
    }
    return timing;
}

namespace {

// giflib's output callback. The QByteArray was given as user data when the file was opened, and
// returning `length` tells giflib that every byte was taken.
int WriteToBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// Adds giflib's own message when it has one for the code.
std::runtime_error Refused(int error)
{
    const char* why = GifErrorString(error);
    return std::runtime_error(std::string("the GIF encoder failed") + (why ? std::string(": ") + why : ""));
}

// Closes the file on every way out; its error, when it was the one to fail.
class GifWriter {
public:
    // `bytes` is written through a pointer, so it must outlive the writer.
    explicit GifWriter(QByteArray& bytes)
    {
        int error = 0;
        gif_ = EGifOpen(&bytes, WriteToBytes, &error);
        if (!gif_)
            throw Refused(error);
    }
    // Closes without reporting errors, so a throw partway through still frees the handle.
    ~GifWriter()
    {
        if (gif_)
            EGifCloseFile(gif_, nullptr);
    }
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    GifFileType* get() const { return gif_; }
    void check(int result) const
    {
        if (result == GIF_ERROR)
            throw Refused(gif_->Error);
    }
    // The handle is cleared first, so the destructor never closes it a second time, even when this
    // close throws.
    void close()
    {
        int error = 0;
        GifFileType* gif = gif_;
        gif_ = nullptr;
        if (EGifCloseFile(gif, &error) == GIF_ERROR)
            throw Refused(error);
    }

private:
    GifFileType* gif_ = nullptr;
};

// Frees the map on every way out of PutFrame, including a throw.
struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The picture's pixels as indices into its own table of colours.
struct IndexedPicture {
    std::vector<QRgb> colours;
    std::vector<GifByteType> pixels;
};

// Colours are numbered in the order they first appear. Example: a row of ground, ground, letter,
// ground gives colours [ground, letter] and pixels 0, 0, 1, 0.
IndexedPicture Indexed(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    IndexedPicture indexed;
    indexed.pixels.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    QRgb last = 0;
    GifByteType lastIndex = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = line[x] | 0xFF000000u;
            // The first pixel always searches the table. After that, a pixel that matches the one
            // before it reuses that pixel's index without searching.
            if (indexed.colours.empty() || colour != last) {
                const auto found = std::find(indexed.colours.begin(), indexed.colours.end(), colour);
                if (found == indexed.colours.end()) {
                    if (indexed.colours.size() == 256)
                        throw std::runtime_error("a picture holds more than 256 colours");
                    indexed.colours.push_back(colour);
                }
                last = colour;
                // Searching again gives the index whether the colour was already there or was just
                // appended.
                lastIndex = static_cast<GifByteType>(std::find(indexed.colours.begin(), indexed.colours.end(), colour)
                                                     - indexed.colours.begin());
            }
            indexed.pixels.push_back(lastIndex);
        }
    }
    return indexed;
}

void PutLoopForever(const GifWriter& gif)
{
    static const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loop[] = {1, 0, 0};  // sub-block 1, loop count 0: forever
    gif.check(EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE));
    gif.check(EGifPutExtensionBlock(gif.get(), sizeof application, application));
    gif.check(EGifPutExtensionBlock(gif.get(), sizeof loop, loop));
    gif.check(EGifPutExtensionTrailer(gif.get()));
}

// GIF colour tables hold a power of two of entries. Example: 3 colours take 2 bits, so the table
// has 4 entries and the last one stays black and unused.
void PutFrame(const GifWriter& gif, const QImage& image, int centiseconds)
{
    const IndexedPicture indexed = Indexed(image);
    const int tableSize = 1 << GifBitSize(static_cast<int>(indexed.colours.size()));
    std::vector<GifColorType> table(static_cast<std::size_t>(tableSize), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < indexed.colours.size(); ++i)
        table[i]
            = {static_cast<GifByteType>(qRed(indexed.colours[i])), static_cast<GifByteType>(qGreen(indexed.colours[i])),
               static_cast<GifByteType>(qBlue(indexed.colours[i]))};
    const std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(tableSize, table.data()));
    if (!map)
        throw std::runtime_error("the GIF encoder failed: out of memory");

    GraphicsControlBlock control{};
    // Every frame covers the whole screen at 0,0, so nothing of the previous frame needs to be
    // removed.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = centiseconds;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    gif.check(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension));
    // The frame is not interlaced and brings its own colour table.
    gif.check(EGifPutImageDesc(gif.get(), 0, 0, image.width(), image.height(), false, map.get()));
    for (int y = 0; y < image.height(); ++y)
        gif.check(
            EGifPutLine(gif.get(), const_cast<GifByteType*>(indexed.pixels.data()) + y * image.width(), image.width()));
}

}  // namespace

// The screen takes the size of the first picture.
GifPicture EncodeGif(const std::vector<PictureFrame>& frames)
{
    if (frames.empty())
        throw std::runtime_error("there is no frame to write");
    std::vector<int> durations;
    for (const PictureFrame& frame : frames)
        durations.push_back(frame.durationMs);
    const GifTiming timing = GifTimes(durations);

    GifPicture picture;
    picture.mergedFrames = timing.merged;
    {
        GifWriter gif(picture.bytes);
        // Writes the GIF89a header, which the graphics control and application extensions require.
        EGifSetGifVersion(gif.get(), true);
        const QSize size = frames.front().image.size();
        // Colour resolution 8, background 0, and no global table, since each frame brings its own.
        gif.check(EGifPutScreenDesc(gif.get(), size.width(), size.height(), 8, 0, nullptr));
        PutLoopForever(gif);
        for (const GifFrameTime& frame : timing.frames)
            PutFrame(gif, frames[frame.picture].image, frame.centiseconds);
        // Closing inside the block lets a failed final write throw, and the writer is gone before
        // the bytes are returned.
        gif.close();
    }
    return picture;
}

}  // namespace tavrimo
