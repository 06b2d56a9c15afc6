#pragma once

#include "platform/store/UserDefaults.h"
#include "tds-wrapper/certificates/Certificate.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace parvelo::tds_wrapper {

/// One environment's dictionaries in the user defaults, each with an entry per certificate target.
/// A change that changes nothing is not written.
class UserDefaultsProvider {
public:
    UserDefaultsProvider(std::shared_ptr<store::UserDefaults> userDefaults, QString keysPrefix);

    /// Leaves out the entries whose key names no target or whose value is not a `Value`.
    template <class Value>
    [[nodiscard]] std::map<CertificateTarget, Value> dictionary(const QString& key) const
    {
        std::map<CertificateTarget, Value> entries;
        const QVariantMap all = stored(key);
        for (const auto& [rawTarget, value] : all.asKeyValueRange()) {
            const auto target = CertificateTarget::fromRawValue(rawTarget);
            if (target && value.metaType() == QMetaType::fromType<Value>())
                entries.emplace(*target, qvariant_cast<Value>(value));
        }
        return entries;
    }

    void merge(const std::map<CertificateTarget, QVariant>& entries, const QString& key) const;
    void removeValues(const std::vector<CertificateTarget>& targets, const QString& key) const;

private:
    [[nodiscard]] QVariantMap stored(const QString& key) const;
    void modify(const QString& key, const std::function<void(QVariantMap&)>& change) const;

    std::shared_ptr<store::UserDefaults> m_userDefaults;
    QString m_keysPrefix;
};

} // namespace parvelo::tds_wrapper
