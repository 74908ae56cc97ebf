#pragma once

#include "support/QtPrinters.h"
#include "support/WindowTestSupport.h"

#include <QByteArray>
#include <QString>

#include <functional>

class InfoWindow;
class RecordingPrompter;
class TextWindow;

namespace DocumentTestSupport {
// A document as the program writes it: two utterances (the second without
// signs), with or without a comment between them.
QByteArray sampleDocument(bool withComment = true);
// The application's new-document and open-document events; the window they
// made, or null when none was made.
TextWindow *newDocument();
TextWindow *openDocument(const QString &path);
// The database reference new documents and Save As take.
QString databaseReference();
// Answers the next close question (support/WindowTestSupport.h).
using ::queueSaveChangesAnswer;
// Answers the next properties dialog: fill changes its fields, then Select
// (or Cancel) is clicked.
void queueInfoAnswer(RecordingPrompter &prompter, std::function<void(InfoWindow &)> fill, bool select = true);
// Closes and deletes every open window (support/WindowTestSupport.h).
using ::closeAllWindows;
} // namespace DocumentTestSupport
