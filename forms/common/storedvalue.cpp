#include "forms/common/storedvalue.h"

StoredWhole ReadStoredWhole(const QVariant &v, qlonglong limit) {
    using State = StoredWhole::State;
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Long:
        break;
    case QMetaType::ULongLong:
    case QMetaType::UInt:
    case QMetaType::ULong:
        if (v.toULongLong() > static_cast<qulonglong>(limit))
            return {State::OutOfRange, 0};
        break;
    default:
        return {State::NotWhole, 0};
    }
    const qlonglong whole = v.toLongLong();
    if (whole < 0)
        return {State::Negative, 0};
    if (whole > limit)
        return {State::OutOfRange, 0};
    return {State::Taken, whole};
}

const char *StoredAmountFinding(StoredWhole::State state) {
    switch (state) {
    case StoredWhole::State::OutOfRange:
        return "Kwota poza zakresem";
    case StoredWhole::State::NotWhole:
        return "Nieprawidłowy zapis kwoty";
    default:
        return nullptr;
    }
}

const char *StoredCountFinding(StoredWhole::State state) {
    switch (state) {
    case StoredWhole::State::OutOfRange:
        return "Liczba poza zakresem";
    case StoredWhole::State::NotWhole:
        return "Nieprawidłowy zapis liczby";
    default:
        return nullptr;
    }
}
