/*
 * Checks the card pictures and the icon on disk, then compares the card pictures with what the
 * window paints. The PictureFiles tests need no game: small helpers list the assets and load them
 * as raw bytes, for the headers, or as images, for the pixels. The last test plays as a Player and
 * strikes each face file off a list as it turns up on the start screen, then looks for the back in
 * all 112 slots after the deal.
 */
#include <QDir>
#include <QFile>
#include <QIcon>
#include <cstdlib>

#include "tests/player.h"

namespace {

QString asset(const QString& name) {
    // ASSETS_FOLDER must expand to a string literal, since it is joined to the slash before the +
    // applies.
    return ASSETS_FOLDER "/" + name;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    // An unreadable file gives no bytes, so the size checks fail and name it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList faceFiles() {
    QStringList files;
    for (const QFileInfo& file : QDir(asset("faces")).entryInfoList(QDir::Files)) {
        files.append(file.filePath());
    }
    return files;
}

QStringList cardFiles() {
    QStringList files = faceFiles();
    files.append(asset("back.bmp"));
    return files;
}

QImage pictureIn(const QString& path) {
    // Images of different formats compare as unequal, so the window's grabs are converted to this
    // same format.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// The mean difference in brightness, from 0 to 255.
int greyDistance(const QImage& one, const QImage& other) {
    int sum = 0;
    for (int y = 0; y < 55; ++y) {
        for (int x = 0; x < 55; ++x) {
            sum += std::abs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y)));
        }
    }
    // The division rounds down, so a result above 20 means a mean of at least 21.
    return sum / (55 * 55);
}

}  // namespace

TEST(PictureFiles, AreUncompressedBitmapsOf55By55In24Bits) {
    // Numbers are stored low byte first. A row of 55 * 3 = 165 bytes is padded to 168, and 55 rows
    // make 9240; with the 54 bytes in front that is 9294.
    const QByteArray header = QByteArray::fromHex(
        "424d 4e240000 00000000 36000000"  // "BM", 9294 bytes, pixels from byte 54
        "28000000 37000000 37000000"       // a header of 40 bytes, 55 by 55, bottom up
        "0100 1800 00000000 18240000");    // one plane, 24 bits, plain, 9240 bytes
    for (const QString& path : cardFiles()) {
        const QByteArray bytes = contentsOf(path);
        EXPECT_EQ(bytes.size(), 9294) << qPrintable(path);
        EXPECT_TRUE(bytes.startsWith(header)) << qPrintable(path);
    }
}

TEST(PictureFiles, AllDifferEvenInGrey) {
    const QStringList files = cardFiles();
    // 56 faces and the back, which cardFiles puts last.
    ASSERT_EQ(files.size(), 57);
    QList<QImage> pictures;
    for (const QString& path : files) {
        const QImage picture = pictureIn(path);
        for (int earlier = 0; earlier < pictures.size(); ++earlier) {
            EXPECT_GT(greyDistance(picture, pictures[earlier]), 20)
                << qPrintable(path) << " looks like " << qPrintable(files[earlier]);
        }
        pictures.append(picture);
    }
}

TEST(PictureFiles, EveryFaceKeepsItsSource) {
    for (const QString& path : faceFiles()) {
        const QString source = asset("sources/faces/" + QFileInfo(path).baseName() + ".svg");
        EXPECT_TRUE(QFile::exists(source)) << qPrintable(source);
    }
}

TEST(PictureFiles, TheIconHasTwoMaskedImagesOf16Colours) {
    // The directory takes 6 + 2 * 16 = 38 bytes, hex 26, where the first image starts. The second
    // follows at 38 + 744 = 782, hex 30e, and ends at 1078, the file's size.
    const QByteArray directory = QByteArray::fromHex(
        "0000 0100 0200"                             // an icon of two images
        "20 20 10 00 0100 0400 e8020000 26000000"    // 32 by 32, 16 colours, 4 bits, 744 bytes
        "10 10 10 00 0100 0400 28010000 0e030000");  // 16 by 16, 16 colours, 4 bits, 296 bytes
    const QByteArray bytes = contentsOf(asset("kessamor.ico"));
    EXPECT_EQ(bytes.size(), 1078);
    EXPECT_TRUE(bytes.startsWith(directory));

    for (const int side : {32, 16}) {
        const QImage image = QIcon(asset("kessamor.ico")).pixmap(side).toImage();
        EXPECT_EQ(image.pixelColor(side - 1, 0).alpha(), 0);
        EXPECT_EQ(image.pixelColor(side / 2, side / 2).alpha(), 255);
    }
}

using Pictures = Player;

TEST_F(Pictures, TheWindowShowsEveryFilePixelForPixelAndPairsSideBySide) {
    const auto shownAt = [this](int slot) {
        // Without its border of 1, a cell of 57 leaves the 55 by 55 of the files.
        const QRect inside = cell(slot).adjusted(1, 1, -1, -1);
        return window->grab(inside).toImage().convertToFormat(QImage::Format_RGB32);
    };

    QList<QImage> unseen;
    for (const QString& path : faceFiles()) {
        unseen.append(pictureIn(path));
    }
    for (int slot = 0; slot < 112; slot += 2) {
        // removeOne strikes the picture off, so a face shown for two pairs fails the second time.
        EXPECT_TRUE(unseen.removeOne(shownAt(slot))) << "slot " << slot;
        EXPECT_EQ(shownAt(slot + 1), shownAt(slot)) << "slot " << slot;
    }

    startPlay();
    const QImage back = pictureIn(asset("back.bmp"));
    for (int slot = 0; slot < 112; ++slot) {
        EXPECT_EQ(shownAt(slot), back) << "slot " << slot;
    }
}
