/*
 * Gives the document tests their sample text, opens windows through the application's own events
 * and answers the properties dialog. The events return no window, so a new one is found by
 * comparing the window registry before and after. For checking, rows() reads the list model and
 * tree() the XML elements beneath it; both give one string per utterance with a bar between its
 * two parts, so a test can hold the one against the other.
 */
#include "DocumentTestSupport.h"

#include "app/EditorApplication.h"
#include "document/SignedText.h"
#include "document/UtteranceListModel.h"
#include "document/windows/InfoWindow.h"
#include "document/windows/TextWindow.h"
#include "platform/FolderItem.h"
#include "platform/windows/RecordingPrompter.h"
#include "platform/windows/WindowRegistry.h"
#include "windowkit/SaveChanges.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>

namespace DocumentTestSupport {

QByteArray sampleDocument(bool withComment)
{
    // Read once and written by the program, so that it is in the program's own layout.
    const auto write = [](bool comment) {
        const QString source
            = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>"
                             "<!DOCTYPE signedtext SYSTEM \"https://orvik-editor.org/Orvik/SignedText.dtd\">"
                             "<signedtext database=\"SignData.rsd\" language=\"sgn-gb\" spokenlanguage=\"en\" "
                             "title=\"story\"><utterance spoken=\"The house is big &amp; old\">"
                             "<sign gloss=\"HOUSE\" signid=\"12\" holdover=\"false\" stop=\"false\"><mouth>haus</mouth>"
                             "<hamnosys>hamflathand,hamextfingeru</hamnosys></sign>"
                             "<SIGN gloss=\"BIG\"/></utterance>%1<utterance spoken=\"Bye\"/>"
                             "</signedtext>")
                  .arg(comment ? QStringLiteral("<!-- second -->") : QString());
        // Parsing and writing again gives the layout a saved file would have, so a test can
        // compare bytes after saving.
        return MyXMLContainer(source, false).GetXMLString().toUtf8();
    };
    // Both forms are made on the first call, whichever is asked for, and kept for the later ones.
    static const QByteArray commented = write(true);
    static const QByteArray plain = write(false);
    return withComment ? commented : plain;
}

namespace {
TextWindow *newTextWindow(const std::function<void()> &event)
{
    // Kept only to compare pointers: windows that were open before the event are skipped, as are
    // new ones of another type. The event has to register its window before it returns, or the
    // result is null.
    const QList<QWidget *> before = WindowRegistry::instance().windows();
    event();
    for (QWidget *window : WindowRegistry::instance().windows()) {
        if (auto *textWindow = qobject_cast<TextWindow *>(window); textWindow && !before.contains(window))
            return textWindow;
    }
    return nullptr;
}
} // namespace

TextWindow *newDocument()
{
    return newTextWindow([] { App().NewDocument(); });
}

TextWindow *openDocument(const QString &path)
{
    // Capturing the path by reference is enough, since the event runs before newTextWindow()
    // returns.
    return newTextWindow([&path] { App().OpenDocument(std::make_shared<FolderItem>(path)); });
}

QString databaseReference()
{
    return App().databasereference();
}

void queueInfoAnswer(RecordingPrompter &prompter, std::function<void(InfoWindow &)> fill, bool select)
{
    // The answer runs later, when the dialog opens, so it owns fill and a copy of select and does
    // not refer to the arguments of this call.
    prompter.queueModal([fill = std::move(fill), select](QDialog *dialog) {
        auto *info = qobject_cast<InfoWindow *>(dialog);
        // A dialog of another type is answered with 0 and left untouched.
        if (!info)
            return 0;
        // An empty fill leaves the fields as the dialog loaded them.
        if (fill)
            fill(*info);
        (select ? info->SelectInfo : info->Cancel)->click();
        // Read after the click, so that it is the result the chosen button has set.
        return info->result();
    });
}

QStringList rows(const TextWindow *window)
{
    QStringList result;
    const UtteranceListModel *model = window->utterancesModel();
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(model->cellText(row, 0) + QLatin1Char('|') + model->cellText(row, 1));
    return result;
}

QStringList tree(TextWindow *window)
{
    QStringList result;
    SignedText::ForEachChildElement(*SignedText::Root(*window->container), [&result](MyXMLElement &utterance) {
        result.append(SignedText::SpokenText(utterance) + QLatin1Char('|') + SignedText::GlossesText(utterance));
    });
    return result;
}

void selectRows(TextWindow *window, const QList<int> &selected)
{
    QItemSelectionModel *selection = window->utterances->selectionModel();
    // Select only adds rows, so the old selection is cleared first; an empty list leaves nothing
    // selected.
    selection->clearSelection();
    for (int row : selected) {
        selection->select(
            window->utterancesModel()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

} // namespace DocumentTestSupport
