#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

// The words of a PDF file with their boxes in millimetres from the page's top
// left corner, read with `pdftotext -bbox`.
struct PdfWord {
    int page; // from 1
    QString text;
    double left, top, right, bottom;
};
std::vector<PdfWord> PdfWords(const QString &path);
// The number of pages of a PDF file, empty ones too.
int PdfPageCount(const QString &path);
// The words of one page as "text@left,top" in millimetres to a tenth, in
// reading order: two pages with the same values in the same places agree.
QStringList PageContent(const std::vector<PdfWord> &words, int page);
const PdfWord *FindWord(const std::vector<PdfWord> &words, const QString &text, int page = 0);
// The word of that text on the page that lies wholly inside the rectangle
// (millimetres from the page's top left corner), or nullptr.
const PdfWord *FindWordIn(const std::vector<PdfWord> &words, const QString &text, int page,
                          const QRectF &area);
// The words on the page that lie wholly inside the rectangle.
std::vector<PdfWord> WordsIn(const std::vector<PdfWord> &words, int page, const QRectF &area);
