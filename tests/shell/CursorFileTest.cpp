#include "shell/model/CursorFile.h"
#include "data/cardswap/RowCursors.h"
#include "shell/ui/CursorFiles.h"

#include <QBitmap>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace cardswap::assets {

// The row's name in the test list and in failure messages.
static const char* NameOf(Diagonal diagonal)
{
    return diagonal == Diagonal::NorthWest ? "NorthWest" : "NorthEast";
}

static void PrintTo(Diagonal diagonal, std::ostream* os)
{
    *os << NameOf(diagonal);
}

} // namespace cardswap::assets

namespace {

using cardswap::assets::Diagonal;
using cardswap::assets::RowCursor;
using shell::CursorHotspot;
using shell::CursorImage;
using shell::ReadCursorHotspot;
using shell::WriteCursorFile;

// A 4 x 2 picture: opaque red on the left column of the top row, the rest clear.
CursorImage Small()
{
    CursorImage image;
    image.width = 4;
    image.height = 2;
    image.hotspot = {3, 1};
    image.argb = {0xFFFF0000, 0, 0, 0, 0, 0, 0, 0};
    return image;
}

unsigned Byte(const std::string& b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]);
}

TEST(CursorFile, WritesOneThirtyTwoBitPictureBottomUpWithItsMask)
{
    const std::string file = WriteCursorFile(Small());
    // Directory 6 + entry 16 + bitmap header 40 + pixels 4 x 2 x 4 + mask rows of 4 bytes.
    ASSERT_EQ(file.size(), 6u + 16 + 40 + 32 + 8);
    const std::string header("\0\0\2\0\1\0"
                             "\4\2\0\0"
                             "\3\0\1\0",
                             14);
    EXPECT_EQ(file.substr(0, 14), header);
    EXPECT_EQ(Byte(file, 14), 40u + 32 + 8); // bytes of the picture
    EXPECT_EQ(Byte(file, 18), 22u);          // where it starts
    EXPECT_EQ(Byte(file, 22 + 8), 4u);       // bitmap height counts picture and mask
    EXPECT_EQ(Byte(file, 22 + 14), 32u);     // bits per pixel
    // The top row comes second; its first pixel is red, blue-green-red-alpha.
    const std::size_t topRow = 22 + 40 + 16;
    EXPECT_EQ(file.substr(topRow, 4), std::string("\0\0\xFF\xFF", 4));
    // Mask: bottom row all clear, top row clear but for the red pixel.
    EXPECT_EQ(Byte(file, 22 + 40 + 32), 0xF0u);
    EXPECT_EQ(Byte(file, 22 + 40 + 36), 0x70u);
}

TEST(CursorFile, RefusesPicturesItCannotWrite)
{
    struct Case {
        const char* what;
        void (*spoil)(CursorImage&);
    };
    const Case cases[] = {
        {"no pixels", [](CursorImage& c) { c.argb.clear(); }},
        {"zero width", [](CursorImage& c) { c.width = 0; }},
        {"wider than 256", [](CursorImage& c) { c.width = 257; }},
        {"hotspot right of the picture", [](CursorImage& c) { c.hotspot.x = 4; }},
        {"hotspot below the picture", [](CursorImage& c) { c.hotspot.y = 2; }},
        {"negative hotspot", [](CursorImage& c) { c.hotspot.x = -1; }},
    };
    for (const Case& c : cases) {
        CursorImage image = Small();
        c.spoil(image);
        EXPECT_EQ(WriteCursorFile(image), "") << c.what;
    }
}

TEST(CursorFile, ReadsTheHotspotOfAWrittenFile)
{
    EXPECT_EQ(ReadCursorHotspot(WriteCursorFile(Small())), (CursorHotspot{3, 1}));
    EXPECT_EQ(ReadCursorHotspot(WriteCursorFile(RowCursor(Diagonal::NorthWest))), (CursorHotspot{16, 16}));
    EXPECT_EQ(ReadCursorHotspot(WriteCursorFile(RowCursor(Diagonal::NorthEast))), (CursorHotspot{16, 16}));
}

// The largest cursor the program writes is within what its loader reads.
TEST(CursorFile, TheLargestPictureFitsTheReadersBound)
{
    CursorImage image;
    image.width = image.height = 256;
    image.argb.assign(256 * 256, 0xFF000000u);
    const std::string bytes = WriteCursorFile(image);
    ASSERT_FALSE(bytes.empty());
    EXPECT_LE(bytes.size(), shell::MaxCursorFileBytes);
}

TEST(CursorFile, DamagedFilesHaveNoHotspot)
{
    const std::string good = WriteCursorFile(Small());
    struct Case {
        const char* what;
        std::size_t at;
        char value;
    };
    const Case spoiled[] = {
        {"reserved word set", 0, 1},
        {"an icon, not a cursor", 2, 1},
        {"no picture", 4, 0},
        {"hotspot outside the width", 10, 4},
        {"hotspot outside the height", 12, 2},
        {"picture longer than the file", 15, 1},
        {"picture starting past the end", 19, 1},
        {"picture starting inside the directory", 18, 4},
    };
    for (const Case& c : spoiled) {
        std::string bytes = good;
        bytes[c.at] = c.value;
        EXPECT_FALSE(ReadCursorHotspot(bytes)) << c.what;
    }
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(ReadCursorHotspot(good.substr(0, n))) << "cut to " << n;
    // Two pictures announced where the file holds one entry's room.
    std::string two = good;
    two[4] = 2;
    EXPECT_FALSE(ReadCursorHotspot(two.substr(0, 30)));
}

// The row pointers as the build writes them, read back through Qt.
class RowCursorFile : public ::testing::TestWithParam<Diagonal> {};

TEST_P(RowCursorFile, LoadsWithItsHotspotAndPointsAlongItsDiagonal)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("ROW.CUR");
    const std::string bytes = WriteCursorFile(RowCursor(GetParam()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();

    const QCursor cursor = shell::ui::LoadCursorFile(path);
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(16, 16));
    const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(32, 32));
    // The heads sit in the corners of the arrow's diagonal, the other corners stay clear.
    const bool northWest = GetParam() == Diagonal::NorthWest;
    const QPoint head1 = northWest ? QPoint(5, 5) : QPoint(26, 5);
    const QPoint head2 = northWest ? QPoint(26, 26) : QPoint(5, 26);
    const QPoint clear1 = northWest ? QPoint(26, 5) : QPoint(5, 5);
    const QPoint clear2 = northWest ? QPoint(5, 26) : QPoint(26, 26);
    EXPECT_EQ(image.pixel(head1), 0xFF000000u);
    EXPECT_EQ(image.pixel(head2), 0xFF000000u);
    EXPECT_EQ(qAlpha(image.pixel(clear1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(clear2)), 0);
    EXPECT_EQ(image.pixel(16, 16), 0xFF000000u);
}

INSTANTIATE_TEST_SUITE_P(BothRows, RowCursorFile, ::testing::Values(Diagonal::NorthWest, Diagonal::NorthEast),
                         [](const auto& info) { return std::string(cardswap::assets::NameOf(info.param)); });

TEST(LoadCursorFile, AMissingOrDamagedFileGivesTheArrow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(shell::ui::LoadCursorFile(dir.filePath("H_NW.CUR")).shape(), Qt::ArrowCursor);

    // A sound header where the cursor should be, and a cursor whose picture is garbage.
    std::string garbage = WriteCursorFile(RowCursor(Diagonal::NorthWest));
    for (std::size_t i = 22; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>(0xA5);
    const std::string files[] = {std::string("RIFF\x10\0\0\0WAVEfmt ", 16), garbage};
    for (const std::string& bytes : files) {
        const QString path = dir.filePath("BAD.CUR");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        EXPECT_EQ(shell::ui::LoadCursorFile(path).shape(), Qt::ArrowCursor);
    }
}

} // namespace
