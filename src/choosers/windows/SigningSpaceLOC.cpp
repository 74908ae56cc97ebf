/*
 * Edits a location code and a height token by clicks on two pictures. Each click changes the
 * public strings at once and the repaint moves the red dot, so the strings are always the working
 * state and there is no separate commit. The opener sets both the current values and their old
 * copies before showing the window, because Cancel restores from those copies.
 */
#include "choosers/windows/SigningSpaceLOC.h"

#include "choosers/LocationCode.h"
#include "choosers/windows/PictureCanvas.h"
#include "platform/Prompter.h"
#include "windowkit/ProgramResources.h"

#include <QPushButton>

SigningSpaceLOC::SigningSpaceLOC()
    : ChooserDialog(QStringLiteral("Signing Space LOC"), QSize(470, 217), MinimiseBox)
{
    Cancel = addButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), QRect(186, 183, 89, 20));
    SelectLOC = addButton(QStringLiteral("SelectLOC"), QStringLiteral("Select"), QRect(333, 183, 90, 20));
    SelectLOC->setDefault(true);

    spaceLOC = new PictureCanvas(ProgramResources::SigningSpaceLB(), this);
    spaceLOC->setObjectName(QStringLiteral("spaceLOC"));
    place(spaceLOC, QRect(42, 14, 193, 107));
    spaceLOC->onPaint = [this](QPainter &g) { spaceLOC_Paint(g); };
    spaceLOC->onRelease = [this](QPoint at) { spaceLOC_MouseUp(at.x(), at.y()); };

    heightLOC = new PictureCanvas(ProgramResources::height12(), this);
    heightLOC->setObjectName(QStringLiteral("heightLOC"));
    place(heightLOC, QRect(271, 14, 152, 157));
    heightLOC->onPaint = [this](QPainter &g) { heightLOC_Paint(g); };
    heightLOC->onRelease = [this](QPoint at) { heightLOC_MouseUp(at.x(), at.y()); };

    DelLOC = addButton(QStringLiteral("DelLOC"), QStringLiteral("Delete LOC"), QRect(32, 183, 100, 20));

    onClicked(Cancel, [this] { Cancel_Action(); });
    onClicked(SelectLOC, [this] { SelectLOC_Action(); });
    onClicked(DelLOC, [this] { DelLOC_Action(); });
    setTabOrder(Cancel, SelectLOC);
    setTabOrder(SelectLOC, DelLOC);
    fitTexts();
}

void SigningSpaceLOC::Cancel_Action()
{
    // The old copies are never filled here; if the opener leaves them empty, Cancel empties both
    // values.
    location = oldLocation;
    signHeight = oldHeight;
    hideWindow();
}

void SigningSpaceLOC::SelectLOC_Action()
{
    // Nothing to store: the mouse handlers and the paint steps have already written both strings.
    hideWindow();
}

void SigningSpaceLOC::spaceLOC_MouseUp(int X, int Y)
{
    // Every release on the space beeps, hit or miss; a miss keeps the digits.
    Prompter::instance().beep();
    // The present code goes in as the fallback that a miss returns.
    location = LocationCode::locationAt(QPoint(X, Y), spaceLOC->size(), location);
    spaceLOC->update();
}

void SigningSpaceLOC::spaceLOC_Paint(QPainter &g)
{
    // Painting writes the default into the member, so an empty preset that has been shown is
    // selected as the default.
    if (location.isEmpty())
        location = QLatin1String(LocationCode::DefaultLocation);
    PictureCanvas::drawDot(g, LocationCode::locationDotCorner(location, spaceLOC->size()));
}

void SigningSpaceLOC::heightLOC_MouseUp(int, int Y)
{
    // Only the vertical position counts, and this picture gives no beep.
    signHeight = LocationCode::heightAt(Y, heightLOC->height(), signHeight);
    heightLOC->update();
}

void SigningSpaceLOC::heightLOC_Paint(QPainter &g)
{
    if (signHeight.isEmpty())
        signHeight = QLatin1String(LocationCode::DefaultHeight);
    PictureCanvas::drawDot(g, LocationCode::heightDotCorner(signHeight, heightLOC->size()));
}

void SigningSpaceLOC::DelLOC_Action()
{
    // Empty strings are the result that tells the opener the location was deleted.
    signHeight.clear();
    location.clear();
    hideWindow();
}
