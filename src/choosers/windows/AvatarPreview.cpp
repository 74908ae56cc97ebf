/*
 * Keeps two replaceable callbacks and forwards SiGML texts to them; with none registered, Send
 * returns null and Show does nothing.
 */
#include "choosers/windows/AvatarPreview.h"

namespace {
AvatarPreview::Sender &sender()
{
    // Created on first use, so registration works even during static initialisation.
    static AvatarPreview::Sender function;
    return function;
}

AvatarPreview::Viewer &viewer()
{
    static AvatarPreview::Viewer function;
    return function;
}
} // namespace

AvatarPreview::Sender AvatarPreview::setSender(Sender function)
{
    return std::exchange(sender(), std::move(function));
}

AvatarPreview::Viewer AvatarPreview::setViewer(Viewer function)
{
    return std::exchange(viewer(), std::move(function));
}

QObject *AvatarPreview::Send(const QString &sigml)
{
    return sender() ? sender()(sigml) : nullptr;
}

void AvatarPreview::Show(const QString &sigml)
{
    if (viewer())
        viewer()(sigml);
}
