#include "platform/store/UserDefaults.h"

#include "platform/core/DeveloperLog.h"
#include "platform/core/Guarded.h"
#include "platform/store/Directories.h"
#include "platform/store/FileLock.h"
#include "platform/store/Files.h"

#include <QCborMap>
#include <QCborValue>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <map>
#include <sys/stat.h>
#include <utility>

namespace parvelo::store {

namespace {

constexpr auto standardFileName = "parvelo-defaults.cbor";

template <class T>
std::optional<T> ifOfKind(const QVariant& value)
{
    if (value.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return value.value<T>();
}

/// Changes whenever the file is replaced. Empty when there is no file.
QByteArray versionOf(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return QByteArray::number(status.st_ino) + ' ' + QByteArray::number(status.st_size) + ' '
           + QByteArray::number(status.st_mtim.tv_sec) + ' ' + QByteArray::number(status.st_mtim.tv_nsec);
}

/// Nothing for a file that holds no map of CBOR, which the SDK never writes.
std::optional<QVariantMap> valuesIn(const QByteArray& bytes)
{
    QCborParserError parsing;
    const QCborValue content = QCborValue::fromCbor(bytes, &parsing);
    if (parsing.error != QCborError::NoError || !content.isMap())
        return std::nullopt;
    return content.toMap().toVariantMap();
}

/// Unlike variants, CBOR tells 1 from 1.0 and from `true`.
bool isSame(const QVariant& left, const QVariant& right)
{
    return QCborValue::fromVariant(left) == QCborValue::fromVariant(right);
}

} // namespace

std::shared_ptr<UserDefaults> UserDefaults::standard()
{
    // Never destroyed: background work may still read its settings while the process exits.
    static auto& instances = *new Guarded<std::map<QString, std::shared_ptr<UserDefaults>>>;

    const QString path = QDir(preferencesDirectory()).filePath(standardFileName);
    return instances.with([&](auto& byPath) {
        std::shared_ptr<UserDefaults>& instance = byPath[path];
        if (!instance)
            instance = std::make_shared<UserDefaults>(path);
        return instance;
    });
}

UserDefaults::UserDefaults(QString filePath)
    : m_filePath(std::move(filePath))
{
}

const QString& UserDefaults::filePath() const
{
    return m_filePath;
}

QVariant UserDefaults::value(const QString& key) const
{
    const std::scoped_lock lock(m_mutex);
    reloadIfReplaced();
    return m_values.value(key);
}

std::optional<bool> UserDefaults::boolean(const QString& key) const
{
    return ifOfKind<bool>(value(key));
}

std::optional<qint64> UserDefaults::integer(const QString& key) const
{
    return ifOfKind<qint64>(value(key));
}

std::optional<QString> UserDefaults::string(const QString& key) const
{
    return ifOfKind<QString>(value(key));
}

std::optional<QByteArray> UserDefaults::data(const QString& key) const
{
    return ifOfKind<QByteArray>(value(key));
}

std::optional<QVariantMap> UserDefaults::dictionary(const QString& key) const
{
    return ifOfKind<QVariantMap>(value(key));
}

std::optional<double> UserDefaults::number(const QString& key) const
{
    const QVariant stored = value(key);
    if (const auto whole = ifOfKind<qint64>(stored))
        return static_cast<double>(*whole);
    return ifOfKind<double>(stored);
}

bool UserDefaults::set(const QString& key, const QVariant& value)
{
    return setIf({{key, value}}, [](const QVariantMap&) { return true; });
}

bool UserDefaults::setIf(const QVariantMap& values, const std::function<bool(const QVariantMap&)>& isWanted)
{
    const std::scoped_lock lock(m_mutex);
    const FileLock fileLock(m_filePath);
    // A version can repeat within one tick of the file system's clock, and a write must not lose another's on that.
    if (m_isSaved)
        m_values = storedValues();
    if (!isWanted(m_values))
        return false;

    QVariantMap changed = m_values;
    for (const auto& [key, value] : values.asKeyValueRange()) {
        // Through CBOR and back, so that a value reads the same before and after a restart.
        if (value.isValid())
            changed.insert(key, QCborValue::fromVariant(value).toVariant());
        else
            changed.remove(key);
    }
    // A write waits for the disk, and some values are set again at every start.
    const auto isKept = [&](const QString& key) { return isSame(changed.value(key), m_values.value(key)); };
    if (m_isSaved && changed.keys() == m_values.keys() && std::ranges::all_of(changed.keys(), isKept))
        return true;

    const QByteArray content = QCborMap::fromVariantMap(changed).toCborValue().toCbor();
    if (content.size() > maxFileSize) {
        qCWarning(developerLog).noquote()
            << QStringLiteral("ParveloSDK: the value of \"%1\" is not kept: it would take the "
                              "defaults file \"%2\" past %3 bytes.")
                   .arg(values.keys().join(", "), m_filePath)
                   .arg(maxFileSize);
        return false;
    }
    m_values = std::move(changed);
    m_isSaved = writeFileAtomically(m_filePath, content).has_value();
    m_loadedVersion = versionOf(m_filePath);
    return m_isSaved;
}

bool UserDefaults::remove(const QString& key)
{
    return set(key, {});
}

void UserDefaults::reloadIfReplaced() const
{
    const QByteArray version = versionOf(m_filePath);
    if (version == m_loadedVersion)
        return;
    m_values = storedValues();
    m_loadedVersion = version;
}

QVariantMap UserDefaults::storedValues() const
{
    const auto bytes = readFile(m_filePath, maxFileSize);
    if (bytes) {
        if (auto values = valuesIn(*bytes))
            return *std::move(values);
    }
    // A missing file is a new one; any other is warned of once for each of its versions.
    const QString problem = bytes ? m_filePath + ": The file is damaged" : bytes.error().localizedDescription();
    const QByteArray version = versionOf(m_filePath);
    if (!version.isEmpty() && version != m_refusedVersion) {
        m_refusedVersion = version;
        qCWarning(developerLog).noquote()
            << QStringLiteral("ParveloSDK: the defaults file cannot be read: %1. It is taken for empty, and the next "
                              "change starts it anew: a removal from the keyring that a logout left to this launch, "
                              "if the file held one, is not carried out.")
                   .arg(problem);
    }
    return {};
}

} // namespace parvelo::store
