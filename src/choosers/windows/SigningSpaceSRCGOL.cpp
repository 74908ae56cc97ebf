/*
 * Edits one source or goal code by clicks on a single picture. A release replaces the public
 * string straight away and asks for a repaint, which draws the dot at the new code. The opener
 * presets both the code and its old copy, then reads the code after the window hides.
 */
#include "choosers/windows/SigningSpaceSRCGOL.h"

#include "choosers/SrcGolCode.h"
#include "choosers/windows/PictureCanvas.h"
#include "platform/Prompter.h"
#include "windowkit/ProgramResources.h"

#include <QPushButton>

SigningSpaceSRCGOL::SigningSpaceSRCGOL()
    : ChooserDialog(QStringLiteral("Signing Space SRC/GOL"), QSize(387, 183), MinimiseBox | ZoomBox)
{
    space = new PictureCanvas(ProgramResources::SigningSpace(), this);
    space->setObjectName(QStringLiteral("space"));
    place(space, QRect(86, 14, 193, 107));
    // The handlers read the canvas's size when they run, so hit areas and dot use the same
    // dimensions.
    space->onPaint = [this](QPainter &g) { space_Paint(g); };
    space->onRelease = [this](QPoint at) { space_MouseUp(at.x(), at.y()); };

    SelectButton = addButton(QStringLiteral("SelectButton"), QStringLiteral("Select"), QRect(259, 133, 90, 20));
    SelectButton->setDefault(true);
    Cancel = addButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), QRect(139, 133, 95, 20));
    DelLOC = addButton(QStringLiteral("DelLOC"), QStringLiteral("Delete"), QRect(20, 133, 100, 20));
    onClicked(SelectButton, [this] { SelectButton_Action(); });
    onClicked(Cancel, [this] { Cancel_Action(); });
    onClicked(DelLOC, [this] { DelLOC_Action(); });
    setTabOrder(SelectButton, Cancel);
    setTabOrder(Cancel, DelLOC);
    fitTexts();
}

void SigningSpaceSRCGOL::space_MouseUp(int X, int Y)
{
    // Every release answers with a beep, whatever it hits.
    Prompter::instance().beep();
    // The new code depends on the point and the canvas size alone; the previous code is not passed
    // in.
    location = SrcGolCode::codeAt(QPoint(X, Y), space->size());
    space->update();
}

void SigningSpaceSRCGOL::space_Paint(QPainter &g)
{
    // An empty code shows, and is then selected, as "1".
    if (location.isEmpty())
        location = QLatin1String(SrcGolCode::DefaultCode);
    PictureCanvas::drawDot(g, SrcGolCode::dotCorner(location, space->size()));
}

void SigningSpaceSRCGOL::SelectButton_Action()
{
    // The code is already in place, from the preset, a click or the default set while painting.
    hideWindow();
}

void SigningSpaceSRCGOL::Cancel_Action()
{
    // Undoes clicks and also a default that painting put into an empty code.
    location = oldLocation;
    hideWindow();
}

void SigningSpaceSRCGOL::DelLOC_Action()
{
    // Leaves an empty code, which differs from Cancel, where the preset comes back.
    location.clear();
    hideWindow();
}
