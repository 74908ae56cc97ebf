#pragma once

#include "sigml/KelvoSocket.h"

#include <QPointer>
#include <QString>

class MyXMLElement;

// What the windows that let the avatar sign share: the avatar send with its
// Option-key preview, and the utterance window's play of its selected signs.
namespace SiGMLWindows {

// What the avatar buttons of the document and utterance windows say when no
// row is selected.
const QString &NoSignSelectedMessage();

// The avatar send of a finished SiGML text: with Option held, a new preview
// window shows the text and nothing is sent (mySocket stays as it was);
// otherwise a new connection delivers it and becomes the window's mySocket.
// An earlier connection of the window still finishes its own text.
void AvatarSend(const QString &text, QPointer<KelvoSocket> &mySocket);

// The utterance window's avatar button: the block of count signs of
// utterance from the first selected row firstRow (rows from 0), wrapped and
// handed to the avatar send. No selection (count below 1) shows
// NoSignSelectedMessage(). Rows beyond the utterance are left out.
void PlaySigns(const MyXMLElement &utterance, int firstRow, int count, QPointer<KelvoSocket> &mySocket);

} // namespace SiGMLWindows
