#include "output/palettepng.h"

#include <QtEndian>
#include <array>
#include <vector>
#include <zlib.h>

namespace Module1 {

namespace {

// The level Qt's own PNG writer uses by default, so that the two files are
// compared at equal effort.
constexpr int compressionLevel = 4;
constexpr int rowsBetweenQuestions = 64;
constexpr qsizetype largestChunk = 1 << 20;

// The picture's colours in the order first met, each with its palette index.
class Palette {
  public:
    // The index of the colour, adding it if it is new; -1 once a 257th
    // colour is met.
    int indexOf(QRgb colour) {
        std::size_t slot = (colour * 2654435761u) >> 23 & (table.size() - 1);
        while (table[slot].colour != 0) {
            if (table[slot].colour == colour) return table[slot].index;
            slot = (slot + 1) & (table.size() - 1);
        }
        if (colours.size() == 256) return -1;
        table[slot] = {colour, int(colours.size())};
        colours.push_back(colour);
        return table[slot].index;
    }
    const std::vector<QRgb>& entries() const { return colours; }

  private:
    // Opaque colours are never 0, which marks an empty slot.
    struct Slot {
        QRgb colour = 0;
        int index = 0;
    };
    std::array<Slot, 512> table{};
    std::vector<QRgb> colours;
};

void appendChunk(QByteArray& png, const char type[4], const char* data, qsizetype size) {
    const quint32 length = qToBigEndian(quint32(size));
    png.append(reinterpret_cast<const char*>(&length), 4);
    const qsizetype start = png.size();
    png.append(type, 4);
    png.append(data, size);
    const auto* typed = reinterpret_cast<const Bytef*>(png.constData() + start);
    const quint32 crc = qToBigEndian(quint32(crc32(0, typed, uInt(size + 4))));
    png.append(reinterpret_cast<const char*>(&crc), 4);
}

QByteArray header(const QImage& picture) {
    QByteArray ihdr(13, '\0');
    qToBigEndian(quint32(picture.width()), ihdr.data());
    qToBigEndian(quint32(picture.height()), ihdr.data() + 4);
    ihdr[8] = 8; // bits per index
    ihdr[9] = 3; // palette colour
    return ihdr;
}

QByteArray paletteBytes(const Palette& palette) {
    QByteArray plte;
    for (const QRgb colour : palette.entries()) {
        plte.append(char(qRed(colour)));
        plte.append(char(qGreen(colour)));
        plte.append(char(qBlue(colour)));
    }
    return plte;
}

// One zlib stream of rows of palette indices, each filtered against the row
// above ("Up"): the rows of a diagram mostly repeat the one above, so most
// bytes become 0, and the file comes out smaller at no cost in time.
class IndexStream {
  public:
    IndexStream() { ready = deflateInit(&stream, compressionLevel) == Z_OK; }
    ~IndexStream() { deflateEnd(&stream); }
    IndexStream(const IndexStream&) = delete;
    IndexStream& operator=(const IndexStream&) = delete;

    bool isReady() const { return ready; }
    bool add(const std::vector<Bytef>& row) { return pump(row.data(), row.size(), Z_NO_FLUSH); }
    bool finish() { return pump(nullptr, 0, Z_FINISH); }
    const QByteArray& bytes() const { return compressed; }

  private:
    bool pump(const Bytef* data, std::size_t size, int flush) {
        stream.next_in = const_cast<Bytef*>(data);
        stream.avail_in = uInt(size);
        std::array<Bytef, 64 * 1024> out;
        int result = Z_OK;
        do {
            stream.next_out = out.data();
            stream.avail_out = uInt(out.size());
            result = deflate(&stream, flush);
            if (result == Z_STREAM_ERROR) return false;
            compressed.append(reinterpret_cast<const char*>(out.data()),
                              qsizetype(out.size() - stream.avail_out));
        } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
        return true;
    }

    z_stream stream{};
    bool ready = false;
    QByteArray compressed;
};

} // namespace

PaletteOutcome encodePalettePng(const QImage& picture, QByteArray& png,
                                const KeepGoing& keepGoing) {
    png.clear();
    if (picture.format() != QImage::Format_RGB32 || picture.isNull())
        return PaletteOutcome::tooManyColours;
    Palette palette;
    IndexStream stream;
    if (!stream.isReady()) return PaletteOutcome::tooManyColours;
    const std::size_t width = std::size_t(picture.width());
    std::vector<Bytef> indices(width, 0), above(width, 0), row(width + 1, 0);
    row[0] = 2; // the Up filter
    const int height = picture.height();
    for (int y = 0; y < height; ++y) {
        if (keepGoing && y % rowsBetweenQuestions == 0 && !keepGoing(double(y) / height))
            return PaletteOutcome::stopped;
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // Most pixels repeat the one before: white paper, long lines.
        QRgb last = line[0] ^ 1;
        int index = 0;
        for (std::size_t x = 0; x < width; ++x) {
            if (line[x] != last) {
                last = line[x];
                index = palette.indexOf(last | 0xff000000u);
                if (index < 0) return PaletteOutcome::tooManyColours;
            }
            indices[x] = Bytef(index);
        }
        for (std::size_t x = 0; x < width; ++x)
            row[x + 1] = Bytef(indices[x] - above[x]);
        std::swap(indices, above);
        if (!stream.add(row)) return PaletteOutcome::tooManyColours;
    }
    if (!stream.finish()) return PaletteOutcome::tooManyColours;

    png = QByteArray("\x89PNG\r\n\x1a\n", 8);
    const QByteArray ihdr = header(picture), plte = paletteBytes(palette);
    appendChunk(png, "IHDR", ihdr.constData(), ihdr.size());
    appendChunk(png, "PLTE", plte.constData(), plte.size());
    const QByteArray& data = stream.bytes();
    for (qsizetype at = 0; at < data.size(); at += largestChunk)
        appendChunk(png, "IDAT", data.constData() + at, std::min(largestChunk, data.size() - at));
    appendChunk(png, "IEND", nullptr, 0);
    return PaletteOutcome::encoded;
}

} // namespace Module1
