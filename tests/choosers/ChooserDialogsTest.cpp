/*
 * Checks what the gloss, part-of-speech, URL, slide, facial expression, limbs and HamNoSys
 * choosers hand back for different ways of closing them. A case puts the stored value both into
 * the chooser's controls and into the property its opener reads, then runs it through runChooser.
 * The callback edits the controls while the dialog is up and ends with leave or a click on a
 * button. Afterwards Select must give the edited text, and cancelling must give the preset
 * unchanged. The HamNoSys chooser differs in that its visible field is itself the result, so
 * cancelling has to rewrite that field.
 */
#include "ChooserTestSupport.h"

#include "choosers/ActionString.h"
#include "choosers/FacialExpressionCodes.h"
#include "choosers/FacialExpressionValue.h"
#include "choosers/LimbsCodes.h"
#include "choosers/LimbsValue.h"
#include "choosers/windows/ClassifierChooser.h"
#include "choosers/windows/CodeMenuButton.h"
#include "choosers/windows/FacialExpressionChooser.h"
#include "choosers/windows/GlossChooser.h"
#include "choosers/windows/HNSChooser.h"
#include "choosers/windows/LimbsChooser.h"
#include "choosers/windows/POSChooser.h"
#include "choosers/windows/SlideChooser.h"
#include "choosers/windows/URLChooser.h"
#include "windowkit/HamNosysField.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {
// What a gloss or part-of-speech chooser returns, as its opener reads it.
template<typename Chooser>
QString runField(const QString &preset, Way way, const std::function<void(QPlainTextEdit *)> &edit,
    QString Chooser::*property, PlainTextField *Chooser::*field, QPushButton *Chooser::*select)
{
    RecordingPrompter prompter;
    Chooser chooser;
    // Both copies matter: the property is what a cancelled chooser returns, and the field is what
    // Select reads.
    chooser.*property = preset;
    (chooser.*field)->setText(preset);
    // The result of runChooser is checked as well, since a chooser that stays visible after the
    // way out has not really ended.
    EXPECT_TRUE(runChooser<Chooser>(prompter, chooser, [&](Chooser &c) {
        edit(c.*field);
        // No remove button is passed, so this helper serves the ways out other than Way::Delete,
        // which would click a null widget.
        leave(c, way, c.*select, c.Cancel);
    }));
    return chooser.*property;
}

TEST(GlossAndPOSChoosers, ReturnTheFieldOnOkAndThePresetOtherwise)
{
    // The cursor goes to the end first, so that typing extends the preset: HOUSE becomes "HOUSE
    // neu" instead of gaining text in front.
    const auto typeMore = [](QPlainTextEdit *field) {
        field->setFocus();
        field->moveCursor(QTextCursor::End);
        QTest::keyClicks(field, QStringLiteral(" neu"));
    };
    const auto clear = [](QPlainTextEdit *field) { field->clear(); };
    // Leading blanks, a line break and a trailing blank must all come back, as these fields are
    // returned without trimming or change of case.
    const auto multiLine = [](QPlainTextEdit *field) { field->setPlainText(QStringLiteral("  lower case\nline ")); };
    const auto untouched = [](QPlainTextEdit *) {};
    using G = GlossChooser;
    EXPECT_EQ(runField<G>("HOUSE", Way::Select, typeMore, &G::gloss, &G::GlossField, &G::SelectGloss), "HOUSE neu");
    EXPECT_EQ(runField<G>("HOUSE", Way::Select, untouched, &G::gloss, &G::GlossField, &G::SelectGloss), "HOUSE");
    EXPECT_EQ(runField<G>("HOUSE", Way::Cancel, typeMore, &G::gloss, &G::GlossField, &G::SelectGloss), "HOUSE");
    EXPECT_EQ(runField<G>("HOUSE", Way::Escape, typeMore, &G::gloss, &G::GlossField, &G::SelectGloss), "HOUSE");
    EXPECT_EQ(runField<G>("HOUSE", Way::Select, clear, &G::gloss, &G::GlossField, &G::SelectGloss), "");
    EXPECT_EQ(
        runField<G>("x", Way::Select, multiLine, &G::gloss, &G::GlossField, &G::SelectGloss), "  lower case\nline ");
    using P = POSChooser;
    EXPECT_EQ(runField<P>("noun", Way::Select, typeMore, &P::pos, &P::POSField, &P::SelectPOS), "noun neu");
    EXPECT_EQ(runField<P>("noun", Way::Escape, clear, &P::pos, &P::POSField, &P::SelectPOS), "noun");
    EXPECT_EQ(runField<P>("noun", Way::Select, clear, &P::pos, &P::POSField, &P::SelectPOS), "");
}

// The property holds HOUSE while the field was never filled. Select must return the empty field
// and not fall back on the property.
TEST(GlossAndPOSChoosers, AFieldTheOpenerLeftEmptyGivesEmptyOnOk)
{
    RecordingPrompter prompter;
    GlossChooser chooser;
    chooser.gloss = QStringLiteral("HOUSE");
    EXPECT_TRUE(runChooser<GlossChooser>(prompter, chooser, [](GlossChooser &c) { click(c.SelectGloss); }));
    EXPECT_EQ(chooser.gloss, QString());
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Gloss Chooser"));
    EXPECT_TRUE(chooser.SelectGloss->isDefault());
}

// An action chooser preset as its opener does from a value.
template<typename Chooser>
QString runAction(const QString &value, Way way, const std::function<void(Chooser &)> &edit = {})
{
    RecordingPrompter prompter;
    Chooser chooser;
    // The member pointers have no value until one of the branches below sets all three, so a
    // further chooser type needs its own branch.
    QString Chooser::*property;
    QPushButton *Chooser::*select;
    QPushButton *Chooser::*remove;
    // The choice has to be made at compile time: a pointer to a SlideChooser member does not
    // convert to one of URLChooser, so the branch not taken must be discarded.
    if constexpr (std::is_same_v<Chooser, URLChooser>) {
        property = &URLChooser::URL;
        select = &URLChooser::SelectURL;
        remove = &URLChooser::DelURL;
        chooser.presetControls(ActionString::ReadURL(value));
    } else {
        property = &SlideChooser::slide;
        select = &SlideChooser::SelectSlide;
        remove = &SlideChooser::DelSlide;
        chooser.presetControls(ActionString::ReadSlide(value));
    }
    // The property gets the raw text, not the parsed one, so a cancelled chooser returns the
    // stored spelling exactly.
    chooser.*property = value;
    EXPECT_TRUE(runChooser<Chooser>(prompter, chooser, [&](Chooser &c) {
        // The edit is optional, and calling an empty std::function would throw.
        if (edit)
            edit(c);
        leave(c, way, c.*select, c.Cancel, c.*remove);
    }));
    return chooser.*property;
}

TEST(URLAndSlideChoosers, EveryWayOut)
{
    // The marker is in capitals on purpose. It still reads as ticked, Select rewrites it as true
    // in lower case, and cancelling keeps TRUE as stored.
    const QString hidden = QStringLiteral("http://a* *_blank* *Home* **TRUE*");
    const auto edit = [](URLChooser &c) {
        EXPECT_EQ(c.address->text(), QStringLiteral("http://a"));
        EXPECT_EQ(c.label->text(), QStringLiteral("Home"));
        EXPECT_TRUE(c.Hide->isChecked());
        // The blanks around the target are dropped on Select, so "  _top " is stored as _top. The
        // click on Hide then unticks it, which turns the marker into false.
        c.target->setText(QStringLiteral("  _top "));
        c.Hide->click();
    };
    EXPECT_EQ(runAction<URLChooser>(hidden, Way::Select), QStringLiteral("http://a* *_blank* *Home* **true*"));
    EXPECT_EQ(runAction<URLChooser>(hidden, Way::Select, edit), QStringLiteral("http://a* *_top* *Home* **false*"));
    for (Way way : { Way::Cancel, Way::Escape, Way::CloseBox })
        EXPECT_EQ(runAction<URLChooser>(hidden, way, edit), hidden);
    EXPECT_EQ(runAction<URLChooser>(hidden, Way::Delete, edit), QString());
    // With nothing stored, Select still writes the separators around empty parts and an explicit
    // false marker, so the result is not an empty string.
    EXPECT_EQ(runAction<URLChooser>(QString(), Way::Select), QStringLiteral("* ** ** **false*"));
    // Stored without a hide attribute: no marker, Hide unticked, Select writes one.
    EXPECT_EQ(
        runAction<URLChooser>(QStringLiteral("a* *t* *l* *"), Way::Select), QStringLiteral("a* *t* *l* **false*"));

    EXPECT_EQ(runAction<SlideChooser>(QString(), Way::Select), QStringLiteral("* ** **false*"));
    // A stored label has no place in a slide value that Select writes: "deck* *3* *label* **true*"
    // comes back as "deck* *3* **true*".
    EXPECT_EQ(runAction<SlideChooser>(QStringLiteral("deck* *3* *label* **true*"), Way::Select),
        QStringLiteral("deck* *3* **true*"));
    EXPECT_EQ(
        runAction<SlideChooser>(QStringLiteral("deck* *3* **true*"), Way::Escape), QStringLiteral("deck* *3* **true*"));
    EXPECT_EQ(runAction<SlideChooser>(QStringLiteral("deck* *3* **true*"), Way::Delete), QString());
}

TEST(FacialExpressionChooser, CodesTypedOrPickedAndEveryWayOut)
{
    for (Way way : { Way::Select, Way::Cancel, Way::Escape }) {
        // Recorder and chooser are made anew for each way out, so no queued answer or edited field
        // carries over.
        RecordingPrompter prompter;
        FacialExpressionChooser chooser;
        // The codes are separated by single blanks, so two blanks in a row mark an empty place: AD
        // is the gaze, the brows are empty, CB is the lids and the nose is empty.
        const QString preset = QStringLiteral("AD  CB ");
        chooser.facialExpression = preset;
        const FacialExpressionValue::Codes codes = FacialExpressionValue::Read(preset);
        chooser.gaze->setText(codes.gaze);
        chooser.brows->setText(codes.brows);
        chooser.lids->setText(codes.lids);
        chooser.nose->setText(codes.nose);
        EXPECT_TRUE(runChooser<FacialExpressionChooser>(prompter, chooser, [way](FacialExpressionChooser &c) {
            EXPECT_EQ(c.BevelButton1->items(), FacialExpressionCodes::Gaze());
            EXPECT_EQ(c.BevelButton4->items(), FacialExpressionCodes::Nose());
            // HC has a blank before its tab: the two letters alone.
            c.BevelButton1->menu()->actions().at(4)->trigger();
            // The same nose code is picked twice, and the result holds a single WR, so repeated
            // picks do not pile up in the field.
            c.BevelButton4->menu()->actions().at(0)->trigger();
            c.BevelButton4->menu()->actions().at(0)->trigger();
            // Typed codes lose the blanks around them but keep their case, which gives rb in the
            // result.
            c.brows->setText(QStringLiteral(" rb "));
            leave(c, way, c.SelectFE, c.Cancel);
        }));
        // HC replaced AD, rb and WR filled the empty places, and the untouched CB stayed third.
        EXPECT_EQ(chooser.facialExpression, way == Way::Select ? QStringLiteral("HC rb CB WR") : preset);
    }
}

TEST(LimbsChooser, CodesTypedOrPickedAndEveryWayOut)
{
    for (Way way : { Way::Select, Way::Cancel, Way::Escape }) {
        RecordingPrompter prompter;
        LimbsChooser chooser;
        // The extra XX matters when cancelling, where the preset must return whole. The value
        // written by Select holds only the trunk, shoulders and head.
        const QString preset = QStringLiteral("RL UB NO XX");
        chooser.Limbs = preset;
        const LimbsValue::Codes codes = LimbsValue::Read(preset);
        chooser.trunk->setText(codes.body);
        chooser.shoulders->setText(codes.shoulders);
        chooser.head->setText(codes.head);
        EXPECT_TRUE(runChooser<LimbsChooser>(prompter, chooser, [way](LimbsChooser &c) {
            EXPECT_EQ(c.BevelButton3->items(), LimbsCodes::Head());
            c.BevelButton3->menu()->actions().at(11)->trigger(); // NU, written with tabs
            // Blanks inside a code go as well as those around it, so " r l " becomes rl.
            c.trunk->setText(QStringLiteral(" r l "));
            c.shoulders->clear();
            leave(c, way, c.SelectLimbs, c.Cancel);
        }));
        // The cleared shoulders leave their place empty between two blanks, hence "rl  NU" with a
        // double blank. That keeps NU in third place when the value is read again.
        EXPECT_EQ(chooser.Limbs, way == Way::Select ? QStringLiteral("rl  NU") : preset);
    }
}

TEST(HNSChooser, OkReturnsTheFieldAndCancelPutsThePresetBack)
{
    const QString preset = QStringLiteral("\uE000\uE00D\uE029");
    for (Way way : { Way::Select, Way::Cancel, Way::Escape }) {
        RecordingPrompter prompter;
        HNSChooser chooser;
        chooser.hamnosys->setText(preset);
        // HNS keeps the preset aside, because the field that the person edits is also the one the
        // opener reads afterwards.
        chooser.HNS = preset;
        QString shownBeforeHiding;
        EXPECT_TRUE(runChooser<HNSChooser>(prompter, chooser, [&](HNSChooser &c) {
            c.hamnosys->setText(QStringLiteral("\uE001"));
            // Records the field at the moment QDialog emits finished. A preset put back only later
            // would pass the first comparison below and fail the second.
            QObject::connect(&c, &QDialog::finished, &c, [&] { shownBeforeHiding = c.hamnosys->text(); });
            leave(c, way, c.SelectHNS, c.Cancel);
        }));
        const QString expected = way == Way::Select ? QStringLiteral("\uE001") : preset;
        EXPECT_EQ(chooser.hamnosys->text(), expected);
        EXPECT_EQ(shownBeforeHiding, expected);
    }
    // An emptied field is a valid answer on Select and must not be taken for a cancel that brings
    // the preset back.
    RecordingPrompter prompter;
    HNSChooser emptied;
    emptied.hamnosys->setText(preset);
    emptied.HNS = preset;
    runChooser<HNSChooser>(prompter, emptied, [](HNSChooser &c) {
        c.hamnosys->clear();
        click(c.SelectHNS);
    });
    EXPECT_EQ(emptied.hamnosys->text(), QString());
}
} // namespace
