/*
 * Hands the shell three functions through which it creates a document, opens one or looks up the
 * front one's file. Creating and opening share an order: make the window, give it its container,
 * set the title, clear the modified mark, show it. Opening parses first, so a syntax error ends
 * before there is a window. No state is kept here; open windows are found through the registry.
 */
#include "document/windows/DocumentWindows.h"

#include "document/SignedText.h"
#include "document/windows/TextWindow.h"
#include "platform/Prompter.h"
#include "platform/StackOverflowException.h"
#include "platform/windows/WindowRegistry.h"
#include "windowkit/LexiconReference.h"
#include "windowkit/ShellRegistry.h"
#include "windowkit/WindowClass.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"
#include "xml/MyXMLParsingException.h"

#include <QFileInfo>

namespace {
const QString ParseErrorMessage = QStringLiteral("An error occurred while parsing the XML file.");
} // namespace

void DocumentWindows::registerWithShell()
{
    WindowClass<TextWindow>::registerClass();
    ShellRegistry::setDocumentOpener(
        { &DocumentWindows::NewDocument, &DocumentWindows::OpenDocument, &DocumentWindows::FrontDocumentFile });
}

void DocumentWindows::NewDocument()
{
    // The one new-document skeleton, shared with the document window.
    auto container = SignedText::NewDocument(LexiconReference::current().databasereference());
    auto *window = WindowMenuWindow::create<TextWindow>();
    window->container = std::move(container);
    // TextWindow compares its title with this text, ignoring case, to turn Save into Save As, so
    // the two texts must stay the same.
    window->SetTitle(QStringLiteral("New Document"));
    window->SetNeedsSave(false);
    window->show();
}

FolderItemPtr DocumentWindows::FrontDocumentFile()
{
    // The first open text window settles the answer: if its document has no file, the result is
    // null even when a later window has one.
    for (QWidget *window : WindowRegistry::instance().windows()) {
        // A window that has closed waits only for its deletion.
        if (const auto *document = qobject_cast<TextWindow *>(window); document && !document->isClosed())
            return document->document().file();
    }
    return nullptr;
}

bool DocumentWindows::OpenDocument(const FolderItemPtr &file)
{
    // Parsed and checked before any window exists, so that a document that
    // cannot be opened leaves nothing behind.
    std::shared_ptr<MyXMLContainer> container;
    try {
        container = std::make_shared<MyXMLContainer>(QFileInfo(file->path()));
    } catch (const MyXMLParsingException &) {
        Prompter::instance().message(ParseErrorMessage);
        return false;
    } catch (const StackOverflowException &) {
        // Nested deeper than the parser follows: as unreadable as a syntax error.
        Prompter::instance().message(ParseErrorMessage);
        return false;
    }
    if (!container->GetElement(QStringLiteral("signedtext"))) {
        Prompter::instance().message(ParseErrorMessage);
        return false;
    }
    auto *window = WindowMenuWindow::create<TextWindow>();
    try {
        window->container = container;
        window->SetTitle(file->name());
        window->ReadTableFromXML();
        window->SetNeedsSave(false);
        window->SetFolderItem(file);
        window->show();
    } catch (...) {
        // With the modified mark cleared, close() asks no save question about the half-filled
        // window; the exception then goes on to the caller.
        window->SetNeedsSave(false);
        window->close();
        throw;
    }
    return true;
}
