#pragma once

#include <QObject>
#include <QString>

#include <functional>

// How the classifier chooser lets the avatar sign a SiGML text, or shows the
// text in a new SiGML window instead. The avatar link registers both ways in.
namespace AvatarPreview {
// Starts one send and returns its connection (null when nothing was sent).
using Sender = std::function<QObject *(const QString &sigml)>;
// Opens one new SiGML window on the text.
using Viewer = std::function<void(const QString &sigml)>;

// Each returns the one it replaced.
Sender setSender(Sender sender);
Viewer setViewer(Viewer viewer);

QObject *Send(const QString &sigml);
void Show(const QString &sigml);
} // namespace AvatarPreview
