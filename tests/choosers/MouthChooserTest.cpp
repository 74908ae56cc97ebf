#include "ChooserTestSupport.h"
#include "SampaLexicon.h"

#include "choosers/GestureListModel.h"
#include "choosers/SampaWordModel.h"
#include "choosers/windows/Editors.h"
#include "choosers/windows/FilmPlayer.h"
#include "choosers/windows/MouthChooser.h"
#include "choosers/windows/SampaChooser.h"
#include "controls/windows/HTMLField.h"
#include "notation/SAMPA.h"
#include "support/Seams.h"
#include "support/TestFolder.h"
#include "support/TestServers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {
const QString shippedMedia = QStringLiteral(ORVIK_DATA_DIR);

// The mouth chooser beside the shipped media and a lexicon of a few words.
class MouthChooserTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(lexicon.isOpen()); }

    QStringList listed(MouthChooser &window)
    {
        QStringList codes;
        for (int row = 0; row < window.gestures()->rowCount(); ++row)
            codes.append(window.gestures()->code(row));
        return codes;
    }

    void selectRow(MouthChooser &window, const QString &code)
    {
        const int row = int(listed(window).indexOf(code));
        ASSERT_GE(row, 0) << qPrintable(code);
        const QRect cell = window.codeList->visualRect(window.gestures()->index(row, 0));
        QTest::mouseClick(window.codeList->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    RecordingPrompter prompter;
    SampaLexicon lexicon { { { "hello", "h@\"l@U" }, { "o'clock", "@\"klQk" }, { "clock", "klQk" } } };
    ProgramFolderScope programFolder { shippedMedia };
};
} // namespace

TEST_F(MouthChooserTest, PictureTabFieldsAndButtons)
{
    // Untouched, the value comes back whichever button hides the window.
    for (const auto key : { Qt::Key_Return, Qt::Key_Escape }) {
        whenShown<MouthChooser>(prompter, [&](MouthChooser &window) {
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Mouth"));
            EXPECT_EQ(window.MouthPictureVsGesture->currentIndex(), 0);
            EXPECT_TRUE(window.mouth->isVisible());
            EXPECT_EQ(window.mouth->text(), QStringLiteral(" h@\"l@U"));
            EXPECT_EQ(window.mouthing->text(), QStringLiteral(" h@\"l@U"));
            QTest::keyClick(&window, key);
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(Editors::ChooseMouth(QStringLiteral(" h@\"l@U")), QStringLiteral(" h@\"l@U"));
    }

    // Cancel keeps edits: typing in `mouth` reaches `mouthing`.
    whenShown<MouthChooser>(prompter, [&](MouthChooser &window) {
        window.mouth->clear();
        QTest::keyClicks(window.mouth, QStringLiteral("mU"));
        EXPECT_EQ(window.mouthing->text(), QStringLiteral("mU"));
        click(window.Cancel);
    });
    EXPECT_EQ(Editors::ChooseMouth(QStringLiteral("x")), QStringLiteral("mU"));

    // Typing in `mouthing` leaves `mouth`; the arrow below `mouth` copies it back.
    whenShown<MouthChooser>(prompter, [&](MouthChooser &window) {
        QTest::keyClicks(window.mouthing, QStringLiteral("!"));
        EXPECT_EQ(window.mouth->text(), QStringLiteral("x"));
        EXPECT_EQ(window.mouthing->text(), QStringLiteral("x!"));
        click(window.SelectSampa);
        EXPECT_EQ(window.mouthing->text(), QStringLiteral("x"));
        click(window.SelectMouth);
    });
    EXPECT_EQ(Editors::ChooseMouth(QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(prompter.beeps(), 0);
    EXPECT_EQ(windowsLeft<MouthChooser>(), 0);
}

TEST_F(MouthChooserTest, SampaAndIpaFromTheLexicon)
{
    whenShown<MouthChooser>(prompter, [&](MouthChooser &window) {
        // A word the table does not hold: a beep, nothing changes.
        QTest::keyClicks(window.ortho, QStringLiteral("zebra"));
        click(window.Convert2Sampa);
        EXPECT_EQ(prompter.beeps(), 1);
        EXPECT_EQ(window.mouth->text(), QStringLiteral("old"));
        EXPECT_EQ(window.mouthing->text(), QStringLiteral("old"));
        EXPECT_TRUE(window.ipa->text().isEmpty());

        window.ortho->setText(QStringLiteral("hello"));
        click(window.Convert2Sampa);
        EXPECT_EQ(window.mouth->text(), QStringLiteral("h@\"l@U"));
        EXPECT_EQ(window.mouthing->text(), QStringLiteral("h@\"l@U"));
        EXPECT_EQ(window.ipa->text(), SAMPA::SampaToIPA(QStringLiteral("h@\"l@U")));

        window.mouth->clear();
        click(window.Convert2IPA);
        EXPECT_EQ(prompter.beeps(), 2);
        EXPECT_EQ(window.ipa->text(), SAMPA::SampaToIPA(QStringLiteral("h@\"l@U")));
        click(window.SelectMouth);
    });
    EXPECT_EQ(Editors::ChooseMouth(QStringLiteral("old")), QString());
}

TEST_F(MouthChooserTest, WordsPickedInTheSampaChooser)
{
    whenShown<MouthChooser>(prompter, [&](MouthChooser &window) {
        QTest::keyClicks(window.ortho, QStringLiteral("clock"));
        // The word chooser lists the words that contain the text; Select
        // without a row beeps, then a row is picked.
        whenShown<SampaChooser>(prompter, [&](SampaChooser &words) {
            EXPECT_EQ(words.windowTitle(), QStringLiteral("Sampa Chooser"));
            ASSERT_EQ(words.model()->rowCount(), 2);
            click(words.SelectButton);
            EXPECT_EQ(prompter.beeps(), 1);
            EXPECT_TRUE(words.isVisible());
            const QRect row = words.words->visualRect(words.model()->index(0, 0));
            QTest::mouseClick(words.words->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
            QTest::keyClick(&words, Qt::Key_Return);
        });
        click(window.ChooseWritten);
        EXPECT_EQ(window.ortho->text(), QStringLiteral("o'clock"));
        EXPECT_EQ(window.mouth->text(), QStringLiteral("@\"klQk"));
        EXPECT_EQ(window.mouthing->text(), QStringLiteral("@\"klQk"));
        // The IPA field is not refreshed by a picked word.
        EXPECT_TRUE(window.ipa->text().isEmpty());

        // Cancel in the word chooser changes nothing.
        whenShown<SampaChooser>(prompter, [&](SampaChooser &words) {
            EXPECT_EQ(words.model()->rowCount(), 1);
            QTest::mouseClick(words.words->viewport(), Qt::LeftButton, Qt::NoModifier,
                words.words->visualRect(words.model()->index(0, 0)).center());
            QTest::keyClick(&words, Qt::Key_Escape);
        });
        click(window.ChooseWritten);
        EXPECT_EQ(window.ortho->text(), QStringLiteral("o'clock"));
        EXPECT_EQ(window.mouth->text(), QStringLiteral("@\"klQk"));
        EXPECT_EQ(windowsLeft<SampaChooser>(), 0);
        click(window.SelectMouth);
    });
    EXPECT_EQ(Editors::ChooseMouth(QString()), QStringLiteral("@\"klQk"));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(MouthChooserTest, GestureTabWithTheShippedMedia)
{
    whenShown<MouthChooser>(prompter, [&](MouthChooser &window) {
        // A gesture value opens on the gesture tab, the jaw group listed.
        EXPECT_EQ(window.MouthPictureVsGesture->currentIndex(), 1);
        EXPECT_TRUE(window.codeList->isVisible());
        EXPECT_FALSE(window.mouth->isVisible());
        EXPECT_EQ(window.PopupMenu1->currentText(), QStringLiteral("J - Jaw"));
        EXPECT_EQ(listed(window), QStringList({ "J01", "J02", "J03", "J04" }));

        // The picture column shows each gesture's picture from the cell's corner.
        const QImage list = window.codeList->viewport()->grab().toImage();
        const QImage picture(QDir(shippedMedia).filePath(QStringLiteral("Mouth/J02.pict")));
        const QRect cell = window.codeList->visualRect(window.gestures()->index(1, 1));
        EXPECT_EQ(list.pixelColor(cell.topLeft() + QPoint(32, 30)), picture.pixelColor(32, 30));
        EXPECT_EQ(list.pixelColor(cell.topLeft() + QPoint(5, 5)), picture.pixelColor(5, 5));

        // Without a row the arrow beeps and leaves the value.
        click(window.SelectGest);
        EXPECT_EQ(prompter.beeps(), 1);
        EXPECT_EQ(window.mouthing->text(), QStringLiteral("[J01]"));

        selectRow(window, QStringLiteral("J02"));
        EXPECT_TRUE(window.clip->film().endsWith(QLatin1String("J02.mov"), Qt::CaseInsensitive)
            || window.clip->film().isEmpty());
        click(window.SelectGest);
        EXPECT_EQ(window.mouthing->text(), QStringLiteral("[J02]"));
        EXPECT_EQ(window.mouth->text(), QStringLiteral("[J01]"));

        // Another group refills the list and drops the selection.
        window.PopupMenu1->setCurrentIndex(2);
        EXPECT_EQ(listed(window).size(), 8);
        EXPECT_TRUE(listed(window).startsWith(QStringLiteral("L01")));
        EXPECT_TRUE(window.codeList->selectionModel()->selectedRows().isEmpty());
        click(window.SelectMouth);
    });
    EXPECT_EQ(Editors::ChooseMouth(QStringLiteral("[J01]")), QStringLiteral("[J02]"));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(MouthChooserTest, ExplanationsAndTheirMessage)
{
    // A folder with one gesture that has no explanation.
    TestFolder folder;
    const QDir mouth(QDir(shippedMedia).filePath(QStringLiteral("Mouth")));
    for (const char *name : { "J01.pict", "J01_EN.html", "J01.mov", "J02.pict" })
        folder.write(QStringLiteral("Mouth/") + QLatin1String(name), [&] {
            QFile file(mouth.filePath(QLatin1String(name)));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }());
    // The folder is the program folder while it lives.

    whenShown<MouthChooser>(prompter, [&](MouthChooser &window) {
        click(window.MouthPictureVsGesture->tabBar(), window.MouthPictureVsGesture->tabBar()->tabRect(1).center());
        ASSERT_EQ(window.MouthPictureVsGesture->currentIndex(), 1);
        window.TabPanel1->setCurrentIndex(1);
        EXPECT_TRUE(window.EditHTML->isVisible());
        EXPECT_FALSE(window.clip->isVisible());

        selectRow(window, QStringLiteral("J01"));
        EXPECT_TRUE(window.EditHTML->toPlainText().contains(QLatin1String("Mouth open")));
        EXPECT_FALSE(window.EditHTML->toPlainText().contains(QLatin1Char('<')));
        EXPECT_TRUE(prompter.messages().isEmpty());

        // No explanation: the message, and the previous text stays.
        selectRow(window, QStringLiteral("J02"));
        EXPECT_EQ(prompter.messages(), QStringList { QStringLiteral("Definition could not be loaded.") });
        EXPECT_TRUE(window.EditHTML->toPlainText().contains(QLatin1String("Mouth open")));

        // Back on the film tab the selected row's film is loaded (J02 has none).
        selectRow(window, QStringLiteral("J01"));
        window.TabPanel1->setCurrentIndex(0);
        EXPECT_TRUE(window.clip->isVisible());
        EXPECT_TRUE(window.clip->film().endsWith(QLatin1String("J01.mov")));
        selectRow(window, QStringLiteral("J02"));
        EXPECT_TRUE(window.clip->film().isEmpty());
        EXPECT_EQ(prompter.messages().size(), 1);
        click(window.Cancel);
    });
    EXPECT_EQ(Editors::ChooseMouth(QString()), QString());
}

// One film played offscreen through the player's own controller. The test
// command installs the media back-end: under CI its absence fails the test;
// elsewhere the player's notice is checked and the playback skipped, visibly.
TEST_F(MouthChooserTest, FilmPlays)
{
    bool backEnd = true;
    whenShown<MouthChooser>(prompter, [&](MouthChooser &window) {
        EXPECT_EQ(window.clip->mapTo(&window, QPoint()), QPoint(196, 57));
        EXPECT_EQ(window.clip->size(), QSize(320, 256));
        selectRow(window, QStringLiteral("J01"));
        FilmPlayer &film = *window.clip;
        ASSERT_TRUE(film.film().endsWith(QLatin1String("J01.mov")));
        backEnd = film.hasBackEnd();
        if (!backEnd) {
            EXPECT_TRUE(film.notice->isVisible());
            EXPECT_EQ(film.notice->text(), FilmPlayer::noBackEndText());
            EXPECT_FALSE(film.playButton->isEnabled());
        } else {
            click(film.playButton);
            QTRY_VERIFY_WITH_TIMEOUT(
                film.player()->position() > 0 || film.player()->mediaStatus() == QMediaPlayer::EndOfMedia, 15000);
            EXPECT_NE(film.player()->error(), QMediaPlayer::FormatError);
            // One frame back, then one forward, from a pause: a short film may
            // already be at its end on a busy machine, where forward stops.
            // Seeking completes in the media back-end's own time, so the
            // position is awaited rather than read at once.
            click(film.playButton);
            const qint64 before = film.player()->position();
            click(film.backButton);
            QTRY_VERIFY_WITH_TIMEOUT(film.player()->position() < before || before == 0, 5000);
            const qint64 at = film.player()->position();
            click(film.forwardButton);
            QTRY_VERIFY_WITH_TIMEOUT(film.player()->position() > at, 5000);
            film.setVolume(30);
            EXPECT_EQ(film.volume->value(), 30);
        }
        click(window.Cancel);
    });
    Editors::ChooseMouth(QStringLiteral("[J01]"));
    EXPECT_TRUE(prompter.messages().isEmpty());
    if (!backEnd) {
        if (TestServers::serversRequired())
            FAIL() << "no media back-end, but CI requires the film to play (install gstreamer1.0-plugins-good)";
        GTEST_SKIP() << "no media back-end: only the notice was checked, the film did not play";
    }
}
