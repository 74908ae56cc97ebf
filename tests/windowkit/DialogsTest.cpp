/*
 * Checks the save question, the about window and the progress window by answering modal dialogs
 * from code. A test first queues a script on its prompter, then makes the call that opens the
 * dialog; the script receives that dialog, inspects or operates it, and returns a result number.
 * What the script saw comes back through variables captured by reference, and the test compares
 * them once the call has returned. The windows reached through instance() are shared, so a change
 * made to one during a test can still be there at its next opening.
 */
#include "app/EditorApplication.h"
#include "platform/windows/RecordingPrompter.h"
#include "windowkit/AboutWindow.h"
#include "windowkit/ProgressWindow.h"
#include "windowkit/SaveChanges.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// Shows the dialog as a person would see it and lets a key or click answer it.
RecordingPrompter::ModalScript answerWith(std::function<void(SaveChanges *)> act)
{
    // The script holds its own copy of act, so it stays valid after answerWith has returned. The
    // checks inside are EXPECT ones because ASSERT does a plain return, which a lambda returning
    // int cannot contain.
    return [act](QDialog *dialog) {
        auto *question = qobject_cast<SaveChanges *>(dialog);
        EXPECT_TRUE(question);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        act(question);
        EXPECT_FALSE(dialog->isVisible()); // a button hides the dialog
        return dialog->result();
    };
}
} // namespace

TEST(SaveChangesTest, EachWayOfAnsweringGivesItsAnswer)
{
    RecordingPrompter prompter;
    struct Case
    {
        const char *name;
        std::function<void(SaveChanges *)> act;
        QString expected;
    };
    // Return reaches Save through the default button, while Escape and closing the window must
    // both count as Cancel.
    const QList<Case> cases {
        { "Save", [](SaveChanges *d) { QTest::mouseClick(d->SaveButton, Qt::LeftButton); }, "DoSave" },
        { "Return", [](SaveChanges *d) { QTest::keyClick(d, Qt::Key_Return); }, "DoSave" },
        { "Don't Save", [](SaveChanges *d) { QTest::mouseClick(d->DontSaveButton, Qt::LeftButton); }, "DontSave" },
        { "Cancel", [](SaveChanges *d) { QTest::mouseClick(d->buttonCancel, Qt::LeftButton); }, "CancelClose" },
        { "Escape", [](SaveChanges *d) { QTest::keyClick(d, Qt::Key_Escape); }, "CancelClose" },
        { "closed", [](SaveChanges *d) { d->close(); }, "CancelClose" },
    };
    for (const Case &c : cases) {
        // Queued before Ask, which returns only when the question has been answered; each pass
        // queues one script for one call.
        prompter.queueModal(answerWith(c.act));
        EXPECT_EQ(SaveChanges::Ask(nullptr, " in Letter.orvik?"), c.expected) << c.name;
    }
    // Dismissed without any button at all: Cancel, never Don't Save.
    EXPECT_EQ(SaveChanges::Ask(nullptr, "?"), "CancelClose");
}

TEST(SaveChangesTest, TheQuestionCarriesTheCallersEnding)
{
    RecordingPrompter prompter;
    QString label;
    prompter.queueModal([&](QDialog *dialog) {
        auto *question = qobject_cast<SaveChanges *>(dialog);
        // Copied while the question is open, for the comparison after Ask has returned.
        label = question->StaticText1->text();
        EXPECT_TRUE(question->ButtonPressed.isEmpty());
        EXPECT_EQ(question->size(), QSize(333, 106));
        EXPECT_TRUE(question->SaveButton->isDefault());
        question->DontSaveButton->click();
        // The script returns 0 although Don't Save was clicked, so the expected "DontSave" has to
        // come from the click and not from this number.
        return 0;
    });
    EXPECT_EQ(SaveChanges::Ask(nullptr, " in New Document?"), "DontSave");
    // The ending brings its own leading space and question mark: "Do you want to save changes" is
    // followed directly by " in New Document?".
    EXPECT_EQ(label, "Do you want to save changes in New Document?");
    EXPECT_EQ(prompter.events().size(), 1);
}

TEST(SaveChangesTest, TheButtonsStandInThePlatformsOrder)
{
    SaveChanges question;
    auto *box = question.findChild<QDialogButtonBox *>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->buttonRole(question.SaveButton), QDialogButtonBox::AcceptRole);
    EXPECT_EQ(box->buttonRole(question.DontSaveButton), QDialogButtonBox::DestructiveRole);
    EXPECT_EQ(box->buttonRole(question.buttonCancel), QDialogButtonBox::RejectRole);
    EXPECT_EQ(question.SaveButton->text(), "Save");
    EXPECT_EQ(question.DontSaveButton->text(), "Don't Save");
    EXPECT_EQ(question.buttonCancel->text(), "Cancel");

    // Left to right as the platform's own button box orders these roles.
    QDialogButtonBox reference;
    const QList<QPushButton *> roles { reference.addButton("A", QDialogButtonBox::AcceptRole),
        reference.addButton("D", QDialogButtonBox::DestructiveRole),
        reference.addButton("R", QDialogButtonBox::RejectRole) };
    reference.resize(400, 40);
    reference.show();
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
    const QList<QPushButton *> ours { question.SaveButton, question.DontSaveButton, question.buttonCancel };
    // Gives button indexes from left to right, so boxes of different widths can be compared. With
    // x positions 200, 10 and 100 the result is 1, 2, 0. Both lists must name the roles in the
    // same sequence: accept, destructive, reject.
    auto order = [](QList<QPushButton *> buttons) {
        QList<int> indexes { 0, 1, 2 };
        std::sort(indexes.begin(), indexes.end(), [&](int a, int b) { return buttons[a]->x() < buttons[b]->x(); });
        return indexes;
    };
    EXPECT_EQ(order(ours), order(roles));
}

TEST(AboutWindowTest, TheSameWindowShowsTheVersionEveryTime)
{
    RecordingPrompter prompter;
    QList<QDialog *> shown;
    for (int i = 0; i < 2; ++i) {
        prompter.queueModal([&](QDialog *dialog) {
            shown.append(dialog);
            auto *about = qobject_cast<AboutWindow *>(dialog);
            EXPECT_EQ(about->version->text(), QStringLiteral(ORVIK_VERSION));
            // Spoils the text on purpose: the second pass finds the real version only if opening
            // the window sets it again.
            about->version->setText("Version");
            return 0;
        });
        App()._AppleAbout_Action();
    }
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(0), shown.at(1));
    EXPECT_EQ(AboutWindow::instance()->windowTitle(), "Untitled");
    EXPECT_FALSE(AboutWindow::instance()->Canvas1->pixmap().isNull());
}

TEST(ProgressWindowTest, OneSharedWindowWithItsBar)
{
    ProgressWindow *window = ProgressWindow::instance();
    EXPECT_EQ(ProgressWindow::instance(), window);
    EXPECT_EQ(window->windowTitle(), "Data conversion in progress...");
    EXPECT_EQ(window->ProgressBar1->maximum(), 100);
    // Holds only while nothing earlier in the same process has moved the shared window's bar.
    EXPECT_EQ(window->ProgressBar1->value(), 0);
}
