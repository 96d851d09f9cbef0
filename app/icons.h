#pragma once

#include <QIcon>

// Small icons drawn by the program itself, so that they look the same on
// every desktop.
QIcon OverprintIcon(); // a printer over a form
QIcon PreviewIcon();   // a page under a magnifying glass
QIcon ProgramIcon();
