#pragma once

#include "platform/NilObjectException.h"

#include <memory>

class MyXMLContainer;
class SignedTextDocument;

// The document window's public `container`: reading it reads the tree of the
// window's document object and assigning it replaces that tree, so the
// window never holds a second copy of it.
class DocumentContainer
{
public:
    explicit DocumentContainer(SignedTextDocument &document)
        : m_document(document)
    { }
    DocumentContainer(const DocumentContainer &) = delete;

    DocumentContainer &operator=(std::shared_ptr<MyXMLContainer> container);
    operator std::shared_ptr<MyXMLContainer>() const { return get(); }
    std::shared_ptr<MyXMLContainer> get() const;
    explicit operator bool() const { return get() != nullptr; }
    // A missing tree raises NilObjectException.
    MyXMLContainer *operator->() const { return &**this; }
    MyXMLContainer &operator*() const;

private:
    SignedTextDocument &m_document;
};
