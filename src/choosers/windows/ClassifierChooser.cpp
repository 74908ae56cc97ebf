/*
 * Shows a list of handshapes beside the classifiers found for the one picked, and leaves the
 * chosen classifier's notation in the member classifier. The constructor builds both lists,
 * connects the signals and calls FillList, which reads the handshapes from the current lexicon
 * gateway. A change of selection there reloads the second list through HshList_Change. Select and
 * Delete change classifier before hiding the window, Cancel leaves it alone, and the preview
 * button passes on the picked row with the window still open.
 */
#include "choosers/windows/ClassifierChooser.h"

#include "choosers/ClassifierLookup.h"
#include "choosers/windows/AvatarPreview.h"
#include "choosers/windows/HandshapePictureDelegate.h"
#include "lexicon/LexiconGateway.h"
#include "notation/HamNoSysTokens.h"
#include "platform/Folders.h"
#include "platform/Guarded.h"
#include "platform/Prompter.h"
#include "platform/windows/Keys.h"

#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {
constexpr int KeyColumn = 0;
constexpr int PictureColumn = 1;

QTableWidgetItem *cell(const QString &text)
{
    // Has no owner until setItem hands it to a table.
    auto *item = new QTableWidgetItem(text);
    // Leaves out the editable flag, so the text can't be changed in place.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

void setUpList(QTableWidget *list, int rowHeight)
{
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(rowHeight);
}
} // namespace

ClassifierChooser::ClassifierChooser()
    : ChooserDialog(QStringLiteral("Hand"), QSize(504, 324), CloseBox | Resizable | MinimiseBox | ZoomBox)
{
    // Created in the keyboard focus order.
    SelectCL = addButton(
        QStringLiteral("SelectCL"), QStringLiteral("Select"), QRect(373, 278, 95, 20), Anchoring::LockBottom);
    SelectCL->setDefault(true);
    Cancel
        = addButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), QRect(145, 278, 95, 20), Anchoring::LockBottom);
    classifiers = place(new QTableWidget(0, 2, this), QRect(202, 10, 264, 249), Anchoring::AllSides());
    classifiers->setObjectName(QStringLiteral("classifiers"));
    HshList = place(new QTableWidget(0, 3, this), QRect(32, 10, 158, 249),
        Anchoring::LockLeft | Anchoring::LockTop | Anchoring::LockBottom);
    HshList->setObjectName(QStringLiteral("HshList"));
    PushButton1 = addButton(
        QStringLiteral("PushButton1"), QStringLiteral("Kelvo!"), QRect(260, 278, 95, 20), Anchoring::LockBottom);
    DelCL = addButton(
        QStringLiteral("DelCL"), QStringLiteral("Delete CL"), QRect(32, 278, 95, 20), Anchoring::LockBottom);

    for (QTableWidget *list : { HshList, classifiers }) {
        setUpPickList(list);
        list->setFont(smallFont());
    }
    setUpList(HshList, 70);
    HshList->horizontalHeader()->hide();
    HshList->setShowGrid(false);
    // The handshape's name is hidden, yet sorting, the duplicate test and HshList_Change read it
    // from this column.
    HshList->setColumnHidden(KeyColumn, true);
    HshList->setColumnHidden(2, true);
    HshList->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setUpList(classifiers, 24);
    classifiers->setHorizontalHeaderLabels({ QStringLiteral("Name"), QStringLiteral("HamNoSys") });
    classifiers->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    fitTexts();

    // Open: the picture folder beside the program, then the handshapes.
    CLFolder = QDir(Folders::programFolder()).filePath(QStringLiteral("CL"));
    // The list is the delegate's parent and so deletes it; setting a delegate does not pass on
    // ownership.
    HshList->setItemDelegateForColumn(PictureColumn, new HandshapePictureDelegate(CLFolder, KeyColumn, HshList));
    sizeClassifierColumns();

    onClicked(SelectCL, [this] { SelectCL_Action(); });
    onClicked(Cancel, [this] { Cancel_Action(); });
    onClicked(DelCL, [this] { DelCL_Action(); });
    onClicked(PushButton1, [this] { PushButton1_Action(); });
    connect(HshList, &QTableWidget::itemSelectionChanged, this, [this] { guarded([this] { HshList_Change(); }); });
    FillList();
}

void ClassifierChooser::FillList()
{
    // With a row picked, this triggers HshList_Change, which empties the classifier list as well.
    HshList->clearSelection();
    HshList->setRowCount(0);
    if (LexiconGateway *gateway = LexiconGateway::current()) {
        for (const QString &name : ClassifierLookup::Handshapes(*gateway))
            AddRowIfUnique(name);
    }
    // Sorted once at the end: automatic sorting is not switched on, as it could move a row while
    // AddRowIfUnique is still filling its cells.
    HshList->sortItems(KeyColumn, Qt::AscendingOrder);
}

void ClassifierChooser::AddRowIfUnique(const QString &name)
{
    // Compares without regard to case, so after "Flat" a later "flat" is skipped and the first
    // spelling stays.
    for (int row = 0; row < HshList->rowCount(); ++row) {
        if (HshList->item(row, KeyColumn)->text().compare(name, Qt::CaseInsensitive) == 0)
            return;
    }
    const int row = HshList->rowCount();
    HshList->insertRow(row);
    HshList->setItem(row, KeyColumn, cell(name));
    HshList->setItem(row, PictureColumn, cell(QStringLiteral("*")));
    HshList->setItem(row, 2, cell(QString()));
}

void ClassifierChooser::HshList_Change()
{
    // Emptied before the checks below, so losing the selection or the gateway leaves no rows of an
    // earlier handshape.
    classifiers->setRowCount(0);
    const QList<QTableWidgetItem *> selected = HshList->selectedItems();
    LexiconGateway *gateway = LexiconGateway::current();
    if (selected.isEmpty() || !gateway)
        return;
    // Whole rows are selected, so the first selected item gives the row whichever column it is in.
    const QString key = HshList->item(selected.first()->row(), KeyColumn)->text();
    QFont symbols(QStringLiteral("HamNoSysUnicode"));
    symbols.setPixelSize(16);
    for (const ClassifierLookup::Classifier &found : ClassifierLookup::ClassifiersOf(*gateway, key)) {
        const int row = classifiers->rowCount();
        classifiers->insertRow(row);
        classifiers->setItem(row, 0, cell(found.name));
        QTableWidgetItem *notation = cell(found.hamnosys);
        notation->setFont(symbols);
        classifiers->setItem(row, 1, notation);
    }
    classifiers->clearSelection();
}

void ClassifierChooser::SelectCL_Action()
{
    const QList<QTableWidgetItem *> selected = classifiers->selectedItems();
    // With no classifier picked the click does nothing and the window stays open.
    if (selected.isEmpty())
        return;
    // Read from column 1, the HamNoSys text, not the name.
    classifier = classifiers->item(selected.first()->row(), 1)->text();
    hideWindow();
}

void ClassifierChooser::Cancel_Action()
{
    hideWindow();
}

void ClassifierChooser::DelCL_Action()
{
    classifier.clear();
    hideWindow();
}

void ClassifierChooser::PushButton1_Action()
{
    const QList<QTableWidgetItem *> selected = classifiers->selectedItems();
    if (selected.isEmpty()) {
        Prompter::instance().message(QStringLiteral("Please select a classifier."));
        return;
    }
    // The bare classifier, nothing of the sign being edited.
    const QString tokens = HamNoSysTokens::Ham2Tokens(classifiers->item(selected.first()->row(), 1)->text());
    const QString sigml = HamNoSysTokens::Tokens2Sigml(tokens, QStringLiteral("Orvik Classifier Preview"));
    // With the option key held the text goes to the viewer and nothing is sent, so mySocket keeps
    // its earlier value.
    if (Keys::optionKey()) {
        AvatarPreview::Show(sigml);
        return;
    }
    mySocket = AvatarPreview::Send(sigml);
}

void ClassifierChooser::resizeEvent(QResizeEvent *event)
{
    ChooserDialog::resizeEvent(event);
    // The widths follow the list's new size, replacing widths the user has dragged.
    sizeClassifierColumns();
}

void ClassifierChooser::sizeClassifierColumns()
{
    // 60 % and 70 % of the list: more than it holds, with no sideways scrolling.
    const int width = classifiers->viewport()->width();
    // A viewport 250 wide gives 150 and 175, together 325, so 75 pixels of the second column lie
    // past the edge until a column is narrowed.
    classifiers->setColumnWidth(0, width * 60 / 100);
    classifiers->setColumnWidth(1, width * 70 / 100);
}
