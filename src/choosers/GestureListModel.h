#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// The rows of the mouth chooser's gesture list: column 0 the gesture code,
// column 1 "*" where the list shows the gesture's picture, column 2 empty.
class GestureListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Column 1's picture file, for the painter of the list.
    static constexpr int PicturePathRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the rows by the codes, whose files lie in the folder.
    void setCodes(const QString &folder, const QStringList &codes);
    QString code(int row) const { return m_codes.value(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString m_folder;
    QStringList m_codes;
};
