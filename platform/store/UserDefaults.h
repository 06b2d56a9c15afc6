#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace parvelo::store {

/// Small values that outlive the process, kept in the clear in one file: no place for a secret.
///
/// A value is a Boolean, an integer, a double, a text, bytes, or a `QVariantList` or `QVariantMap` of these, and comes
/// back as the kind it was stored as. A key is any text. Every change is written at once and atomically; if the file
/// cannot be written, the change lasts as long as this object. Usable from any thread and by several processes.
///
/// A file that cannot be read, is damaged or is larger than `maxFileSize` holds no values, and the next change starts
/// it anew; a warning names it. A change that would take the file past `maxFileSize` is refused, so that the values it
/// holds are never lost to one that could not be read back.
class UserDefaults {
public:
    /// Ample for what the SDK keeps: the cached pins list, which its download caps at 1 MiB, a few names and flags.
    static constexpr qint64 maxFileSize = 4 * 1024 * 1024;

    /// The host application's defaults.
    [[nodiscard]] static std::shared_ptr<UserDefaults> standard();

    explicit UserDefaults(QString filePath);

    /// The file that keeps the values.
    [[nodiscard]] const QString& filePath() const;

    /// Invalid when there is no value.
    [[nodiscard]] QVariant value(const QString& key) const;

    /// The typed readers give none for a missing value and for one of another kind.
    [[nodiscard]] std::optional<bool> boolean(const QString& key) const;
    [[nodiscard]] std::optional<qint64> integer(const QString& key) const;
    [[nodiscard]] std::optional<QString> string(const QString& key) const;
    [[nodiscard]] std::optional<QByteArray> data(const QString& key) const;
    [[nodiscard]] std::optional<QVariantMap> dictionary(const QString& key) const;

    /// An integer or a double.
    [[nodiscard]] std::optional<double> number(const QString& key) const;

    /// An invalid value removes the key. True when the file holds the change.
    bool set(const QString& key, const QVariant& value);
    /// Sets the values in one write, as `set` does each, if `isWanted` allows it on the values that stand at that
    /// moment; no other change, of this process or another, comes between. True when the file holds the change.
    bool setIf(const QVariantMap& values, const std::function<bool(const QVariantMap& current)>& isWanted);
    bool remove(const QString& key);

private:
    void reloadIfReplaced() const;
    [[nodiscard]] QVariantMap storedValues() const;

    const QString m_filePath;
    mutable std::mutex m_mutex;
    mutable QVariantMap m_values;
    mutable QByteArray m_loadedVersion;
    /// The version of the file last refused, which is warned of once.
    mutable QByteArray m_refusedVersion;
    bool m_isSaved = true;
};

} // namespace parvelo::store
