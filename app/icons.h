#pragma once

#include <QFont>
#include <QIcon>

// Small icons drawn by the program itself, so that they look the same on
// every desktop.
QIcon OverprintIcon(); // a printer over a form
QIcon PreviewIcon();   // a page under a magnifying glass
QIcon ProgramIcon();
QIcon AlignmentIcon(Qt::Alignment alignment); // four lines set left, centred or right
QIcon BulletsIcon();
QIcon LetterIcon(const QString &letter, const QFont &font); // B, I, U of the text styles
