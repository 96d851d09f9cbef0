#include "app/dm.h"

#include "app/datafolder.h"
#include "app/globals.h"
#include "app/messages.h"
#include "app/newstorefile.h"
#include "app/schema.h"
#include "app/seed.h"
#include "app/statement.h"
#include "app/writelock.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// Each thread has its own data module: a connection is used only on the
// thread that opened it.
TDM *&CurrentModule() {
    thread_local TDM *current = nullptr;
    return current;
}

struct Component {
    const char *name;
    const char *table;
    const char *file;
};

// The tables in the order they are opened.
const std::vector<Component> &Components() {
    static const std::vector<Component> c = {
        {"Podatnik", "Podatnik", "Podatnik.db"},
        {"aPodatnik", "Podatnik", "Podatnik.db"},
        {"Pit36", "Pit36", "Pit36.db"},
        {"Pit36L", "Pit36L", "Pit36L.db"},
        {"Pit37", "Pit37", "Pit37.db"},
        {"Pit38", "Pit38", "Pit38.db"},
        {"PitB", "PitB", "PitB.DB"},
        {"PitD", "PitD", "PitD.db"},
        {"Pit2K", "Pit2K", "Pit2K.db"},
        {"PitM", "PitM", "PitM.db"},
        {"PitO", "PitO", "PitO.db"},
        {"PitZ", "PitZ", "PitZ.db"},
        {"PitZG", "PitZG", "PitZG.db"},
        {"NIP1", "NIP1", "NIP1.DB"},
        {"NIP3", "Nip3", "Nip3.DB"},
        {"Urzedy", "Urzedy", "Urzedy.db"},
        {"Imiona", "Imiona", "Imiona.DB"},
        {"Domysl", "Domysl", "Domysl.db"},
        {"Marginesy", "Margin", "Margin.db"},
        {"Korekta", "Korekta", "Korekta.db"},
        {"KwotyTbl", "Kwoty", "Kwoty.db"},
        {"OdlRehab", "OdlRehab", "OdlRehab.db"},
        {"Opp", "OPP", "OPP.db"},
        {"Utrata", "Utrata", "Utrata.db"},
        {"Zagranica", "Zagranica", "Zagranica.db"},
    };
    return c;
}

const Component *FindComponent(const QString &name) {
    for (const Component &c : Components())
        if (name.compare(c.name, Qt::CaseInsensitive) == 0 ||
            name.compare(c.table, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QString Fold(const QString &text) {
    return text.trimmed().toUpper();
}

} // namespace

TDM *TDM::Current() {
    return CurrentModule();
}

TDM::TDM(const QString &dataFolder)
    : folder_(dataFolder), connection_(QString("ulvo-%1").arg(quintptr(this), 0, 16)) {
    previous_ = CurrentModule();
    CurrentModule() = this;
}

TDM::~TDM() {
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
    }
    QSqlDatabase::removeDatabase(connection_);
    if (CurrentModule() == this)
        CurrentModule() = previous_;
}

QString TDM::DatabasePath() const {
    return datafolder::DatabasePath(folder_);
}

bool TDM::Fail(const QString &message) {
    fatalError_ = message;
    if (db_.isOpen())
        db_.close();
    commitHooked_ = false;
    return false;
}

bool TDM::Connect(bool createIfMissing) {
    const QFileInfo dir(folder_);
    if (folder_.isEmpty() || !dir.isDir())
        return Fail(QString::fromUtf8("Folder danych nie istnieje: ") + folder_);
    const QString path = DatabasePath();
    // the file is recognised before anything is written to it
    storecheck::Recognition store = storecheck::Inspect(path);
    const bool creating = store.kind == storecheck::Kind::Missing && createIfMissing;
    if (store.kind != storecheck::Kind::Ours && !creating)
        return Fail(store.why);
    {
        QTemporaryFile probe(QDir(folder_).filePath("ulvo-probe-XXXXXX"));
        if (!probe.open())
            return Fail(QString::fromUtf8("Nie można zapisywać w folderze danych: ") + folder_);
    }
    if (creating) {
        if (!BuildNewStore())
            return false;
        created_ = true;
        store = storecheck::Inspect(path);
    }
    if (store.kind != storecheck::Kind::Ours)
        return Fail(store.why);
    if (!QFileInfo(path).isWritable())
        return Fail(QString::fromUtf8("Nie można zapisywać w pliku bazy danych: ") + path);
    return OpenStore(store);
}

bool TDM::OpenStore(const storecheck::Recognition &store) {
    const QString path = DatabasePath();
    if (!db_.isValid())
        db_ = QSqlDatabase::addDatabase("QSQLITE", connection_);
    db_.setDatabaseName(path);
    db_.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10000");
    if (!db_.open())
        return Fail(QString::fromUtf8("Nie można otworzyć bazy danych ") + path + ": " +
                    db_.lastError().text());
    // the file may have been exchanged since it was recognised
    const int applicationId = Scalar("PRAGMA application_id").toInt();
    const int version = Scalar("PRAGMA user_version").toInt();
    if (version != store.version || applicationId != (store.legacy ? 0 : schema::kApplicationId))
        return Fail(QString::fromUtf8("Plik nie jest bazą danych programu: ") + path);
    QSqlQuery q(db_);
    if (!q.exec("PRAGMA journal_mode=DELETE") || !q.exec("PRAGMA synchronous=FULL"))
        return Fail(QString::fromUtf8("Nie można otworzyć bazy danych ") + path + ": " +
                    q.lastError().text());
    q.finish();
    if ((store.legacy || version < schema::kVersion) && !UpgradeStore(version))
        return false;
    stamp_ = Stamp();
    return true;
}

bool TDM::UpgradeStore(int version) {
    QString error;
    if (!BeginWrite(db_, &error))
        return Fail(error);
    if (!schema::Upgrade(db_, version, &error)) {
        db_.rollback();
        return Fail(QString::fromUtf8("Nie można uaktualnić bazy danych ") + DatabasePath() + ": " +
                    error);
    }
    if (!db_.commit())
        return Fail(db_.lastError().text());
    return true;
}

bool TDM::BuildNewStore() {
    TNewStoreFile::SweepUnfinished(folder_);
    TNewStoreFile file(folder_);
    QString error = file.ErrorString();
    bool ok = file.IsOpen();
    {
        const QString name = connection_ + "-new";
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(file.Path());
        if (ok && !db.open()) {
            ok = false;
            error = db.lastError().text();
        }
        ok = ok && CreateStore(db, &error);
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    if (ok && !file.Publish(DatabasePath())) {
        ok = false;
        error = file.ErrorString();
    }
    if (!ok)
        return Fail(QString::fromUtf8("Nie można utworzyć bazy danych ") + DatabasePath() + ": " +
                    error);
    return true;
}

bool TDM::CreateStore(QSqlDatabase &db, QString *error) {
    QSqlQuery q(db);
    if (!q.exec("PRAGMA journal_mode=DELETE") || !db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    QStringList statements;
    for (const schema::Table &t : schema::Tables())
        statements << schema::CreateStatements(t);
    statements << "CREATE INDEX NazwiskoImie ON Podatnik (Nazwisko, Imie)"
               << "CREATE INDEX Kwoty_Pole ON Kwoty (PodatId, Rodz, Pit, NrZal, Pole)"
               << QString("PRAGMA user_version=%1").arg(schema::kVersion)
               << QString("PRAGMA application_id=%1").arg(schema::kApplicationId);
    for (const QString &sql : statements) {
        if (!q.exec(sql)) {
            *error = q.lastError().text();
            db.rollback();
            return false;
        }
    }
    q.finish();
    if (!seed::Fill(db, error)) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        *error = db.lastError().text();
        return false;
    }
    return true;
}

int TDM::CountCommit(void *module) {
    ++static_cast<TDM *>(module)->ownCommits_;
    return 0; // the commit goes on
}

TDM::StoreStamp TDM::Stamp() {
    StoreStamp s;
    const QByteArray path = QFile::encodeName(DatabasePath());
    struct stat st {};
    if (::stat(path.constData(), &st) == 0) {
        s.exists = true;
        s.device = st.st_dev;
        s.inode = st.st_ino;
        s.size = st.st_size;
        s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    QFile file(DatabasePath());
    if (file.open(QIODevice::ReadOnly) && file.seek(24)) {
        const QByteArray counter = file.read(4); // the header's file change counter
        for (char c : counter)
            s.changeCounter = (s.changeCounter << 8) | quint8(c);
    }
    s.dataVersion = Scalar("PRAGMA data_version").toLongLong();
    s.ownCommits = ownCommits_;
    if (sqlite3 *engine = EngineHandle(db_); engine && !commitHooked_) {
        sqlite3_commit_hook(engine, &TDM::CountCommit, this);
        commitHooked_ = true;
    }
    return s;
}

bool TDM::StillTheSame(const StoreStamp &now) const {
    if (!now.exists || now.device != stamp_.device || now.inode != stamp_.inode)
        return false; // replaced, or gone: the connection reads a file nobody else sees
    if (now.dataVersion != stamp_.dataVersion)
        return false; // another connection committed
    // Otherwise only this connection's commits changed the file, each counted
    // once in its header (one that changed nothing is not); anything else
    // rewrote the file behind the engine.
    const qint64 own = now.ownCommits - stamp_.ownCommits;
    const qint64 counted = qint64(now.changeCounter) - qint64(stamp_.changeCounter);
    if (counted < 0 || counted > own)
        return false;
    return own > 0 || (now.size == stamp_.size && now.mtimeNs == stamp_.mtimeNs);
}

TDM::StoreChange TDM::CheckStore() {
    if (!db_.isOpen() && !lost_)
        return StoreChange::None; // never connected: nothing to follow
    if (db_.isOpen()) {
        const StoreStamp now = Stamp();
        if (StillTheSame(now)) {
            stamp_ = now;
            return StoreChange::None;
        }
        ++generation_;
        db_.close();
        commitHooked_ = false;
    }
    open_.clear();
    created_ = false;
    lost_ = !Connect(false);
    if (lost_)
        return StoreChange::Lost;
    OpenDataStore();
    return StoreChange::Reloaded;
}

const QStringList &TDM::OpenOrder() {
    static const QStringList order = [] {
        QStringList names;
        for (const Component &c : Components())
            names << c.name;
        return names;
    }();
    return order;
}

QString TDM::FileOf(const QString &component) {
    const Component *c = FindComponent(component);
    return c ? c->file : QString();
}

QString TDM::SqlTableOf(const QString &component) {
    const Component *c = FindComponent(component);
    return c ? c->table : component;
}

bool TDM::IsOpen(const QString &component) const {
    const Component *c = FindComponent(component);
    return c && open_.count(c->name);
}

bool TDM::OpenTable(const QString &component) {
    const Component *c = FindComponent(component);
    if (!c)
        return false;
    if (open_.count(c->name))
        return true;
    QSqlQuery q(db_);
    if (!db_.isOpen() || !q.exec(QString("SELECT * FROM %1 WHERE 1=0").arg(c->table))) {
        lastError_ = db_.isOpen() ? q.lastError().text() : QString("database not open");
        return false;
    }
    open_.insert(c->name);
    return true;
}

void TDM::OpenDataStore() {
    open_.clear();
    for (const Component &c : Components()) {
        if (!OpenTable(c.name)) {
            ShowWarning(QString::fromUtf8("Nie udało się otworzyć pliku: ") + c.file);
            return;
        }
    }
}

bool TDM::Exec(QSqlQuery &query, const QString &sql, const QVariantList &values) {
    if (!query.prepare(sql)) {
        lastError_ = query.lastError().text();
        return false;
    }
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec()) {
        lastError_ = query.lastError().text();
        return false;
    }
    return true;
}

bool TDM::Exec(const QString &sql, const QVariantList &values) {
    QSqlQuery q(db_);
    return Exec(q, sql, values);
}

QVariant TDM::Scalar(const QString &sql, const QVariantList &values) {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (Exec(q, sql, values) && q.next())
        return q.value(0);
    return {};
}

bool TDM::RowExists(const QString &table, const QString &where, const QVariantList &values) {
    return Scalar(QString("SELECT 1 FROM %1 WHERE %2").arg(SqlTableOf(table), where), values)
        .isValid();
}

bool TDM::FirstNameOfSex(const QString &name, const QString &sex) {
    const QString wanted = Fold(name);
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!Exec(q, "SELECT Imie FROM Imiona WHERE Plec=?", {sex}))
        return false;
    while (q.next())
        if (Fold(q.value(0).toString()) == wanted)
            return true;
    return false;
}

bool TDM::IsFemaleFirstName(const QString &name) {
    return FirstNameOfSex(name, "K");
}
bool TDM::IsMaleFirstName(const QString &name) {
    return FirstNameOfSex(name, "M");
}

bool TDM::TableHasField(const QString &table, const QString &column) {
    const QSqlRecord record = db_.record(SqlTableOf(table));
    for (int i = 0; i < record.count(); ++i)
        if (record.fieldName(i).toUpper() == column.toUpper())
            return true;
    return false;
}

bool TDM::TaxpayerExists(const QString &surname, const QString &firstName) {
    // Letter case is compared in the program: the engine folds only ASCII.
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!Exec(q, "SELECT Nazwisko, Imie FROM Podatnik WHERE LENGTH(Nazwisko)=? AND LENGTH(Imie)=?",
              {surname.size(), firstName.size()}))
        return false;
    while (q.next())
        if (q.value(0).toString().compare(surname, Qt::CaseInsensitive) == 0 &&
            q.value(1).toString().compare(firstName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString TDM::TaxOfficeName(int urzadId) {
    if (!OpenTable("Urzedy"))
        return {};
    return Scalar("SELECT Nazwa FROM Urzedy WHERE UrzadId=?", {urzadId}).toString();
}

QString TDM::FormSymbol(int formCode) {
    return formCode >= 0 && formCode < kFormCount ? FormSymbols[formCode] : QString();
}

int TDM::ShiftOrMargin(const QString &sql, const QVariantList &values) {
    return Scalar(sql, values).toInt();
}

int TDM::MarginLeft(int formCode, int page) {
    return ShiftOrMargin("SELECT Lewy FROM Margin WHERE SymbolPit=? AND Strona=?",
                         {FormSymbol(formCode), page});
}

int TDM::MarginTop(int formCode, int page) {
    return ShiftOrMargin("SELECT Gorny FROM Margin WHERE SymbolPit=? AND Strona=?",
                         {FormSymbol(formCode), page});
}

int TDM::FieldShiftX(int formCode, int position) {
    if (!OpenTable("Korekta"))
        return 0;
    return ShiftOrMargin("SELECT KorX FROM Korekta WHERE Pit=? AND Pole=?",
                         {FormSymbol(formCode), position});
}

int TDM::FieldShiftY(int formCode, int position) {
    if (!OpenTable("Korekta"))
        return 0;
    return ShiftOrMargin("SELECT KorY FROM Korekta WHERE Pit=? AND Pole=?",
                         {FormSymbol(formCode), position});
}

Money TDM::SumForeign(const QString &column, int podatId, int role, int count, int position) {
    if (count < 1 || role < 0 || role > 1)
        return Money();
    const QVariant sum = Scalar(
        QString("SELECT SUM(%1) FROM Zagranica WHERE PodatId=? AND Rodz=? AND NrZal BETWEEN 1 "
                "AND ? AND Pole=?")
            .arg(column),
        {podatId, RoleLetters[role], count, position});
    return MoneyFromSql(sum);
}

Money TDM::SumForeignIncome(int podatId, int role, int count, int position) {
    return SumForeign("Przychod", podatId, role, count, position);
}

Money TDM::SumForeignCosts(int podatId, int role, int count, int position) {
    return SumForeign("Koszty", podatId, role, count, position);
}

QStringList TDM::Column(const QString &column) {
    QStringList out;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (Exec(q, QString("SELECT %1 FROM Podatnik ORDER BY %1").arg(column)))
        while (q.next())
            out << q.value(0).toString();
    return out;
}

QStringList TDM::FirstNames(const QString &sex) {
    QStringList out;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (Exec(q, "SELECT DISTINCT Imie FROM Imiona WHERE Plec=? ORDER BY Imie", {sex}))
        while (q.next())
            out << q.value(0).toString();
    return out;
}

QStringList TDM::MiastaOPP() {
    QStringList out;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (Exec(q, "SELECT DISTINCT Miasto FROM OPP ORDER BY Miasto"))
        while (q.next())
            out << q.value(0).toString();
    return out;
}

std::vector<QStringList> TDM::Combinations(const QString &columns, const QString &keyColumn,
                                           const QString &value) {
    std::vector<QStringList> out;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!Exec(q, QString("SELECT DISTINCT %1 FROM Podatnik WHERE %2=?").arg(columns, keyColumn),
              {value}))
        return out;
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << q.value(i).toString();
        out.push_back(row);
    }
    return out;
}

std::vector<QStringList> TDM::pPowiat(const QString &powiat) {
    return Combinations("Wojew, Powiat", "Powiat", powiat);
}
std::vector<QStringList> TDM::pGmina(const QString &gmina) {
    return Combinations("Wojew, Powiat, Gmina", "Gmina", gmina);
}
std::vector<QStringList> TDM::pMiasto(const QString &miasto) {
    return Combinations("Wojew, Powiat, Gmina, Miasto", "Miasto", miasto);
}
std::vector<QStringList> TDM::pKodPoczt(const QString &kodPoczt) {
    return Combinations("Wojew, Powiat, Gmina, Miasto, KodPoczt, Poczta", "KodPoczt", kodPoczt);
}

std::vector<KwotaRow> TDM::Kwoty(int podatId, const QString &rodz, const QString &pit, int pole,
                                 int nrZal) {
    std::vector<KwotaRow> out;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!Exec(q,
              "SELECT Porz, Opis, Kwota FROM Kwoty WHERE PodatId=? AND Rodz=? AND Pit=? AND "
              "Pole=? AND NrZal=? ORDER BY Porz",
              {podatId, rodz, pit, pole, nrZal}))
        return out;
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toString(), MoneyFromSql(q.value(2)),
                       q.value(2).isNull()});
    return out;
}

void TDM::AddError(const TBlad &blad) {
    bledy_.push_back({blad.NrPola, blad.Opis.left(100)});
}

QString TDM::ErrorSummary() const {
    if (bledy_.empty())
        return QString::fromUtf8(" W formularzu nie znaleziono błędów");
    return QString::fromUtf8(" Liczba błędów i ostrzeżeń: ") + QString::number(bledy_.size());
}

QVariant MoneyToSql(Money value, bool empty) {
    return empty ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(qlonglong(value.Raw()));
}

Money MoneyFromSql(const QVariant &value) {
    return value.isNull() ? Money() : Money::FromRaw(value.toLongLong());
}
