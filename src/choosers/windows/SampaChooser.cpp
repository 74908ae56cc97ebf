/*
 * Lets the user pick one row of a word table and leaves its written and spoken forms in two public
 * strings. The opener fills the table through FillList(), shows the window, and reads the strings
 * once it is hidden.
 */
#include "choosers/windows/SampaChooser.h"

#include "choosers/SampaWordModel.h"
#include "platform/Prompter.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

SampaChooser::SampaChooser()
    : ChooserDialog(QStringLiteral("Sampa Chooser"), QSize(248, 271), Resizable | MinimiseBox | ZoomBox)
    , m_model(new SampaWordModel(this))
{
    words = new QTableView(this);
    words->setObjectName(QStringLiteral("words"));
    words->setModel(m_model);
    words->setFont(smallFont());
    setUpPickList(words);
    // Set after setUpPickList(), so this policy holds whatever that call chose.
    words->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    words->verticalHeader()->hide();
    words->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    words->setShowGrid(false);
    place(words, QRect(11, 14, 226, 202));

    Cancel = addButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), QRect(44, 229, 90, 22));
    SelectButton = addButton(QStringLiteral("SelectButton"), QStringLiteral("Select"), QRect(146, 229, 92, 20));
    SelectButton->setDefault(true);
    onClicked(SelectButton, [this] { SelectButton_Action(); });
    onClicked(Cancel, [this] { Cancel_Action(); });
    fitTexts();
}

void SampaChooser::FillList(const QString &text)
{
    m_model->FillList(text);
}

void SampaChooser::SelectButton_Action()
{
    // With no row selected the window beeps and stays open, and both results keep their values.
    const QModelIndexList selected = words->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        Prompter::instance().beep();
        return;
    }
    const int row = selected.first().row();
    result = m_model->written(row);
    result2 = m_model->spoken(row);
    hideWindow();
}

void SampaChooser::Cancel_Action()
{
    // Only the written form is emptied, so test result, not result2, to learn whether a word was
    // picked.
    result.clear();
    hideWindow();
}
