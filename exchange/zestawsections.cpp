#include "exchange/zestawsections.h"

#include "app/globals.h"

#include <QRegularExpression>

namespace zestaw {

namespace {

const Attachment *AttachmentBySymbol(const QString &symbol) {
    for (const Attachment &a : Attachments())
        if (FormSymbols[a.formCode].compare(symbol, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

int Role(const QString &person) {
    return person.compare("mal", Qt::CaseInsensitive) == 0 ? 1 : 0;
}

// "-PIT-37", "-PIT-37-Kwoty", "-PIT-36-POD-Utrata", "-PIT/O-MAL-Rehab".
bool ParseMainPart(const QString &rest, SectionName *name) {
    static const QRegularExpression main(R"(^-(pit-36l?|pit-37|pit-38)(-kwoty)?$)",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression loss(R"(^-pit-36-(pod|mal)-utrata$)",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rehab(R"(^-pit/o-(pod|mal)-rehab$)",
                                          QRegularExpression::CaseInsensitiveOption);
    if (const auto m = main.match(rest); m.hasMatch()) {
        name->kind = SectionName::Main;
        name->mainReturn = MainReturn(m.captured(1));
        name->items = m.hasCaptured(2);
    } else if (const auto l = loss.match(rest); l.hasMatch()) {
        name->kind = SectionName::Loss;
        name->role = Role(l.captured(1));
    } else if (const auto r = rehab.match(rest); r.hasMatch()) {
        name->kind = SectionName::Rehab;
        name->role = Role(r.captured(1));
    } else {
        return false;
    }
    return true;
}

// "PIT/B-POD-2", "PIT/D-Kwoty", "NIP-1-MAL", "PIT/ZG-POD-1-Zagranica-27".
bool ParseAttachment(const QString &rest, SectionName *name) {
    static const QRegularExpression attachment(
        R"(^(pit/b|pit/d|pit-2k|pit/m|pit/o|pit/zg|pit/z|nip-1|nip-3)(?:-(pod|mal))?)"
        R"((?:-([1-9]\d?))?(?:(-kwoty)|-zagranica-([1-9]\d{0,2}))?$)",
        QRegularExpression::CaseInsensitiveOption);
    const auto m = attachment.match(rest);
    if (!m.hasMatch())
        return false;
    const Attachment *a = AttachmentBySymbol(m.captured(1));
    const bool person = m.hasCaptured(2), number = m.hasCaptured(3), foreign = m.hasCaptured(5);
    if (!a || person != a->perPerson || number != a->numbered || (foreign && a->formCode != kPitZG))
        return false;
    name->kind = foreign ? SectionName::Foreign : SectionName::Attachment;
    name->attachment = a;
    name->role = person ? Role(m.captured(2)) : 0;
    name->nrZal = number ? m.captured(3).toInt() : 1;
    name->items = m.hasCaptured(4);
    name->pole = foreign ? m.captured(5).toInt() : 0;
    return true;
}

} // namespace

int SetNumberOf(const QString &section, SectionName *name) {
    static const QRegularExpression set(R"(^zestaw-([1-9]\d{0,5})(.*)$)",
                                        QRegularExpression::CaseInsensitiveOption);
    *name = {};
    const auto m = set.match(section.trimmed());
    if (!m.hasMatch())
        return 0;
    const QString rest = m.captured(2);
    if (rest.isEmpty())
        name->kind = SectionName::Taxpayer;
    else if (!ParseMainPart(rest, name) && !ParseAttachment(rest, name))
        name->kind = SectionName::Unknown;
    return m.captured(1).toInt();
}

} // namespace zestaw
