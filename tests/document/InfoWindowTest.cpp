/*
 * Tests the properties dialog on its own for layout and focus order, and through a document window
 * for what it writes to the root element. For the latter the fixture opens a document made of one
 * root tag, the answer to the dialog is queued, and info_Action() then opens the dialog and uses
 * it up. Afterwards the root's attributes are listed in their stored order, so a test notices
 * changed values as well as attributes added, renamed or moved.
 */
#include "DocumentTestSupport.h"

#include "document/SignedText.h"
#include "document/windows/InfoWindow.h"
#include "document/windows/TextWindow.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/TestFolder.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace DocumentTestSupport;

namespace {

class InfoWindowTest : public testing::Test
{
protected:
    void TearDown() override { closeAllWindows(); }

    TextWindow *windowWithRoot(const QByteArray &rootTag)
    {
        // The end tag is added here, so rootTag has to be a start tag alone. The name is the same
        // in each call, and CompareAndWriteRules relies on it for the window title.
        const QString path = folder.write(QStringLiteral("doc.orvik"), rootTag + "</signedtext>");
        return openDocument(path);
    }

    static QStringList attributes(TextWindow *window)
    {
        QStringList list;
        const auto root = SignedText::Root(*window->container);
        // Attributes are numbered from 1, so the last index is the count itself.
        for (int i = 1; i <= root->AttributeCount(); ++i)
            list.append(root->GetAttribute(i)->GetName() + QLatin1Char('=') + root->GetAttribute(i)->GetValue());
        return list;
    }

    RecordingPrompter prompter;
    TestFolder folder;
};

} // namespace

TEST_F(InfoWindowTest, DialogLayout)
{
    InfoWindow dialog;
    // Labels whose text needs more than their 80 pixels in this system's
    // fonts widen; the fields right of them and the window follow.
    int shift = 0;
    // Takes the largest excess over 80 pixels, or 0 if all labels fit. A label that needs 95 gives
    // a shift of 15, so the window is expected to be 397 wide and the fields to begin at 120.
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        shift = std::max(shift, label->sizeHint().width() - 80);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(dialog.size(), QSize(382 + shift, 300));
    EXPECT_EQ(dialog.minimumSize(), QSize(64, 64));
    EXPECT_TRUE(dialog.EditDB->isReadOnly());
    EXPECT_TRUE(dialog.SelectInfo->isDefault());
    EXPECT_EQ(dialog.EditName->geometry(), QRect(105 + shift, 20, 260, 22));
    EXPECT_EQ(dialog.EditTemplate->geometry(), QRect(105 + shift, 220, 260, 22));
    // Focus order: address, template, name, database, sign language, text language.
    QList<QWidget *> fields;
    // The focus chain is a ring that also holds labels and buttons, so only line edits are
    // collected and the walk stops at six. With fewer than six fields it would come round and list
    // one twice.
    for (QWidget *widget = dialog.EditAddress; fields.size() < 6; widget = widget->nextInFocusChain()) {
        if (qobject_cast<QLineEdit *>(widget))
            fields.append(widget);
    }
    EXPECT_EQ(fields,
        QList<QWidget *>({ dialog.EditAddress, dialog.EditTemplate, dialog.EditName, dialog.EditDB, dialog.EditSL,
            dialog.EditLang }));
}

TEST_F(InfoWindowTest, CompareAndWriteRules)
{
    const QByteArray newDocumentRoot
        = "<signedtext database=\"SignData.rsd\" language=\"sgn-gb\" spokenlanguage=\"en\">";
    // The rules the cases fix: values are trimmed before they are compared and stored, and a
    // change of letter case alone is no change. An attribute that exists is kept when emptied,
    // while an empty field for an absent one adds nothing. The database field is ignored even when
    // its text was changed, which setText() can do although the field is read-only for the user.
    const struct
    {
        const char *what;
        QByteArray root;
        // May be null, which leaves the fields as loaded. With stored blanks even that counts as a
        // change, since " padded " comes back as "padded".
        std::function<void(InfoWindow &)> fill;
        bool select;
        QStringList expected;
        bool modified;
    } cases[] = {
        { "cancel", newDocumentRoot, [](InfoWindow &d) { d.EditName->setText("x"); }, false,
            { "database=SignData.rsd", "language=sgn-gb", "spokenlanguage=en" }, false },
        { "select unchanged", newDocumentRoot, nullptr, true,
            { "database=SignData.rsd", "language=sgn-gb", "spokenlanguage=en" }, false },
        { "letter case only", newDocumentRoot, [](InfoWindow &d) { d.EditSL->setText("SGN-GB"); }, true,
            { "database=SignData.rsd", "language=sgn-gb", "spokenlanguage=en" }, false },
        { "blanks trimmed", newDocumentRoot, [](InfoWindow &d) { d.EditLang->setText("  de "); }, true,
            { "database=SignData.rsd", "language=sgn-gb", "spokenlanguage=de" }, true },
        { "emptied stays", newDocumentRoot, [](InfoWindow &d) { d.EditLang->setText("   "); }, true,
            { "database=SignData.rsd", "language=sgn-gb", "spokenlanguage=" }, true },
        { "new ones appended in order", newDocumentRoot,
            [](InfoWindow &d) {
                // The fields are filled in the reverse of the expected order, which shows that new
                // attributes are appended in a fixed order and not as they were typed.
                d.EditTemplate->setText("tpl");
                d.EditAddress->setText("https://example.org");
                d.EditName->setText("Story");
            },
            true,
            { "database=SignData.rsd", "language=sgn-gb", "spokenlanguage=en", "title=Story",
                "TextURL=https://example.org", "Template=tpl" },
            true },
        { "empty field for absent attribute adds nothing", newDocumentRoot,
            [](InfoWindow &d) { d.EditName->setText("  "); }, true,
            { "database=SignData.rsd", "language=sgn-gb", "spokenlanguage=en" }, false },
        { "other letter case updated in place", "<signedtext texturl=\"old\" language=\"sgn-gb\">",
            [](InfoWindow &d) {
                // The dialog finds "texturl" although it would write a new attribute as "TextURL".
                // The expected list keeps the stored spelling and its first place.
                EXPECT_EQ(d.EditAddress->text(), QStringLiteral("old"));
                d.EditAddress->setText("new");
            },
            true, { "texturl=new", "language=sgn-gb" }, true },
        { "stored blanks come back trimmed", "<signedtext title=\" padded \">", nullptr, true, { "title=padded" },
            true },
        { "database never written", newDocumentRoot, [](InfoWindow &d) { d.EditDB->setText("other"); }, true,
            { "database=SignData.rsd", "language=sgn-gb", "spokenlanguage=en" }, false },
        { "entities stored decoded", newDocumentRoot, [](InfoWindow &d) { d.EditName->setText("a &lt; b"); }, true,
            { "database=SignData.rsd", "language=sgn-gb", "spokenlanguage=en", "title=a < b" }, true },
    };
    for (const auto &c : cases) {
        TextWindow *window = windowWithRoot(c.root);
        ASSERT_TRUE(window) << c.what;
        // Queued before the action, which takes its answer from the prompter while it runs.
        queueInfoAnswer(prompter, c.fill, c.select);
        window->info_Action();
        // The checks on the result are EXPECTs that name the case, so one failing case does not
        // hide the others.
        EXPECT_EQ(attributes(window), c.expected) << c.what;
        EXPECT_EQ(window->GetNeedsSave(), c.modified) << c.what;
        // The window keeps the file's name even where the case has set a title attribute.
        EXPECT_EQ(window->Title(), QStringLiteral("doc.orvik")) << c.what;
        // Cleared so that close() has no unsaved changes to ask about.
        window->SetNeedsSave(false);
        window->close();
    }
}

TEST_F(InfoWindowTest, DialogEndedWithoutAButtonWritesNothing)
{
    TextWindow *window = windowWithRoot("<signedtext language=\"sgn-gb\">");
    // Rejects the dialog directly, where queueInfoAnswer() would click a button. The field has
    // been changed by then, so the checks show that its text is dropped unless Select was clicked.
    prompter.queueModal([](QDialog *dialog) {
        qobject_cast<InfoWindow *>(dialog)->EditSL->setText("other");
        dialog->reject();
        return 0;
    });
    window->info_Action();
    EXPECT_EQ(attributes(window), QStringList({ "language=sgn-gb" }));
    EXPECT_FALSE(window->GetNeedsSave());
}
