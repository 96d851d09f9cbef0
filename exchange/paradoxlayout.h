#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace paradox {

// Where the records of a table file lie, as its header and its chain of data
// blocks declare them, checked against the file's bytes.
struct Layout {
    int recordSize = 0;
    std::vector<int> fieldTypes;   // Paradox type codes, in column order
    std::vector<int> fieldLengths; // bytes of each field in a record
    std::vector<int> records;      // file offset of each record, in table order
};

// Checks the header (file type, version, block size, field list adding up to
// the record size) and walks the data blocks from the first: every block lies
// inside the file, none is visited twice, none holds more records than fit,
// and together they hold the number of records the header gives. A truncated
// or damaged file fails with a short description in *error.
bool ReadLayout(const QByteArray &file, Layout *layout, QString *error);

} // namespace paradox
