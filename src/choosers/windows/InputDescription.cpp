#include "choosers/windows/InputDescription.h"

#include "choosers/windows/ChooserAdapter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

InputDescription::InputDescription()
    : ChooserDialog(QStringLiteral("Sign Description"), QSize(365, 294), CloseBox | Resizable)
{
    StaticText2 = addLabel(QStringLiteral("Name for the productive sign:"), QRect(20, 11, 330, 20));
    name = addField(QStringLiteral("name"), QRect(20, 41, 158, 22));
    StaticText1 = addLabel(QStringLiteral("Description for the sign:"), QRect(20, 86, 220, 20));
    textDescription = new QPlainTextEdit(this);
    textDescription->setObjectName(QStringLiteral("textDescription"));
    textDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(textDescription, QRect(20, 120, 247, 109));
    Cancel = addButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), QRect(65, 252, 85, 20));
    SelectSD = addButton(QStringLiteral("SelectSD"), QStringLiteral("OK"), QRect(215, 252, 85, 20));
    SelectSD->setDefault(true);
    for (QWidget *control : std::initializer_list<QWidget *> { StaticText2, name, StaticText1, textDescription })
        control->setFont(systemFont());

    onClicked(Cancel, [this] { Cancel_Action(); });
    onClicked(SelectSD, [this] { SelectSD_Action(); });
    setTabOrder(Cancel, SelectSD);
    setTabOrder(SelectSD, textDescription);
    setTabOrder(textDescription, name);
    fitTexts();
}

std::unique_ptr<ChooserWindow> InputDescription::create()
{
    auto *window = new InputDescription;
    auto chooser = std::make_unique<ChooserAdapter>(window);
    chooser->onPreset(QStringLiteral("textDescription"), [window](const QString &v) { window->setDescriptionText(v); })
        .onRead(QStringLiteral("textDescription"), [window] { return window->descriptionText(); });
    return chooser;
}

void InputDescription::setDescriptionText(const QString &text)
{
    if (text.contains(QLatin1String("\r\n")))
        m_lineEnd = QStringLiteral("\r\n");
    else if (text.contains(QLatin1Char('\r')))
        m_lineEnd = QStringLiteral("\r");
    else
        m_lineEnd = QStringLiteral("\n");
    textDescription->setPlainText(text);
}

QString InputDescription::descriptionText() const
{
    QString text = textDescription->toPlainText();
    if (m_lineEnd != QLatin1String("\n"))
        text.replace(QLatin1Char('\n'), m_lineEnd);
    return text;
}

void InputDescription::SelectSD_Action()
{
    // Both exactly as typed, blanks included.
    Description = descriptionText();
    ProdName = name->text();
    hideWindow();
}

void InputDescription::Cancel_Action()
{
    hideWindow();
}
