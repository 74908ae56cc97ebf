/*
 * Drives the Editors entry points with their real windows and checks the round trip from value to
 * fields and back. The helper choose queues a step for the modal run and calls the entry point;
 * the step then checks the fields, edits them and leaves by one of the ways out. Select rebuilds
 * the value from the fields or keeps an unedited text, the cancelling ways return the given text,
 * and Delete returns an empty one. The last test looks at where the windows open.
 */
#include "ChooserTestSupport.h"

#include "choosers/windows/Editors.h"
#include "choosers/windows/FacialExpressionChooser.h"
#include "choosers/windows/GlossChooser.h"
#include "choosers/windows/HNSChooser.h"
#include "choosers/windows/LimbsChooser.h"
#include "choosers/windows/POSChooser.h"
#include "choosers/windows/SlideChooser.h"
#include "choosers/windows/URLChooser.h"
#include "support/WindowTestSupport.h"
#include "windowkit/HamNosysField.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// Each entry point runs its real chooser through the modal seam: the person
// sees the presets, may edit, and leaves by one way out; the entry point
// returns what the chooser left, and no chooser window remains.
namespace {
using Entry = QString (*)(const QString &);

// Callers must name Chooser, since the compiler cannot deduce it from a lambda passed for a
// std::function. It has to be the window class that entry really opens.
template<typename Chooser>
QString choose(Entry entry, const QString &value, const std::function<void(Chooser &)> &person)
{
    RecordingPrompter prompter;
    // Set only inside the step, so the check below also fails when the chooser was never shown.
    bool hidden = false;
    whenShown<Chooser>(prompter, [&](Chooser &chooser) {
        person(chooser);
        // Leaving must hide the window at once. This is read inside the step because the chooser
        // no longer exists after entry returns.
        hidden = !chooser.isVisible();
    });
    const QString result = entry(value);
    EXPECT_TRUE(hidden) << qPrintable(value);
    EXPECT_EQ(windowsLeft<Chooser>(), 0) << qPrintable(value);
    EXPECT_EQ(prompter.events().size(), 1) << "one modal run, no message, no beep";
    return result;
}

// Lets several fields be compared in one go. The result follows the order of the arguments, not
// that of the window.
QStringList texts(std::initializer_list<QLineEdit *> fields)
{
    QStringList result;
    for (const QLineEdit *field : fields)
        result.append(field->text());
    return result;
}

// Sends key events instead of setting the text, so the characters go in at the cursor or replace a
// selection, as real typing does. An empty text sends no keys and only moves the focus.
void typeInto(QWidget *field, const QString &text)
{
    field->setFocus();
    QTest::keyClicks(field, text);
}

TEST(EntryPoints, ChooseLimbs)
{
    // Select joins the three fields with single blanks and keeps the places of empty ones: RL, "",
    // NO gives "RL  NO", and three empty fields give two blanks, not an empty text. Cancel on the
    // same empty fields returns "". The X typed before Cancel and Escape shows that an edit is
    // dropped.
    const struct
    {
        const char *value;
        QStringList presets; // trunk, shoulders, head
        Way way;
        const char *edit; // typed at the end of shoulders
        const char *result;
    } cases[] = {
        { "RL UB NO", { "RL", "UB", "NO" }, Way::Select, "", "RL UB NO" },
        { "RL UB NO", { "RL", "UB", "NO" }, Way::Cancel, "X", "RL UB NO" },
        { "RL UB NO", { "RL", "UB", "NO" }, Way::Escape, "X", "RL UB NO" },
        { "RL  NO", { "RL", "", "NO" }, Way::Select, "", "RL  NO" },
        { "RL  NO", { "RL", "", "NO" }, Way::Select, "SR", "RL SR NO" },
        { "", { "", "", "" }, Way::Cancel, "", "" },
        { "", { "", "", "" }, Way::Select, "", "  " },
    };
    for (const auto &c : cases) {
        const QString result = choose<LimbsChooser>(Editors::ChooseLimbs, c.value, [&](LimbsChooser &w) {
            EXPECT_EQ(texts({ w.trunk, w.shoulders, w.head }), c.presets) << c.value;
            typeInto(w.shoulders, c.edit);
            leave(w, c.way, w.SelectLimbs, w.Cancel);
        });
        EXPECT_EQ(result, c.result) << c.value;
    }
}

TEST(EntryPoints, ChooseFacialExpression)
{
    const QString value = QStringLiteral("AD RB");
    for (Way way : { Way::Select, Way::Cancel, Way::Escape }) {
        const QString result
            = choose<FacialExpressionChooser>(Editors::ChooseFacialExpression, value, [&](FacialExpressionChooser &w) {
                  EXPECT_EQ(texts({ w.gaze, w.brows, w.lids, w.nose }), (QStringList { "AD", "RB", "", "" }));
                  typeInto(w.nose, QStringLiteral("WR"));
                  leave(w, way, w.SelectFE, w.Cancel);
              });
        // Select joins AD, RB, an empty lids field and WR with single blanks, which leaves two
        // blanks between RB and WR. The other ways out drop the typed WR.
        EXPECT_EQ(result, way == Way::Select ? QStringLiteral("AD RB  WR") : value);
    }
}

TEST(EntryPoints, ChooseHNS)
{
    const QString value = QStringLiteral("\uE000\uE00D\uE029");
    const QString edited = QStringLiteral("\uE001");
    // The row with empty set shows that Select on a cleared field returns an empty text and does
    // not fall back to the given value.
    const struct
    {
        Way way;
        bool edit;
        bool empty;
        QString result;
    } cases[] = {
        { Way::Select, false, false, value },
        { Way::Select, true, false, edited },
        { Way::Select, false, true, QString() },
        // Cancel gives the value back even after an edit.
        { Way::Cancel, true, false, value },
        { Way::Escape, true, false, value },
    };
    for (const auto &c : cases) {
        const QString result = choose<HNSChooser>(Editors::ChooseHNS, value, [&](HNSChooser &w) {
            EXPECT_EQ(w.hamnosys->text(), value);
            // The value is preset in both the field and HNS. Both are checked before an edit can
            // change them.
            EXPECT_EQ(w.HNS, value);
            if (c.edit)
                w.hamnosys->setText(edited);
            if (c.empty)
                w.hamnosys->clear();
            leave(w, c.way, w.SelectHNS, w.Cancel);
        });
        EXPECT_EQ(result, c.result);
    }
}

TEST(EntryPoints, ChooseGlossAndPOS)
{
    for (Way way : { Way::Select, Way::Cancel, Way::Escape }) {
        const QString gloss = choose<GlossChooser>(Editors::ChooseGloss, "HOUSE", [&](GlossChooser &w) {
            EXPECT_EQ(w.GlossField->toPlainText(), QStringLiteral("HOUSE"));
            // The text is selected when the chooser opens. Moving the cursor to the end drops the
            // selection; without this the S would replace HOUSE and not follow it.
            w.GlossField->moveCursor(QTextCursor::End);
            typeInto(w.GlossField, QStringLiteral("S"));
            leave(w, way, w.SelectGloss, w.Cancel);
        });
        EXPECT_EQ(gloss, way == Way::Select ? QStringLiteral("HOUSES") : QStringLiteral("HOUSE"));

        // The part of speech shows in its field; OK without an edit returns it.
        const QString pos = choose<POSChooser>(Editors::ChoosePOS, "noun", [&](POSChooser &w) {
            EXPECT_EQ(w.POSField->toPlainText(), QStringLiteral("noun"));
            // Cancel and Escape get an edit to throw away, Select gets none, so all three ways
            // have to return "noun".
            if (way != Way::Select)
                w.POSField->setPlainText(QStringLiteral("verb"));
            leave(w, way, w.SelectPOS, w.Cancel);
        });
        EXPECT_EQ(pos, QStringLiteral("noun"));
    }
    // The counterpart to the loop: an edit followed by Select does change the result.
    const QString edited = choose<POSChooser>(Editors::ChoosePOS, "noun", [&](POSChooser &w) {
        w.POSField->setPlainText(QStringLiteral("verb"));
        leave(w, Way::Select, w.SelectPOS, w.Cancel);
    });
    EXPECT_EQ(edited, QStringLiteral("verb"));
}

TEST(EntryPoints, GlossAndPOSGiveBackTheirTextUnchangedWithoutAnEdit)
{
    // Line ends of every kind, a no-break space and a line separator: what
    // the field shows differs, what OK returns does not.
    const QString values[]
        = { QStringLiteral("TWO\rLINES"), QStringLiteral("TWO\r\nLINES\r\n"), QStringLiteral("TWO\u2029LINES"),
              QStringLiteral("A\nB\rC"), QStringLiteral("NO\u00a0BREAK"), QStringLiteral("SOFT\u2028BREAK") };
    // QPlainTextEdit returns line ends as \n and a no-break space as a plain blank, so handing
    // back the field's text would alter these values. "A\nB\rC" mixes two kinds of line end, so
    // converting to a single kind could not restore it either. OK therefore has to return the
    // given text itself when nothing was edited.
    for (const QString &value : values) {
        EXPECT_EQ(choose<GlossChooser>(Editors::ChooseGloss, value,
                      [](GlossChooser &w) { leave(w, Way::Select, w.SelectGloss, w.Cancel); }),
            value);
        EXPECT_EQ(choose<POSChooser>(
                      Editors::ChoosePOS, value, [](POSChooser &w) { leave(w, Way::Select, w.SelectPOS, w.Cancel); }),
            value);
    }
}

TEST(EntryPoints, GlossAndPOSKeepTheGivenLineEndsInAnEdit)
{
    // After an edit the breaks are written in the kind the value came with: "ONE\r\nTWO" plus
    // Return and X gives "ONE\r\nTWO\r\nX". A value without a break gets \n. The no-break space
    // has to survive the edit too, although the field's plain text shows it as a blank.
    const struct
    {
        const char *given;
        const char *returned;
    } cases[] = {
        { "ONE\rTWO", "ONE\rTWO\rX" },
        { "ONE\r\nTWO", "ONE\r\nTWO\r\nX" },
        { "ONE\nTWO", "ONE\nTWO\nX" },
        { "ONE", "ONE\nX" },
        { "ONE\u00a0TWO", "ONE\u00a0TWO\nX" },
    };
    for (const auto &c : cases) {
        const QString result
            = choose<GlossChooser>(Editors::ChooseGloss, QString::fromUtf8(c.given), [](GlossChooser &w) {
                  // Drops the initial selection, so that Return adds a line and does not replace
                  // the text.
                  w.GlossField->moveCursor(QTextCursor::End);
                  QTest::keyClick(w.GlossField, Qt::Key_Return);
                  QTest::keyClicks(w.GlossField, QStringLiteral("X"));
                  leave(w, Way::Select, w.SelectGloss, w.Cancel);
              });
        EXPECT_EQ(result, QString::fromUtf8(c.returned)) << c.given;
    }
}

TEST(EntryPoints, GlossAndPOSTakeWhatIsTypedAtOnce)
{
    // The field has the focus with its text selected: typing replaces the value.
    EXPECT_EQ(choose<GlossChooser>(Editors::ChooseGloss, "HOUSE",
                  [](GlossChooser &w) {
                      // QApplication::focusWidget() is null while no window of the program is
                      // active, so the chooser is activated first.
                      ASSERT_TRUE(activate(&w));
                      EXPECT_EQ(QApplication::focusWidget(), w.GlossField);
                      // The keys go to whatever has the focus, not to the field by name, which
                      // shows that no click is needed before typing. The test for null is there
                      // because a failed EXPECT does not stop the step.
                      if (QWidget *focus = QApplication::focusWidget())
                          QTest::keyClicks(focus, QStringLiteral("HOME"));
                      leave(w, Way::Select, w.SelectGloss, w.Cancel);
                  }),
        QStringLiteral("HOME"));
    EXPECT_EQ(choose<POSChooser>(Editors::ChoosePOS, "noun",
                  [](POSChooser &w) {
                      ASSERT_TRUE(activate(&w));
                      EXPECT_EQ(QApplication::focusWidget(), w.POSField);
                      if (QWidget *focus = QApplication::focusWidget())
                          QTest::keyClicks(focus, QStringLiteral("verb"));
                      leave(w, Way::Select, w.SelectPOS, w.Cancel);
                  }),
        QStringLiteral("verb"));
}

TEST(EntryPoints, ChooseURL)
{
    // The flag is in capitals on purpose of the comparison: Select returns "*true*" and so must
    // have rebuilt the value from the fields, while Cancel returns "*TRUE*" and so must have kept
    // the given text.
    const QString hidden = QStringLiteral("http://a.org* *_blank* *Home* **TRUE*");
    const struct
    {
        Way way;
        QString result;
    } cases[] = {
        { Way::Select, QStringLiteral("http://a.org* *_blank* *Home* **true*") },
        { Way::Cancel, hidden },
        { Way::Escape, hidden },
        { Way::CloseBox, hidden },
        { Way::Delete, QString() },
    };
    for (const auto &c : cases) {
        const QString result = choose<URLChooser>(Editors::ChooseURL, hidden, [&](URLChooser &w) {
            EXPECT_EQ(texts({ w.address, w.target, w.label }), (QStringList { "http://a.org", "_blank", "Home" }));
            EXPECT_TRUE(w.Hide->isChecked());
            // The delete button is passed along because one row leaves by Way::Delete.
            leave(w, c.way, w.SelectURL, w.Cancel, w.DelURL);
        });
        EXPECT_EQ(result, c.result);
    }
    // A value ending "*false*" leaves the box cleared; Select keeps it so.
    const QString shown = choose<URLChooser>(Editors::ChooseURL, "a* *t* *l* **false*", [](URLChooser &w) {
        EXPECT_FALSE(w.Hide->isChecked());
        leave(w, Way::Select, w.SelectURL, w.Cancel, w.DelURL);
    });
    EXPECT_EQ(shown, QStringLiteral("a* *t* *l* **false*"));
}

TEST(EntryPoints, ChooseSlide)
{
    // A third piece is no part of a slide action: it is not preset, and
    // Select writes the action without it.
    const QString value = QStringLiteral("s.html* *main* *extra* **true*");
    const struct
    {
        Way way;
        QString result;
    } cases[] = {
        { Way::Select, QStringLiteral("s.html* *main* **true*") },
        { Way::Cancel, value },
        { Way::Escape, value },
        { Way::Delete, QString() },
    };
    // Cancel and Escape return the value with "*extra*" still in it, so they cannot have gone
    // through the two fields, which never received that piece.
    for (const auto &c : cases) {
        const QString result = choose<SlideChooser>(Editors::ChooseSlide, value, [&](SlideChooser &w) {
            EXPECT_EQ(texts({ w.address, w.target }), (QStringList { "s.html", "main" }));
            EXPECT_TRUE(w.Hide->isChecked());
            leave(w, c.way, w.SelectSlide, w.Cancel, w.DelSlide);
        });
        EXPECT_EQ(result, c.result);
    }
}

// Every chooser opens centred over the window it was opened from, unless its
// opener placed it.
TEST(EntryPoints, ChoosersOpenCentredOverTheirOpener)
{
    QWidget opener;
    opener.setGeometry(120, 90, 640, 420);
    // The entry points take no parent, so the window that is active at the call stands for the
    // opener.
    ASSERT_TRUE(activate(&opener));
    // Taken after the window is shown, and from the frame, so that title bar and borders count on
    // both sides of the comparison.
    const QPoint centre = opener.frameGeometry().center();
    choose<LimbsChooser>(Editors::ChooseLimbs, "", [&](LimbsChooser &w) {
        // Centres are whole pixels, so sizes of odd and even length can differ by one.
        // manhattanLength adds both axes, which allows one pixel in total.
        EXPECT_LE((w.frameGeometry().center() - centre).manhattanLength(), 1);
        leave(w, Way::Cancel, w.SelectLimbs, w.Cancel);
    });
    // The chooser before this had the activation, so the opener needs it again before the next
    // call.
    ASSERT_TRUE(activate(&opener));
    choose<URLChooser>(Editors::ChooseURL, "", [&](URLChooser &w) {
        EXPECT_LE((w.frameGeometry().center() - centre).manhattanLength(), 1);
        leave(w, Way::Cancel, w.SelectURL, w.Cancel);
    });

    // Made directly, without an entry point, so that it can be moved before it is shown.
    HNSChooser placed;
    placed.move(30, 40);
    placed.show();
    // A position is reliable only once the window system has shown the window. Centring on show
    // would have moved it away from (30, 40) by now.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&placed));
    EXPECT_EQ(placed.pos(), QPoint(30, 40));
}
} // namespace
