#include "app/window.h"

#include "app/messages.h"

#include <QSettings>

void TWindow::SetBounds(const QRect &r) {
    SetLeft(r.left());
    SetTop(r.top());
    Width = r.width();
    Height = r.height();
}

bool TWindow::LoadPlacement() {
    QSettings settings("Vostrel", application_);
    settings.beginGroup(WindowName);
    const QStringList keys = settings.childKeys();
    for (const char *key : {"Left", "Top", "Width", "Height"})
        if (!keys.contains(key))
            return false; // an incomplete placement is ignored
    SetLeft(settings.value("Left").toInt());
    SetTop(settings.value("Top").toInt());
    Width = settings.value("Width").toInt();
    Height = settings.value("Height").toInt();
    return true;
}

bool TWindow::SavePlacement() const {
    QSettings settings("Vostrel", application_);
    settings.beginGroup(WindowName);
    settings.setValue("Left", left_);
    settings.setValue("Top", top_);
    settings.setValue("Width", Width);
    settings.setValue("Height", Height);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    ShowWarning(QString::fromUtf8("Nie można zapisać położenia okna %1 w pliku %2.")
                    .arg(WindowName, settings.fileName()));
    return false;
}
