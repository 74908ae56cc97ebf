/*
 * Serves the gesture codes as a three-column table and gives the picture's file path under a role
 * of its own. setCodes replaces folder and codes together; GesturePictureDelegate asks for the
 * path when it paints.
 */
#include "choosers/GestureListModel.h"

#include "choosers/MouthGestures.h"

void GestureListModel::setCodes(const QString &folder, const QStringList &codes)
{
    // Both members change inside the reset, so a view does not pair new codes with the old folder.
    beginResetModel();
    m_folder = folder;
    m_codes = codes;
    endResetModel();
}

int GestureListModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent counts none.
    return parent.isValid() ? 0 : int(m_codes.size());
}

int GestureListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant GestureListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_codes.size())
        return {};
    const QString &code = m_codes.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return code;
        case 1:
            return QStringLiteral("*");
        default:
            return QString();
        }
    }
    // The picture is looked up at every paint: nothing is cached.
    if (role == PicturePathRole && index.column() == 1)
        return MouthGestures::file(m_folder, code, MouthGestures::PictureSuffix);
    return {};
}
