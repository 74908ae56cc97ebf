#include "ChooserTestSupport.h"
#include "StandInChooser.h"

#include "choosers/windows/ChooserAdapter.h"
#include "choosers/windows/Editors.h"
#include "platform/RuntimeException.h"
#include "platform/windows/RecordingPrompter.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {
using Entry = QString (*)(const QString &);

// One run of an entry point: the value that goes in, the traffic expected with the chooser, and
// the text that comes out. The char texts are converted from UTF-8 in the test.
struct Case
{
    const char *className;
    Entry entry;
    const char *value;
    // Entries read name=value, "run FillList", or "Hide checked" and "Hide cleared". For "RL  NO"
    // the two blanks enclose an empty middle part, so after Limbs has taken the whole value the
    // parts are trunk=RL, shoulders= and head=NO.
    QStringList presets; // in order
    QHash<QString, QString> answers;
    QStringList reads;
    // Built from the answers, not from the value: with ProdName "car" and Description "moves",
    // DescribeSign returns "car;moves".
    const char *result;
};
} // namespace

// Each entry point presets its chooser from the value alone, in the order of
// the protocol, shows it modally once, reads it back and closes it.
TEST(Editors, PresetAndReadBackThroughTheModalSeam)
{
    // Some values show where the splitting stops. "$PROD:car;moves fast; honks" is cut at the
    // first semicolon only, so the description keeps the second one, and "$prod:" counts as the
    // prefix too. "23:hamchest:x" gives location 23 and height hamchest, and the third part is
    // dropped. An empty value still presets its parts, with empty text, so a field is not left as
    // it was. "*TRUE*" at the end checks Hide in any letter case, and "*false*" clears it.
    const QList<Case> cases = {
        { "MouthChooser", Editors::ChooseMouth, " [J01] ", { "mouth= [J01] " }, { { "mouthing", "hal@U" } },
            { "read mouthing" }, "hal@U" },
        { "SigningSpaceSRCGOL", Editors::ChooseLocation, "3c", { "oldLocation=3c", "location=3c" },
            { { "location", "2" } }, { "read location" }, "2" },
        { "LimbsChooser", Editors::ChooseLimbs, "RL UB NO", { "Limbs=RL UB NO", "trunk=RL", "shoulders=UB", "head=NO" },
            { { "Limbs", "RL UB NO" } }, { "read Limbs" }, "RL UB NO" },
        { "LimbsChooser", Editors::ChooseLimbs, "RL  NO", { "Limbs=RL  NO", "trunk=RL", "shoulders=", "head=NO" }, {},
            { "read Limbs" }, "" },
        { "LimbsChooser", Editors::ChooseLimbs, "", { "Limbs=", "trunk=", "shoulders=", "head=" }, {}, { "read Limbs" },
            "" },
        { "ClassifierChooser", Editors::ChooseClassifier, "\uE001\uE00C", { "classifier=\uE001\uE00C", "run FillList" },
            { { "classifier", "" } }, { "read classifier" }, "" },
        { "InputDescription", Editors::DescribeSign, "$PROD:car;moves fast; honks",
            { "Description=moves fast; honks", "name=car", "ProdName=car", "textDescription=moves fast; honks" },
            { { "ProdName", "car" }, { "Description", "moves" } }, { "read ProdName", "read Description" },
            "car;moves" },
        { "InputDescription", Editors::DescribeSign, "$prod:Bus;",
            { "Description=", "name=Bus", "ProdName=Bus", "textDescription=" }, { { "ProdName", "Bus" } },
            { "read ProdName", "read Description" }, "Bus;" },
        // Only a gloss that begins "$PROD:" presets the name.
        { "InputDescription", Editors::DescribeSign, "HOUSE;a red one",
            { "Description=a red one", "textDescription=a red one" }, { { "Description", "a red one" } },
            { "read ProdName", "read Description" }, ";a red one" },
        { "InputDescription", Editors::DescribeSign, "$PROD", { "Description=", "textDescription=" }, {},
            { "read ProdName", "read Description" }, ";" },
        { "HNSChooser", Editors::ChooseHNS, "\uE000", { "hamnosys=\uE000", "HNS=\uE000" }, { { "hamnosys", "\uE001" } },
            { "read hamnosys" }, "\uE001" },
        { "SigningSpaceLOC", Editors::ChooseLOC, "23:hamchest:x",
            { "location=23", "oldLocation=23", "signHeight=hamchest", "oldHeight=hamchest" },
            { { "location", "13" }, { "signHeight", "hamhead" } }, { "read location", "read signHeight" },
            "13:hamhead" },
        { "SigningSpaceLOC", Editors::ChooseLOC, "", { "location=", "oldLocation=", "signHeight=", "oldHeight=" }, {},
            { "read location", "read signHeight" }, ":" },
        { "FacialExpressionChooser", Editors::ChooseFacialExpression, "AD RB",
            { "facialExpression=AD RB", "gaze=AD", "brows=RB", "lids=", "nose=" }, { { "facialExpression", "AD RB" } },
            { "read facialExpression" }, "AD RB" },
        { "GlossChooser", Editors::ChooseGloss, "HOUSE", { "gloss=HOUSE", "GlossField=HOUSE" }, { { "gloss", "HOME" } },
            { "read gloss" }, "HOME" },
        { "POSChooser", Editors::ChoosePOS, "noun", { "pos=noun", "POSField=noun" }, { { "pos", "noun" } },
            { "read pos" }, "noun" },
        { "URLChooser", Editors::ChooseURL, "http://a.org* *_blank* *Home* **TRUE*",
            { "URL=http://a.org* *_blank* *Home* **TRUE*", "address=http://a.org", "target=_blank", "label=Home",
                "Hide checked" },
            { { "URL", "" } }, { "read URL" }, "" },
        { "URLChooser", Editors::ChooseURL, "a* *t* *l* **false*",
            { "URL=a* *t* *l* **false*", "address=a", "target=t", "label=l", "Hide cleared" }, { { "URL", "x" } },
            { "read URL" }, "x" },
        // A third piece is not preset by the slide chooser.
        { "SlideChooser", Editors::ChooseSlide, "s.html* *main* *extra* **true*",
            { "slide=s.html* *main* *extra* **true*", "address=s.html", "target=main", "Hide checked" },
            { { "slide", "s.html* *main* **true*" } }, { "read slide" }, "s.html* *main* **true*" },
    };

    for (const Case &c : cases) {
        const QString className = QString::fromUtf8(c.className);
        RecordingPrompter prompter;
        StandInScope standIn(className);
        standIn.log().answers = c.answers;
        // Runs in place of the dialog's modal loop. The 0 it returns equals QDialog::Rejected and
        // the reads are still expected: the result depends on what the chooser holds, not on the
        // modal code.
        prompter.queueModal([&](QDialog *dialog) {
            EXPECT_EQ(dialog, standIn.log().dialog.data()) << c.className;
            standIn.log().calls.append(QStringLiteral("shown"));
            return 0;
        });

        const QString result = c.entry(QString::fromUtf8(c.value));

        EXPECT_EQ(result, QString::fromUtf8(c.result)) << c.className << " " << c.value;
        // Order matters across the whole list: a preset made after "shown" or a read made before
        // it fails here.
        EXPECT_EQ(standIn.log().calls, c.presets + QStringList { QStringLiteral("shown") } + c.reads)
            << c.className << " " << c.value;
        EXPECT_EQ(standIn.log().made, 1);
        // The window has to be deleted by the time the entry point returns, not merely hidden.
        EXPECT_TRUE(standIn.log().dialog.isNull()) << "window left after " << c.className;
        EXPECT_EQ(prompter.events().size(), 1);
    }
}

// A chooser that cannot be made leaves the value as Cancel would.
TEST(Editors, WithoutAChooserTheValueComesBackUnchanged)
{
    // Values that travel whole come back as they were. Values put together from parts are still
    // taken apart and joined again: "$PROD:car;fast" loses its prefix, "GO;x" loses the gloss
    // because it gives no name, and "23" gains a colon before its empty height.
    const struct
    {
        const char *className;
        Entry entry;
        const char *value;
        const char *result;
    } cases[] = {
        { "ClassifierChooser", Editors::ChooseClassifier, "\uE001", "\uE001" },
        { "URLChooser", Editors::ChooseURL, "a* *t* *l* **true*", "a* *t* *l* **true*" },
        { "InputDescription", Editors::DescribeSign, "$PROD:car;fast", "car;fast" },
        { "InputDescription", Editors::DescribeSign, "GO;x", ";x" },
        { "SigningSpaceLOC", Editors::ChooseLOC, "23", "23:" },
        { "MouthChooser", Editors::ChooseMouth, " hal@U", " hal@U" },
    };
    for (const auto &c : cases) {
        RecordingPrompter prompter;
        // With false, no chooser can be made for this class name.
        StandInScope missing(QString::fromUtf8(c.className), false);
        EXPECT_EQ(c.entry(QString::fromUtf8(c.value)), QString::fromUtf8(c.result)) << c.className;
        // Neither a modal run nor a message: the missing chooser is passed over in silence.
        EXPECT_TRUE(prompter.events().isEmpty());
    }
}

// A name can mean a child widget by its object name, a Qt property of the dialog, or a handler
// registered on the adapter. The same preset and read calls serve all three.
TEST(ChooserAdapter, ReachesFieldsPropertiesAndHandlersByName)
{
    auto *dialog = new QDialog;
    dialog->setObjectName(QStringLiteral("Chooser"));
    auto *line = new QLineEdit(dialog);
    line->setObjectName(QStringLiteral("address"));
    auto *text = new QPlainTextEdit(dialog);
    text->setObjectName(QStringLiteral("textDescription"));
    auto *box = new QCheckBox(dialog);
    box->setObjectName(QStringLiteral("Hide"));
    // Turns null when the dialog is deleted, which the last line uses to see that the adapter
    // owned it.
    QPointer<QDialog> watch(dialog);
    // Declared outside the block because the handlers capture it by reference, so it must outlive
    // the adapter. The same holds for ran.
    QString stored;
    bool ran = false;
    {
        ChooserAdapter adapter(dialog);
        // The read handler adds "!", so "u!" below proves that the read went through it and did
        // not just echo the preset. The calls can be chained because each returns the adapter.
        adapter.onPreset(QStringLiteral("URL"), [&](const QString &v) { stored = v; })
            .onRead(QStringLiteral("URL"), [&] { return stored + QStringLiteral("!"); })
            .onRun(QStringLiteral("FillList"), [&] { ran = true; });

        adapter.preset(QStringLiteral("address"), QStringLiteral("http://a.org"));
        adapter.preset(QStringLiteral("textDescription"), QStringLiteral("two\nlines"));
        // No child has this name, so the adapter falls through to the dialog's own objectName
        // property.
        adapter.preset(QStringLiteral("objectName"), QStringLiteral("Renamed"));
        adapter.preset(QStringLiteral("URL"), QStringLiteral("u"));
        adapter.presetChecked(QStringLiteral("Hide"), true);
        adapter.run(QStringLiteral("FillList"));

        EXPECT_EQ(line->text(), QStringLiteral("http://a.org"));
        // The line break survives, so a multi-line field is read back with its lines intact.
        EXPECT_EQ(adapter.read(QStringLiteral("textDescription")), QStringLiteral("two\nlines"));
        EXPECT_EQ(adapter.read(QStringLiteral("objectName")), QStringLiteral("Renamed"));
        EXPECT_EQ(adapter.read(QStringLiteral("URL")), QStringLiteral("u!"));
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(ran);

        // Names the chooser does not know are wiring faults.
        EXPECT_THROW(adapter.preset(QStringLiteral("nothing"), QString()), RuntimeException);
        EXPECT_THROW(adapter.read(QStringLiteral("nothing")), RuntimeException);
        // The name exists, but it belongs to a line edit: presetChecked needs a widget that can be
        // checked.
        EXPECT_THROW(adapter.presetChecked(QStringLiteral("address"), true), RuntimeException);
        EXPECT_THROW(adapter.run(QStringLiteral("Nothing")), RuntimeException);
    }
    // The end of the block destroyed the adapter and the dialog with it. The three fields are the
    // dialog's children and are gone too, so they may not be used from here on.
    EXPECT_TRUE(watch.isNull());
}
