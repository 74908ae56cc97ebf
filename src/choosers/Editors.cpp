/*
 * Opens one modal chooser per kind of value and returns the edited value as a string. The entry
 * points differ only in the class name, the properties they preset and the ones they read;
 * runChooser carries out the common sequence. They address the chooser's properties by name, so a
 * renamed property must be changed here as well. Compound values are cut into pieces for the
 * separate fields, while the result is read from one property or, for descriptions and LOC codes,
 * joined from two.
 */
#include "choosers/Editors.h"

#include "choosers/ChooserFactory.h"
#include "choosers/DescriptionPair.h"
#include "choosers/InputDescription.h"
#include "choosers/LocationCode.h"
#include "choosers/MouthChooser.h"
#include "choosers/SigningSpaceLOC.h"
#include "choosers/SigningSpaceSRCGOL.h"
#include "platform/Prompter.h"

#include <QHash>

#include <functional>

namespace {
// The choosers of this folder, used unless a creator is registered for the
// class (tests register stand-ins that way).
std::unique_ptr<ChooserWindow> builtIn(const QString &className)
{
    using Create = std::unique_ptr<ChooserWindow> (*)();
    static const QHash<QString, Create> choosers = {
        { QStringLiteral("MouthChooser"), &MouthChooser::create },
        { QStringLiteral("SigningSpaceSRCGOL"), &SigningSpaceSRCGOL::create },
        { QStringLiteral("SigningSpaceLOC"), &SigningSpaceLOC::create },
        { QStringLiteral("InputDescription"), &InputDescription::create },
    };
    // A name missing from the table gives a null function pointer, and the null chooser that
    // follows makes runChooser return its fallback.
    const Create create = choosers.value(className);
    return create ? create() : nullptr;
}

// The protocol every entry point runs: create, preset, show modally, read
// back, close. Without a chooser the value the chooser's Cancel would leave
// comes back.
QString runChooser(const QString &className, const QString &unchanged,
    const std::function<void(ChooserWindow &)> &preset, const std::function<QString(const ChooserWindow &)> &read)
{
    // A registered creator wins over the built-in table. Names that the table lacks, such as
    // LimbsChooser or HNSChooser, open only when a creator is registered for them.
    std::unique_ptr<ChooserWindow> chooser
        = ChooserFactory::isRegistered(className) ? ChooserFactory::create(className) : builtIn(className);
    if (!chooser || !chooser->window())
        return unchanged;
    // The presets have to be in place before the window is shown, since the modal run returns only
    // when the user is done with it.
    preset(*chooser);
    Prompter::instance().runModal(chooser->window());
    // The chooser closes and deletes its window when it goes, after the read.
    return read(*chooser);
}

bool endsHidden(const QString &s)
{
    // The marker counts only at the very end: "*TRUE*" matches, but a blank after it does not.
    return s.endsWith(QLatin1String("*true*"), Qt::CaseInsensitive);
}

const QString blank = QStringLiteral(" ");
const QString actionSeparator = QStringLiteral("* *");
} // namespace

QString Editors::piece(const QString &s, int n, const QString &separator)
{
    // Without this check n = 0 would reach section as -1, which counts from the right and would
    // return the last piece.
    if (n < 1)
        return QString();
    // section counts from 0, so n = 2 asks for field 1: "a b c" cut at blanks gives "b". A field
    // past the end is empty.
    return s.section(separator, n - 1, n - 1);
}

QString Editors::ChooseMouth(const QString &s)
{
    // The value goes in under one name, mouth, and comes back under another, mouthing, so the
    // chooser has to carry it across even when nothing is changed.
    return runChooser(
        QStringLiteral("MouthChooser"), s, [&](ChooserWindow &c) { c.preset(QStringLiteral("mouth"), s); },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("mouthing")); });
}

QString Editors::ChooseLocation(const QString &s)
{
    return runChooser(
        QStringLiteral("SigningSpaceSRCGOL"), s,
        [&](ChooserWindow &c) {
            // Both properties start with the same value, but only location is read back.
            c.preset(QStringLiteral("oldLocation"), s);
            c.preset(QStringLiteral("location"), s);
        },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("location")); });
}

QString Editors::ChooseLimbs(const QString &s)
{
    return runChooser(
        QStringLiteral("LimbsChooser"), s,
        [&](ChooserWindow &c) {
            // Limbs takes the whole value because it is the property read back; the parts only
            // fill the fields. "A B C" presets trunk A, shoulders B and head C.
            c.preset(QStringLiteral("Limbs"), s);
            c.preset(QStringLiteral("trunk"), piece(s, 1, blank));
            c.preset(QStringLiteral("shoulders"), piece(s, 2, blank));
            c.preset(QStringLiteral("head"), piece(s, 3, blank));
        },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("Limbs")); });
}

QString Editors::ChooseClassifier(const QString &s)
{
    return runChooser(
        QStringLiteral("ClassifierChooser"), s,
        [&](ChooserWindow &c) {
            c.preset(QStringLiteral("classifier"), s);
            // FillList runs after the preset, so the classifier is already set when the list is
            // filled, and before the window is shown.
            c.run(QStringLiteral("FillList"));
        },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("classifier")); });
}

QString Editors::DescribeSign(const QString &s)
{
    // Only the first ";" divides: the whole rest is the description.
    const QString gloss = DescriptionPair::part1(s);
    const QString description = DescriptionPair::part2(s);
    // Kept apart from the name because productiveName also gives the empty text for a bare
    // "$PROD:", which is still a named sign.
    const bool named = gloss.startsWith(QLatin1String("$PROD:"), Qt::CaseInsensitive);
    const QString name = DescriptionPair::productiveName(gloss);
    // An ordinary gloss does not come back, even without a chooser: "TREE;tall" falls back to
    // ";tall", while "$PROD:car;red" falls back to "car;red". The caller has to keep the gloss
    // itself.
    return runChooser(
        QStringLiteral("InputDescription"), DescriptionPair::join(name, description),
        [&](ChooserWindow &c) {
            c.preset(QStringLiteral("Description"), description);
            if (named) {
                c.preset(QStringLiteral("name"), name);
                c.preset(QStringLiteral("ProdName"), name);
            }
            c.preset(QStringLiteral("textDescription"), description);
        },
        [](const ChooserWindow &c) {
            // Reading the name in its own statement fixes the order of the two reads, which
            // function arguments would leave open.
            const QString name = c.read(QStringLiteral("ProdName"));
            return DescriptionPair::join(name, c.read(QStringLiteral("Description")));
        });
}

QString Editors::ChooseHNS(const QString &s)
{
    return runChooser(
        QStringLiteral("HNSChooser"), s,
        [&](ChooserWindow &c) {
            // The field hamnosys is edited directly and is also what is read back, so HNS takes a
            // second copy from which Cancel can restore it.
            c.preset(QStringLiteral("hamnosys"), s);
            c.preset(QStringLiteral("HNS"), s);
        },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("hamnosys")); });
}

QString Editors::ChooseLOC(const QString &s)
{
    const LocationCode::Parts parts = LocationCode::split(s);
    // The fallback is the value split and joined again rather than s, so it has the same form as a
    // value read from the chooser.
    return runChooser(
        QStringLiteral("SigningSpaceLOC"), LocationCode::join(parts.location, parts.height),
        [&](ChooserWindow &c) {
            c.preset(QStringLiteral("location"), parts.location);
            c.preset(QStringLiteral("oldLocation"), parts.location);
            c.preset(QStringLiteral("signHeight"), parts.height);
            c.preset(QStringLiteral("oldHeight"), parts.height);
        },
        [](const ChooserWindow &c) {
            const QString location = c.read(QStringLiteral("location"));
            return LocationCode::join(location, c.read(QStringLiteral("signHeight")));
        });
}

QString Editors::ChooseFacialExpression(const QString &s)
{
    return runChooser(
        QStringLiteral("FacialExpressionChooser"), s,
        [&](ChooserWindow &c) {
            c.preset(QStringLiteral("facialExpression"), s);
            // The pieces go by place, so an empty code still needs its blank: "AD", two blanks and
            // "WB" give gaze AD, no brows, lids WB and no nose.
            c.preset(QStringLiteral("gaze"), piece(s, 1, blank));
            c.preset(QStringLiteral("brows"), piece(s, 2, blank));
            c.preset(QStringLiteral("lids"), piece(s, 3, blank));
            c.preset(QStringLiteral("nose"), piece(s, 4, blank));
        },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("facialExpression")); });
}

QString Editors::ChooseGloss(const QString &s)
{
    return runChooser(
        QStringLiteral("GlossChooser"), s,
        [&](ChooserWindow &c) {
            // gloss is set as well as GlossField because gloss is what is read back; left
            // untouched by the chooser, it returns s as it came.
            c.preset(QStringLiteral("gloss"), s);
            c.preset(QStringLiteral("GlossField"), s);
        },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("gloss")); });
}

QString Editors::ChoosePOS(const QString &s)
{
    return runChooser(
        QStringLiteral("POSChooser"), s,
        [&](ChooserWindow &c) {
            c.preset(QStringLiteral("pos"), s);
            c.preset(QStringLiteral("POSField"), s);
        },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("pos")); });
}

QString Editors::ChooseURL(const QString &s)
{
    return runChooser(
        QStringLiteral("URLChooser"), s,
        [&](ChooserWindow &c) {
            c.preset(QStringLiteral("URL"), s);
            // "A* *B* *C* *true*" presets address A, target B and label C and checks Hide. The
            // fourth piece, "true*", is not preset anywhere; endsHidden looks at the whole value
            // instead.
            c.preset(QStringLiteral("address"), piece(s, 1, actionSeparator));
            c.preset(QStringLiteral("target"), piece(s, 2, actionSeparator));
            c.preset(QStringLiteral("label"), piece(s, 3, actionSeparator));
            c.presetChecked(QStringLiteral("Hide"), endsHidden(s));
        },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("URL")); });
}

QString Editors::ChooseSlide(const QString &s)
{
    return runChooser(
        QStringLiteral("SlideChooser"), s,
        [&](ChooserWindow &c) {
            c.preset(QStringLiteral("slide"), s);
            // A slide value has no label, so the hide marker follows the target: "A* *B* *true*"
            // gives address A, target B and a checked Hide.
            c.preset(QStringLiteral("address"), piece(s, 1, actionSeparator));
            c.preset(QStringLiteral("target"), piece(s, 2, actionSeparator));
            c.presetChecked(QStringLiteral("Hide"), endsHidden(s));
        },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("slide")); });
}
