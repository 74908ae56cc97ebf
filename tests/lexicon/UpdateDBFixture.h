#pragma once

#include "LexiconTestSupport.h"

#include "lexicon/windows/QueryListModel.h"
#include "lexicon/windows/QueryListbox.h"
#include "lexicon/windows/UpdateDB.h"
#include "support/WindowTestSupport.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace LexiconTestSupport {

// The "Signs Database" window over the sample signs of a store, and what a
// test does in it as a person would.
class UpdateDBFixture : public SampleSignsFixture
{
protected:
    void SetUp() override
    {
        SampleSignsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        window = UpdateDB::instance();
        ASSERT_TRUE(window);
    }

    void TearDown() override
    {
        closeAllWindows();
        StoreFixture::TearDown();
    }

    void search(const QString &text)
    {
        window->gloss->setText(text);
        window->SearchSign_Action();
    }

    int rowOf(const QString &gloss) const { return window->signList->Find(gloss, UpdateDB::GlossColumn); }

    void select(const QStringList &glosses)
    {
        window->signList->selectionModel()->clearSelection();
        for (const QString &gloss : glosses) {
            window->signList->selectionModel()->select(window->signList->listModel()->index(rowOf(gloss), 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // A double-click on a cell, as the list's own events deliver it.
    void doubleClick(const QString &gloss, int column)
    {
        QueryListbox *list = window->signList;
        const QModelIndex index = list->listModel()->index(rowOf(gloss), column);
        list->scrollTo(index);
        const QPoint center = list->visualRect(index).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, center);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, center);
    }

    QStringList glosses() const
    {
        QStringList texts = window->signList->listModel()->columnTexts(UpdateDB::GlossColumn);
        texts.sort();
        return texts;
    }

    bool marked() const { return window->isWindowModified(); }

    // The rows' mouthing edited, as the mouth chooser leaves it, and marked.
    void editMouthing(const QStringList &rows, const QString &mouthing = QStringLiteral("new"))
    {
        for (const QString &gloss : rows) {
            window->signList->setCell(rowOf(gloss), UpdateDB::MouthingColumn, mouthing);
            window->signList->listModel()->setChanged(rowOf(gloss), true);
        }
    }

    // The glosses of the rows marked as edited, sorted.
    QStringList markedRows() const
    {
        QStringList rows;
        for (int row = 0; row < window->signList->ListCount(); ++row) {
            if (window->hasChanges(row))
                rows.append(window->signList->Cell(row, UpdateDB::GlossColumn));
        }
        rows.sort();
        return rows;
    }

    QString flagOf(const QString &gloss, int column) const { return window->signList->Cell(rowOf(gloss), column); }

    QPointer<UpdateDB> window;
};

} // namespace LexiconTestSupport
