/*
 * Checks that the built-in pictures load at fixed sizes and are cached, and that file types can be
 * looked up by name and matched against file names. FileTypes::Init() comes before the lookups.
 */
#include "windowkit/FileTypes.h"
#include "windowkit/ProgramResources.h"

#include <gtest/gtest.h>

TEST(ProgramResourcesTest, EveryPictureIsThereAtItsSizeAndReadOnce)
{
    // Pairs a pointer to each accessor with the size expected of its picture, so one loop can test
    // them all.
    const QList<std::pair<QPixmap (*)(), QSize>> pictures { { &ProgramResources::SigningSpace, QSize(193, 107) },
        { &ProgramResources::arrowdown, QSize(16, 16) }, { &ProgramResources::SigningSpaceLB, QSize(193, 107) },
        { &ProgramResources::height12, QSize(152, 157) }, { &ProgramResources::PellamSiGMLIcon38x38, QSize(38, 38) },
        { &ProgramResources::PellamSiGMLfreigestellt, QSize(297, 252) }, { &ProgramResources::JoinRows, QSize(32, 32) },
        { &ProgramResources::Plus, QSize(32, 32) }, { &ProgramResources::Minus, QSize(32, 32) } };
    for (const auto &[accessor, size] : pictures) {
        const QPixmap first = accessor();
        // A null pixmap has no useful size or cache key, so the test stops here.
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(first.size(), size);
        // Two users get the same picture, not a second reading.
        EXPECT_EQ(accessor().cacheKey(), first.cacheKey());
    }
    EXPECT_FALSE(ProgramResources::cursorHorizontalAdjust().pixmap().isNull());
    EXPECT_FALSE(ProgramResources::cursorVerticalAdjust().pixmap().isNull());
}

TEST(FileTypesTest, TypesAreFoundByNameAndMatchTheirExtensions)
{
    FileTypes::Init();
    const FileTypes::FileType *orvik = FileTypes::byName("text/orvik");
    ASSERT_TRUE(orvik);
    EXPECT_TRUE(orvik->matches("Letter.orvik"));
    // Extensions match in any letter case, and a type may have several: orvik and xml here.
    EXPECT_TRUE(orvik->matches("letter.XML"));
    EXPECT_FALSE(orvik->matches("letter.txt"));
    EXPECT_EQ(orvik->dialogFilter(), "text/orvik (*.orvik *.xml)");
    EXPECT_EQ(orvik->MacCreator, "Orvk");
    // Type names are also found regardless of letter case.
    const FileTypes::FileType *plain = FileTypes::byName("TEXT/PLAIN");
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->matches("notes.txt"));
    EXPECT_TRUE(plain->matches("Main.java"));
    EXPECT_TRUE(FileTypes::byName("text/sigmlplus")->matches("out.SIGMLplus"));
    // An unknown name gives null, which callers must check before use.
    EXPECT_EQ(FileTypes::byName("text/none"), nullptr);
}
