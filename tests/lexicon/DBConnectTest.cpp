/*
 * Drives the connection dialog as a user would and checks its layout, the defaults each database
 * type brings, and what its two buttons leave behind. Choosing a type enables or disables fields
 * and fills in a name and port. Connect copies the fields into the dialog's public members, while
 * Cancel clears the flag that says to keep trying.
 */
#include "LexiconTestSupport.h"

#include "lexicon/windows/DBConnect.h"
#include "platform/windows/RecordingPrompter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace LexiconTestSupport;

TEST(DBConnect, LayoutAndTexts)
{
    DBConnect dialog;
    // Labels whose text needs more than their 100 pixels in this system's
    // fonts widen; the fields right of them and the window follow.
    int shift = 0;
    // The largest excess over 100 pixels counts, and narrower labels change nothing. A label that
    // needs 112 gives a shift of 12, which puts the host field at 162 and adds 12 to the window's
    // width.
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        shift = std::max(shift, label->sizeHint().width() - 100);
    EXPECT_EQ(dialog.EditFieldHost->x(), 150 + shift);
    // The popup shows its longest type whole; the fields are as wide.
    const int popupGrowth = std::max(0, dialog.dbtypemenu->sizeHint().width() - 150);
    EXPECT_EQ(dialog.dbtypemenu->width(), 150 + popupGrowth);
    EXPECT_EQ(dialog.EditFieldHost->width(), 150 + popupGrowth);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Connect to the Database"));
    EXPECT_EQ(dialog.size(), QSize(340 + shift + popupGrowth, 330));
    QStringList items;
    for (int i = 0; i < dialog.dbtypemenu->count(); ++i)
        items.append(dialog.dbtypemenu->itemText(i));
    EXPECT_EQ(items,
        (QStringList { QStringLiteral("REALSqlDatabase"), QStringLiteral("mySQLDatabase"),
            QStringLiteral("PostgreSQLDatabase"), QStringLiteral("Quenda") }));
    EXPECT_EQ(dialog.dbtypemenu->currentIndex(), 0);
    EXPECT_EQ(dialog.StaticTextHost->text(), QStringLiteral("Database IP:"));
    EXPECT_EQ(dialog.EditFieldPassword->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialog.Connect->isDefault());
    EXPECT_EQ(dialog.Port, 0);
    EXPECT_TRUE(dialog.DBName.isEmpty());
    // The fields stretch with the window's width.
    dialog.show();
    // The window becomes 100 pixels wider than checked above, and the host field takes all of it:
    // 150 + 100 = 250. It is shown first because Qt holds back resize events for hidden widgets.
    dialog.resize(440 + shift + popupGrowth, 330);
    EXPECT_EQ(dialog.EditFieldHost->width(), 250 + popupGrowth);
}

TEST(DBConnect, TypeChoiceAdaptsTheFields)
{
    DBConnect dialog;
    chooseType(dialog, QStringLiteral("mySQLDatabase"));
    EXPECT_EQ(dialog.dbType, QStringLiteral("mySQLDatabase"));
    EXPECT_TRUE(dialog.EditFieldHost->isEnabled());
    EXPECT_TRUE(dialog.EditFieldPort->isEnabled());
    EXPECT_TRUE(dialog.EditFieldUser->isEnabled());
    EXPECT_TRUE(dialog.EditFieldPassword->isEnabled());
    EXPECT_TRUE(dialog.EditFieldDBName->isEnabled());
    EXPECT_EQ(dialog.EditFieldDBName->text(), QStringLiteral("Quenda"));
    EXPECT_EQ(dialog.EditFieldPort->text(), QStringLiteral("3306"));

    // A typed name does not survive the next choice, which sets it back to Quenda. The port
    // default is filled in only where the field is empty: 3306 for mySQLDatabase, 5432 for
    // PostgreSQLDatabase and Quenda.
    dialog.EditFieldDBName->setText(QStringLiteral("lexicon"));
    chooseType(dialog, QStringLiteral("PostgreSQLDatabase"));
    EXPECT_EQ(dialog.EditFieldPort->text(), QStringLiteral("3306")); // a port entered stays
    EXPECT_EQ(dialog.EditFieldDBName->text(), QStringLiteral("Quenda"));

    dialog.EditFieldPort->clear();
    chooseType(dialog, QStringLiteral("Quenda"));
    // For this type the name is fixed: it is shown but cannot be edited.
    EXPECT_FALSE(dialog.EditFieldDBName->isEnabled());
    EXPECT_EQ(dialog.EditFieldDBName->text(), QStringLiteral("Quenda"));
    EXPECT_EQ(dialog.EditFieldPort->text(), QStringLiteral("5432"));

    chooseType(dialog, QStringLiteral("REALSqlDatabase"));
    EXPECT_TRUE(dialog.EditFieldDBName->isEnabled());
    EXPECT_EQ(dialog.EditFieldDBName->text(), QStringLiteral("Quenda"));
    // This type takes no host, port or login, so only the name stays open to editing.
    EXPECT_FALSE(dialog.EditFieldHost->isEnabled());
    EXPECT_FALSE(dialog.EditFieldPort->isEnabled());
    EXPECT_FALSE(dialog.EditFieldUser->isEnabled());
    EXPECT_FALSE(dialog.EditFieldPassword->isEnabled());

    chooseType(dialog, QStringLiteral("PostgreSQLDatabase"));
    dialog.EditFieldPort->clear();
    // Choosing the type already chosen must also refill an emptied port, so the default cannot
    // depend on the selection having changed.
    chooseType(dialog, QStringLiteral("PostgreSQLDatabase"));
    EXPECT_EQ(dialog.EditFieldPort->text(), QStringLiteral("5432"));
}

TEST(DBConnect, ConnectCopiesTheFieldsAndHides)
{
    const std::pair<const char *, int> ports[] = { { "5432", 5432 }, { "", 0 }, { "abc", 0 } };
    for (const auto &[text, port] : ports) {
        DBConnect dialog;
        chooseType(dialog, QStringLiteral("mySQLDatabase"));
        // Choosing the type has filled in 3306; without clearing it, the typed digits would join
        // it as 33065432.
        dialog.EditFieldPort->clear();
        QTest::keyClicks(dialog.EditFieldPort, QString::fromLatin1(text));
        QTest::keyClicks(dialog.EditFieldHost, QStringLiteral("db.example"));
        QTest::keyClicks(dialog.EditFieldUser, QStringLiteral("editor"));
        QTest::keyClicks(dialog.EditFieldPassword, QStringLiteral("pw"));
        // The dialog must be visible before the click, or the check that it hides would pass
        // without proving anything.
        dialog.show();
        QTest::mouseClick(dialog.Connect, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Port, port) << text;
        EXPECT_EQ(dialog.Host, QStringLiteral("db.example"));
        EXPECT_EQ(dialog.DBName, QStringLiteral("Quenda"));
        EXPECT_EQ(dialog.User, QStringLiteral("editor"));
        EXPECT_EQ(dialog.Password, QStringLiteral("pw"));
        EXPECT_TRUE(dialog.keeptrying);
    }
}

TEST(DBConnect, CancelShowsItsMessageOnceAndStopsTrying)
{
    RecordingPrompter prompter;
    DBConnect dialog;
    dialog.show();
    // A plain QDialog closes on Escape; this one has to stay open and leave the flag alone.
    QTest::keyClick(&dialog, Qt::Key_Escape); // Escape is not Cancel
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.keeptrying);
    QTest::mouseClick(dialog.Cancel, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.keeptrying);
    // The list holds a single message, so neither Escape nor the closing itself added another.
    EXPECT_EQ(prompter.messages(), QStringList { QStringLiteral("Not connected to the Database") });
}
