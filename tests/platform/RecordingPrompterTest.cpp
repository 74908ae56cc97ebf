/*
 * Exercises a prompter that stands in for the user. Constructing one makes it the object behind
 * Prompter::instance(), and destroying it puts the previous one back. Answers are queued
 * beforehand, file names for the file dialogs and functions for modal ones; the calls then go
 * through Prompter::instance() and are read back from the recorder.
 */
#include "platform/windows/RecordingPrompter.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using Kind = RecordingPrompter::Kind;

TEST(RecordingPrompter, KeepsMessagesBeepsAndDialogsInOrder)
{
    RecordingPrompter prompter;
    EXPECT_EQ(&Prompter::instance(), &prompter);
    // One answer for two file dialogs: the save call takes it, which leaves the open call with
    // none.
    prompter.queueFileName(QStringLiteral("/tmp/a.orvik"));
    Prompter::instance().message(QStringLiteral("first"));
    Prompter::instance().beep();
    EXPECT_EQ(Prompter::instance().saveFileName(
                  QStringLiteral("Save"), QStringLiteral("/home"), QStringLiteral("Title.orvik"), QString()),
        QStringLiteral("/tmp/a.orvik"));
    // Nothing queued: the dialog counts as cancelled.
    EXPECT_EQ(Prompter::instance().openFileName(QStringLiteral("Open"), QString(), QString()), QString());
    Prompter::instance().message(QStringLiteral("second"));

    const QList<RecordingPrompter::Event> expected = { { Kind::Message, QStringLiteral("first") },
        { Kind::Beep, QString() }, { Kind::SaveFile, QStringLiteral("Save") },
        { Kind::OpenFile, QStringLiteral("Open") }, { Kind::Message, QStringLiteral("second") } };
    EXPECT_EQ(prompter.events(), expected);
    EXPECT_EQ(prompter.beeps(), 1);
    // The open dialog proposes no name, so the one from the save dialog stays; the folder "/home",
    // however, is replaced by the open dialog's empty one.
    EXPECT_EQ(prompter.lastProposedPath(), QStringLiteral("Title.orvik"));
    // The open dialog came last.
    EXPECT_EQ(prompter.lastFolder(), QString());
}

TEST(RecordingPrompter, RestoresThePreviousPrompter)
{
    Prompter *before = &Prompter::instance();
    {
        RecordingPrompter outer;
        {
            RecordingPrompter inner;
            EXPECT_EQ(&Prompter::instance(), &inner);
        }
        EXPECT_EQ(&Prompter::instance(), &outer);
    }
    EXPECT_EQ(&Prompter::instance(), before);
}

TEST(RecordingPrompter, ScriptFillsAndClosesADialogWithoutAModalLoop)
{
    RecordingPrompter prompter;
    QDialog dialog;
    auto *field = new QLineEdit(&dialog);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(field);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    // The script runs inside runModal() in place of the dialog's own loop. The click on OK runs
    // accept(), which hides the dialog and sets the result returned here.
    prompter.queueModal([field, ok](QDialog *shown) {
        shown->show();
        QTest::keyClicks(field, QStringLiteral("hamfist"));
        QTest::mouseClick(ok, Qt::LeftButton);
        return shown->result();
    });
    EXPECT_EQ(Prompter::instance().runModal(&dialog), QDialog::Accepted);
    EXPECT_EQ(field->text(), QStringLiteral("hamfist"));
    EXPECT_FALSE(dialog.isVisible());

    // No script left: rejected, and still recorded.
    EXPECT_EQ(Prompter::instance().runModal(&dialog), QDialog::Rejected);
    ASSERT_EQ(prompter.events().size(), 2);
    // The dialog has no title, and the text recorded for it is its class name.
    EXPECT_EQ(prompter.events().at(1), (RecordingPrompter::Event { Kind::Modal, QStringLiteral("QDialog") }));
}
