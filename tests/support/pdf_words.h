#pragma once

#include <QString>
#include <vector>

// The words of a PDF file with their boxes in millimetres from the page's top
// left corner, read with `pdftotext -bbox`.
struct PdfWord {
    int page; // from 1
    QString text;
    double left, top, right, bottom;
};
std::vector<PdfWord> PdfWords(const QString &path);
const PdfWord *FindWord(const std::vector<PdfWord> &words, const QString &text, int page = 0);
