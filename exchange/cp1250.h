#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Windows-1250, the code page of the older installation's tables and of the
// Biuro IPS files. Decoding goes through one table built once.
QString FromCp1250(QByteArrayView bytes);
// Characters without a Windows-1250 byte become '?'.
QByteArray ToCp1250(const QString &text);
// The byte stands for no character in Windows-1250 (0x81, 0x83, 0x88, 0x90, 0x98).
bool IsUndefinedCp1250(unsigned char byte);
