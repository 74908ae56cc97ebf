/*
 * Checks how mouth gesture codes and their media files are looked up by folder, group letter and
 * suffix. The fixture tests use a small folder whose files hold a single byte, so file names alone
 * decide the results. The last test walks the real media instead: the first letter of each popup
 * item goes into codes(), and each code that comes back goes into file(), so a failure there can
 * come from the data as well as from the code.
 */
#include "choosers/MouthGestures.h"

#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {
// A gesture folder with names in mixed letter case and a stray file.
class GestureFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Mouth")));
        for (const char *name : { "J01.pict", "j02.PICT", "J03.mov", "L01.pict", "Jaw.txt", "J01_EN.html" })
            folder.write(QStringLiteral("Mouth/") + QLatin1String(name), "x");
        mouth = folder.filePath(QStringLiteral("Mouth"));
    }

    TestFolder folder;
    QString mouth;
};
} // namespace

TEST_F(GestureFolder, GroupsListTheirPicturesOnly)
{
    // J03 is left out because its one file is a film, and Jaw.txt and J01_EN.html because they are
    // no pictures. Codes keep the letter case of the file name, so j02 stays in lower case.
    EXPECT_EQ(MouthGestures::codes(mouth, QStringLiteral("J")), QStringList({ "J01", "j02" }));
    EXPECT_EQ(MouthGestures::codes(mouth, QStringLiteral("j")), QStringList({ "J01", "j02" }));
    EXPECT_EQ(MouthGestures::codes(mouth, QStringLiteral("L")), QStringList({ "L01" }));
    EXPECT_TRUE(MouthGestures::codes(mouth, QStringLiteral("D")).isEmpty());
    // Before a group is chosen nothing is listed.
    EXPECT_TRUE(MouthGestures::codes(mouth, QString()).isEmpty());
    EXPECT_TRUE(MouthGestures::codes(folder.filePath(QStringLiteral("missing")), QStringLiteral("J")).isEmpty());
}

TEST_F(GestureFolder, FilesAreFoundWithoutRegardToLetterCase)
{
    const QDir dir(mouth);
    // The path carries the name as it stands in the folder, j02.PICT, and not one put together
    // from the code and the suffix asked for. Such a path would not open on a file system that
    // tells letter case apart.
    EXPECT_EQ(MouthGestures::file(mouth, QStringLiteral("j02"), MouthGestures::PictureSuffix),
        dir.filePath(QStringLiteral("j02.PICT")));
    EXPECT_EQ(MouthGestures::file(mouth, QStringLiteral("J01"), MouthGestures::ExplanationSuffix),
        dir.filePath(QStringLiteral("J01_EN.html")));
    EXPECT_EQ(MouthGestures::file(mouth, QStringLiteral("j03"), MouthGestures::FilmSuffix),
        dir.filePath(QStringLiteral("J03.mov")));
    EXPECT_TRUE(MouthGestures::file(mouth, QStringLiteral("L01"), MouthGestures::ExplanationSuffix).isEmpty());
    // A code never reaches outside the folder.
    folder.write(QStringLiteral("outside.pict"), "x");
    // The file written above does exist one level up, so the empty result cannot be put down to a
    // missing file.
    EXPECT_TRUE(MouthGestures::file(mouth, QStringLiteral("../outside"), MouthGestures::PictureSuffix).isEmpty());
}

TEST(MouthGestures, GroupPopup)
{
    const QStringList items = MouthGestures::groupItems();
    EXPECT_EQ(items, QStringList({ "D - Teeth", "J - Jaw", "L - Lips", "C - Cheeks", "T - Tongue" }));
    // InitialGroup is a position in this list, so reordering the items means changing it too.
    EXPECT_EQ(items.at(MouthGestures::InitialGroup), QStringLiteral("J - Jaw"));
}

// The media shipped beside the program: every listed gesture has a picture
// that fits its list cell and an explanation; some have a film.
TEST(MouthGestures, ShippedMedia)
{
    const QString mouth = QStringLiteral(ORVIK_DATA_DIR "/Mouth");
    int codes = 0;
    int films = 0;
    for (const QString &item : MouthGestures::groupItems()) {
        const QStringList group = MouthGestures::codes(mouth, item.left(1));
        EXPECT_FALSE(group.isEmpty()) << qPrintable(item);
        for (const QString &code : group) {
            ++codes;
            EXPECT_EQ(code.size(), 3) << qPrintable(code);
            const QImage picture(MouthGestures::file(mouth, code, MouthGestures::PictureSuffix));
            // An empty path from file() also gives a null image, so a missing picture ends the
            // test here.
            ASSERT_FALSE(picture.isNull()) << qPrintable(code);
            EXPECT_LE(picture.width(), 67) << qPrintable(code);
            EXPECT_LE(picture.height(), 50) << qPrintable(code);

            QFile explanation(MouthGestures::file(mouth, code, MouthGestures::ExplanationSuffix));
            ASSERT_TRUE(explanation.open(QIODevice::ReadOnly)) << qPrintable(code);
            const QByteArray text = explanation.readAll();
            EXPECT_TRUE(text.contains("<body>") && text.contains("</body>")) << qPrintable(code);
            EXPECT_TRUE(text.contains(code.toLatin1())) << qPrintable(code);
            // Nothing in an explanation points elsewhere.
            EXPECT_FALSE(text.contains("<img") || text.contains("src=") || text.contains("href=")) << qPrintable(code);

            if (!MouthGestures::file(mouth, code, MouthGestures::FilmSuffix).isEmpty())
                ++films;
        }
    }
    // Every picture in the folder belongs to a group.
    EXPECT_EQ(codes, QDir(mouth).entryList({ QStringLiteral("*.pict") }, QDir::Files).size());
    // Films are counted only for codes that have a picture; a film without one does not add to the
    // number.
    EXPECT_GE(films, 3);
}
