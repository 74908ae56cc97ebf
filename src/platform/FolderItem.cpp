/*
 * Holds a path made absolute once, at construction, so a later change of the working directory
 * does not alter what it refers to.
 */
#include "platform/FolderItem.h"

#include <QDir>
#include <QFileInfo>

FolderItem::FolderItem(const QString &path)
    : m_path(path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
{ }

QString FolderItem::name() const
{
    return QFileInfo(m_path).fileName();
}

bool FolderItem::exists() const
{
    return !m_path.isEmpty() && QFileInfo::exists(m_path);
}
