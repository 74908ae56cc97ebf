/*
 * Opens a chooser window on a value string and gives back the string the chooser ends up with.
 * Each entry point hands runChooser a class name, the value to return when no chooser can be made,
 * a function that presets the window and one that reads the result. Properties and fields are
 * addressed by text names, so a name used here has to match the one in the chooser class. Values
 * are cut into parts by the helper for their format, and the parts go to separate fields beside or
 * instead of the whole string.
 */
#include "choosers/windows/Editors.h"

#include "choosers/ActionString.h"
#include "choosers/DescriptionPair.h"
#include "choosers/FacialExpressionValue.h"
#include "choosers/LimbsValue.h"
#include "choosers/LocationCode.h"
#include "choosers/windows/ChooserAdapter.h"
#include "choosers/windows/ChooserFactory.h"
#include "choosers/windows/ClassifierChooser.h"
#include "choosers/windows/FacialExpressionChooser.h"
#include "choosers/windows/GlossChooser.h"
#include "choosers/windows/HNSChooser.h"
#include "choosers/windows/InputDescription.h"
#include "choosers/windows/LimbsChooser.h"
#include "choosers/windows/MouthChooser.h"
#include "choosers/windows/POSChooser.h"
#include "choosers/windows/SigningSpaceLOC.h"
#include "choosers/windows/SigningSpaceSRCGOL.h"
#include "choosers/windows/SlideChooser.h"
#include "choosers/windows/URLChooser.h"
#include "platform/Prompter.h"

#include <QHash>

#include <functional>

namespace {
using Create = std::unique_ptr<ChooserWindow> (*)();

// A chooser reached by the names of its String properties, edit fields and
// check boxes.
template<typename Chooser>
std::unique_ptr<ChooserWindow> adapted()
{
    // Every instantiation has the same signature, so its address fits the Create pointer whatever
    // the chooser's type.
    return std::make_unique<ChooserAdapter>(new Chooser);
}

// The chooser windows, used unless a creator is registered for the class
// (tests register stand-ins that way).
std::unique_ptr<ChooserWindow> builtIn(const QString &className)
{
    // Built once, on the first call, and holds only function pointers: no window exists until the
    // looked-up creator runs.
    static const QHash<QString, Create> choosers = {
        { QStringLiteral("MouthChooser"), &adapted<MouthChooser> },
        { QStringLiteral("SigningSpaceSRCGOL"), &adapted<SigningSpaceSRCGOL> },
        { QStringLiteral("LimbsChooser"), &adapted<LimbsChooser> },
        { QStringLiteral("ClassifierChooser"), &adapted<ClassifierChooser> },
        { QStringLiteral("InputDescription"), &adapted<InputDescription> },
        { QStringLiteral("HNSChooser"), &adapted<HNSChooser> },
        { QStringLiteral("SigningSpaceLOC"), &adapted<SigningSpaceLOC> },
        { QStringLiteral("FacialExpressionChooser"), &adapted<FacialExpressionChooser> },
        { QStringLiteral("GlossChooser"), &adapted<GlossChooser> },
        { QStringLiteral("POSChooser"), &adapted<POSChooser> },
        { QStringLiteral("URLChooser"), &adapted<URLChooser> },
        { QStringLiteral("SlideChooser"), &adapted<SlideChooser> },
    };
    const Create create = choosers.value(className);
    // An unknown class name yields a null pointer from value(), hence an empty result, which
    // runChooser answers with the unchanged value.
    return create ? create() : nullptr;
}

// The protocol every entry point runs: create, preset, show modally, read
// back, close. Without a chooser the value the chooser's Cancel would leave
// comes back.
QString runChooser(const QString &className, const QString &unchanged,
    const std::function<void(ChooserWindow &)> &preset, const std::function<QString(const ChooserWindow &)> &read)
{
    // Registration alone decides: if a registered creator returns null, the built-in chooser is
    // not tried as a second choice.
    std::unique_ptr<ChooserWindow> chooser
        = ChooserFactory::isRegistered(className) ? ChooserFactory::create(className) : builtIn(className);
    if (!chooser || !chooser->window())
        return unchanged;
    // The callbacks capture the caller's locals by reference. That holds because both run before
    // runChooser returns; storing them for later would leave dangling references.
    preset(*chooser);
    // How the window was closed is not asked. The read happens after Select and Cancel alike, so a
    // chooser keeps the old value on Cancel simply by leaving its property as preset.
    Prompter::instance().runModal(chooser->window());
    // The chooser closes and deletes its window when it goes, after the read.
    return read(*chooser);
}

// The fields of an action chooser, from the action's value.
void presetAction(ChooserWindow &c, const ActionString::Action &action, bool withLabel)
{
    c.preset(QStringLiteral("address"), action.address);
    c.preset(QStringLiteral("target"), action.target);
    // Slides pass false here, so their chooser is not asked for a "label" it may lack; URLs pass
    // true.
    if (withLabel)
        c.preset(QStringLiteral("label"), action.label);
    c.presetChecked(QStringLiteral("Hide"), action.hide);
}
} // namespace

QString Editors::ChooseMouth(const QString &s)
{
    // The value goes in as "mouth" but the result is taken from "mouthing", so a change to one
    // name does not carry over to the other.
    return runChooser(
        QStringLiteral("MouthChooser"), s, [&](ChooserWindow &c) { c.preset(QStringLiteral("mouth"), s); },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("mouthing")); });
}

QString Editors::ChooseLocation(const QString &s)
{
    return runChooser(
        QStringLiteral("SigningSpaceSRCGOL"), s,
        [&](ChooserWindow &c) {
            // Both names start with the same value, but just "location" is read back;
            // "oldLocation" has no part in the result.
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
            // The codes fill the single fields, while the whole value goes to "Limbs", the one
            // name read back. Note that the body code belongs to the field called "trunk".
            const LimbsValue::Codes codes = LimbsValue::Read(s);
            c.preset(QStringLiteral("Limbs"), s);
            c.preset(QStringLiteral("trunk"), codes.body);
            c.preset(QStringLiteral("shoulders"), codes.shoulders);
            c.preset(QStringLiteral("head"), codes.head);
        },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("Limbs")); });
}

QString Editors::ChooseClassifier(const QString &s)
{
    return runChooser(
        QStringLiteral("ClassifierChooser"), s,
        [&](ChooserWindow &c) {
            c.preset(QStringLiteral("classifier"), s);
            // FillList is called by name through the adapter and runs after the preset, so the
            // classifier is already set when the handshape list is filled.
            c.run(QStringLiteral("FillList"));
        },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("classifier")); });
}

QString Editors::DescribeSign(const QString &s)
{
    // Only the first ";" divides: the whole rest is the description.
    const QString gloss = DescriptionPair::part1(s);
    const QString description = DescriptionPair::part2(s);
    // Letter case is ignored: a gloss "$prod:TREE" counts as named, a plain "TREE" does not.
    const bool named = gloss.startsWith(QLatin1String("$PROD:"), Qt::CaseInsensitive);
    const QString name = DescriptionPair::productiveName(gloss);
    // The fallback is put together from the parts instead of returning s, so it has the same form
    // as a result read from the window.
    return runChooser(
        QStringLiteral("InputDescription"), DescriptionPair::join(name, description),
        [&](ChooserWindow &c) {
            c.preset(QStringLiteral("Description"), description);
            // For a gloss without the prefix both name fields stay as the chooser created them;
            // the description is preset either way.
            if (named) {
                c.preset(QStringLiteral("name"), name);
                c.preset(QStringLiteral("ProdName"), name);
            }
            c.preset(QStringLiteral("textDescription"), description);
        },
        [](const ChooserWindow &c) {
            // The name comes from "ProdName", not from the "name" preset beside it, and is joined
            // with "Description" again to form the value.
            const QString name = c.read(QStringLiteral("ProdName"));
            return DescriptionPair::join(name, c.read(QStringLiteral("Description")));
        });
}

QString Editors::ChooseHNS(const QString &s)
{
    return runChooser(
        QStringLiteral("HNSChooser"), s,
        [&](ChooserWindow &c) {
            // The same string goes to two names; "hamnosys" is the one that carries the result
            // back.
            c.preset(QStringLiteral("hamnosys"), s);
            c.preset(QStringLiteral("HNS"), s);
        },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("hamnosys")); });
}

QString Editors::ChooseLOC(const QString &s)
{
    // Split before runChooser, not inside the preset, because the fallback needs the parts too.
    // Fallback and result both pass through join, so location and height left alone give the same
    // string with or without a window.
    const LocationCode::Parts parts = LocationCode::split(s);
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
            // Cut up inside the preset, so nothing is parsed when there is no chooser. The chooser
            // does not derive its fields from facialExpression, which is why the four codes must
            // be set here one by one.
            const FacialExpressionValue::Codes codes = FacialExpressionValue::Read(s);
            c.preset(QStringLiteral("facialExpression"), s);
            c.preset(QStringLiteral("gaze"), codes.gaze);
            c.preset(QStringLiteral("brows"), codes.brows);
            c.preset(QStringLiteral("lids"), codes.lids);
            c.preset(QStringLiteral("nose"), codes.nose);
        },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("facialExpression")); });
}

QString Editors::ChooseGloss(const QString &s)
{
    return runChooser(
        QStringLiteral("GlossChooser"), s,
        [&](ChooserWindow &c) {
            // "gloss" carries the result, so it needs the old value too: with "GlossField" alone
            // preset, a Cancel would not bring s back.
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
            // As with the gloss, the result name and the field are preset separately.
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
            // The parts of the action go to their own fields, including the label; the result is
            // still the one string in "URL".
            presetAction(c, ActionString::ReadURL(s), true);
        },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("URL")); });
}

QString Editors::ChooseSlide(const QString &s)
{
    return runChooser(
        QStringLiteral("SlideChooser"), s,
        [&](ChooserWindow &c) {
            c.preset(QStringLiteral("slide"), s);
            // ReadSlide fills the same Action type as ReadURL, but its label is left out here.
            presetAction(c, ActionString::ReadSlide(s), false);
        },
        [](const ChooserWindow &c) { return c.read(QStringLiteral("slide")); });
}
