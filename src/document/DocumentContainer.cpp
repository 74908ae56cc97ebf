/*
 * Passes reads and assignments of the tree on to the document object; an assignment runs through
 * setContainer, so it also emits reset to whatever follows the document.
 */
#include "document/DocumentContainer.h"

#include "document/SignedTextDocument.h"

DocumentContainer &DocumentContainer::operator=(std::shared_ptr<MyXMLContainer> container)
{
    m_document.setContainer(std::move(container));
    return *this;
}

std::shared_ptr<MyXMLContainer> DocumentContainer::get() const
{
    return m_document.container();
}

MyXMLContainer &DocumentContainer::operator*() const
{
    MyXMLContainer *container = m_document.container().get();
    if (!container)
        throw NilObjectException();
    return *container;
}
