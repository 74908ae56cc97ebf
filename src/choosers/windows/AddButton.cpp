#include "choosers/windows/AddButton.h"

#include "choosers/windows/InputManager.h"
#include "platform/Guarded.h"

AddButton::AddButton(int page, QWidget *parent)
    : QToolButton(parent)
    , m_page(page)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    connect(this, &QToolButton::clicked, this, [this] { guarded([this] { Action(); }); });
}

void AddButton::Action()
{
    QString caption = text();
    caption.remove(QLatin1Char(' '));
    if (auto *palette = qobject_cast<InputManager *>(window()))
        palette->AddText(caption);
}
