/*
 * Lays out the slide action's dialog and turns its controls into an action string. ActionChooser
 * owns the shared handling; this class supplies the controls, the setter and the string.
 */
#include "choosers/windows/SlideChooser.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

SlideChooser::SlideChooser()
    : ActionChooser(QStringLiteral("Slide Chooser"), QSize(381, 183))
{
    addLabel(QStringLiteral("Address:"), QRect(15, 25, 60, 20));
    addLabel(QStringLiteral("Target:"), QRect(15, 55, 60, 20));
    // The same control is stored twice: under the public name and in the base's pointer, so both
    // must be set together.
    address = m_address = addField(QStringLiteral("address"), QRect(90, 20, 257, 22));
    target = m_target = addField(QStringLiteral("target"), QRect(90, 50, 257, 22));
    Hide = m_hide = addHide(QRect(25, 118, 80, 20));
    DelSlide = addButton(QStringLiteral("DelSlide"), QStringLiteral("Delete Slide"), QRect(25, 150, 100, 20),
        Anchoring::LockLeft | Anchoring::LockBottom);
    Cancel = addButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), QRect(145, 150, 94, 20));
    SelectSlide = addButton(QStringLiteral("SelectSlide"), QStringLiteral("Select"), QRect(265, 150, 88, 20));
    connectButtons(SelectSlide, Cancel, DelSlide);
}

QString SlideChooser::valueFromControls() const
{
    // The third part is the label, which a slide lacks, so it stays empty.
    return ActionString::WriteSlide({ address->text(), target->text(), QString(), Hide->isChecked() });
}
