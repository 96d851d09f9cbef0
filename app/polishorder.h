#pragma once

#include <QString>
#include <string>

// A key that sorts names in Polish alphabetical order, letter case ignored:
// A Ą B C Ć D E Ę … Ł … Ń O Ó … S Ś … Z Ź Ż; digits before letters; other
// accented letters just after their base letter. Keys compare as strings.
std::u16string PolishKey(const QString &text);
