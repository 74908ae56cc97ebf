#pragma once

#include "document/windows/TextWindow.h"
#include "document/windows/UtteranceWindowInterface.h"
#include "support/Seams.h"
#include "support/WindowTestSupport.h"

#include <QPointer>

// Stands for the utterance window where the document window alone is
// tested: it keeps what the document window tells it and counts what it is
// asked to do. Its commit writes its sentence into the utterance as the
// utterance window's does.
class ProbeUtteranceWindow
    : public ProbeWindow
    , public UtteranceWindowInterface
{
public:
    QWidget *asWidget() override { return this; }
    TextWindow *GetFatherWindow() const override { return father; }
    int GetUtteranceID() const override { return id; }
    void SetUtteranceID(int value) override { id = value; }
    QString SourceText() const override { return sentence; }
    void SetSourceText(const QString &text) override { sentence = text; }
    void ReadTableFromXML() override { ++reads; }
    void CommitSourceText() override
    {
        ++commits;
        if (father && committedSentence != sentence) {
            father->SetMyXMLAttribute(QStringLiteral("spoken"), id + 1, sentence);
            committedSentence = sentence;
        }
    }
    void Detach() override
    {
        father = nullptr;
        detached = true;
    }

    QPointer<TextWindow> father;
    int id = 0;
    QString sentence;
    QString committedSentence;
    int reads = 0;
    int commits = 0;
    bool detached = false;
};

// The document window's opener of utterance windows, for a test's lifetime.
using UtteranceWindowOpenerScope = SeamScope<TextWindow::UtteranceWindowOpener, &TextWindow::setUtteranceWindowOpener>;
