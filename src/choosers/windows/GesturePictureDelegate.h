#pragma once

#include "choosers/windows/PictureDelegate.h"

// Paints the gesture list: the picture column shows the gesture's picture
// from the cell's top-left corner, read at every paint; the other columns
// show their text.
class GesturePictureDelegate : public PictureDelegate
{
    Q_OBJECT
public:
    explicit GesturePictureDelegate(QObject *parent);

protected:
    std::optional<QPixmap> cellPicture(const QModelIndex &index) const override;
};
